/*
 * Runs one table of addresses through two tests. The first checks the IsWebAddress filter
 * directly, and the second checks that RecordingAddressOpener gives the same verdict and logs each
 * request, refused ones included. A new row in the table is therefore tested against both.
 */
#include "engine/services/web_address.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/services/recording_address_opener.h"

namespace dash {
namespace {

// The URL is a std::string and not a C string so that a case can contain a zero byte.
struct AddressCase {
  std::string url;
  bool accepted;
};

// Control characters are shown escaped so that test names stay on one line.
void PrintTo(const AddressCase& c, std::ostream* out) {
  *out << '"';
  for (char ch : c.url) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // in the comparison below, hence the conversion.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7f) {
      *out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
    } else {
      *out << ch;
    }
  }
  *out << '"';
}

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, AcceptsOnlyHttpAndHttpsWithAHost) {
  EXPECT_EQ(IsWebAddress(GetParam().url), GetParam().accepted);
}

TEST_P(WebAddressTest, RecordingOpenerAnswersLikeTheFilterAndRecordsEverything) {
  RecordingAddressOpener opener;
  EXPECT_EQ(opener.Open(GetParam().url), GetParam().accepted);
  // From here the opener reports failure even for accepted addresses, but the second request must
  // still show up in the log.
  opener.set_fails(true);
  EXPECT_FALSE(opener.Open(GetParam().url));
  EXPECT_EQ(opener.requested_urls(), (std::vector<std::string>{GetParam().url, GetParam().url}));
}

INSTANTIATE_TEST_SUITE_P(
    Urls, WebAddressTest,
    ::testing::Values(AddressCase{"http://example.com", true},
                      AddressCase{"https://example.com/store?id=3#top", true},
                      AddressCase{"HTTPS://Example.com/", true},
                      AddressCase{"http://127.0.0.1:8080/a b;c 'q' $(x)", true},
                      AddressCase{"https://[::1]/", true},
                      AddressCase{"", false},
                      AddressCase{"http://", false},
                      AddressCase{"https:///etc/passwd", false},
                      AddressCase{"http:example.com", false},
                      AddressCase{"http:/example.com", false},
                      AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false},
                      AddressCase{"mailto:a@example.com", false},
                      AddressCase{"ftp://example.com/", false},
                      AddressCase{"httpx://example.com", false},
                      AddressCase{" http://example.com", false},
                      AddressCase{"-http://example.com", false},
                      AddressCase{"--help", false},
                      AddressCase{"http://example.com/\nSet-Cookie: a", false},
                      AddressCase{std::string("http://example.com/\0x", 20), false},
                      AddressCase{"http://example.com/\x7f", false}));

}  // namespace
}  // namespace dash
