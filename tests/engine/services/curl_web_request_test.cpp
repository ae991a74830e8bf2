/*
 * Runs CurlWebRequest against a small HTTP server on the loopback address, so no outside network
 * is needed. The fixture clears proxy variables once for the suite and gives each test its own
 * server and client. Tests request a path that selects the server's behaviour, then check the
 * WebResponse and sometimes the list of paths the server saw. Together they separate a completed
 * transfer, whatever its status, from one that failed and carries an error text.
 */
#include "engine/services/curl_web_request.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/loopback_http_server.h"

namespace dash {
namespace {

class CurlWebRequestTest : public ::testing::Test {
 protected:
  // A proxy from the environment would swallow requests meant for our loopback server.
  static void SetUpTestSuite() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      unsetenv(name);
    }
  }

  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a server
  // that is not listening.
  void SetUp() override { ASSERT_TRUE(server_.listening()); }

  // Passed where a test waits for a failure, so that the suite does not sit through the default
  // limits.
  static constexpr WebTimeouts kShort{2000, 300};
  test::LoopbackHttpServer server_;
  CurlWebRequest web_;
};

struct Answer {
  const char* path;
  int status;
  const char* body;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.path; }

class CurlWebRequestAnswerTest : public CurlWebRequestTest,
                                 public ::testing::WithParamInterface<Answer> {};

// ok speaks for the transfer and not for the status: 404 and 302 also give ok with an empty error,
// and callers must look at status themselves.
TEST_P(CurlWebRequestAnswerTest, ReturnsStatusAndBodyOfACompletedTransfer) {
  const Answer& answer = GetParam();
  const WebResponse response = web_.Get(server_.Url(answer.path));
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.status, answer.status);
  EXPECT_EQ(response.body, answer.body);
  EXPECT_EQ(response.error, "");
}

INSTANTIATE_TEST_SUITE_P(Paths, CurlWebRequestAnswerTest,
                         ::testing::Values(Answer{"/200", 200, "hello"}, Answer{"/204", 204, ""},
                                           Answer{"/299", 299, "odd but fine"},
                                           Answer{"/404", 404, "no such level"},
                                           Answer{"/redirect", 302, "moved"}));

TEST_F(CurlWebRequestTest, DoesNotFollowRedirects) {
  // The server is new for each test, so its list holds just this request; a followed redirect
  // would add a second path.
  web_.Get(server_.Url("/redirect"));
  EXPECT_EQ(server_.requested_paths(), std::vector<std::string>{"/redirect"});
}

TEST_F(CurlWebRequestTest, AcceptsTheSchemeInAnyCase) {
  // Dropping the first four characters removes the lower-case scheme name and keeps "://" and the
  // rest.
  const std::string url = "HTTP" + server_.Url("/200").substr(4);
  const WebResponse response = web_.Get(url);
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.body, "hello");
}

TEST_F(CurlWebRequestTest, TimesOutOnAStalledAnswer) {
  for (const char* path : {"/slow", "/silent"}) {
    const WebResponse response = web_.Get(server_.Url(path), kShort);
    EXPECT_FALSE(response.ok) << path;
    EXPECT_NE(response.error.find("timeout"), std::string::npos) << path << ": " << response.error;
  }
}

TEST_F(CurlWebRequestTest, ReportsARefusedConnection) {
  const std::string url =
      "http://127.0.0.1:" + std::to_string(test::LoopbackHttpServer::ClosedPort()) + "/200";
  const WebResponse response = web_.Get(url, kShort);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(CurlWebRequestTest, StopsAnEndlessReplyAtTheLimit) {
  const WebResponse response = web_.Get(server_.Url("/endless"));
  EXPECT_FALSE(response.ok);
  EXPECT_NE(response.error.find("larger than 16 MiB"), std::string::npos) << response.error;
  // The limit also holds for what is handed back: a failed response must not carry more than the
  // maximum.
  EXPECT_LE(response.body.size(), CurlWebRequest::kMaxBodyBytes);
}

TEST_F(CurlWebRequestTest, RefusesOtherSchemesWithoutConnecting) {
  for (const char* url :
       {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "127.0.0.1/200", ""}) {
    const WebResponse response = web_.Get(url);
    EXPECT_FALSE(response.ok) << url;
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_NE(response.error.find("only http:// and https://"), std::string::npos) << url;
  }
  // The error text alone would not prove that nothing was sent, so the server's own record is
  // checked too.
  EXPECT_TRUE(server_.requested_paths().empty());
}

TEST_F(CurlWebRequestTest, ServesSeveralThreadsAtOnce) {
  // Sized before any thread starts, so the references the threads hold stay valid and each thread
  // writes to an element of its own.
  std::vector<WebResponse> responses(6);
  std::vector<std::thread> threads;
  for (WebResponse& response : responses) {
    // The URL is built on the main thread as the lambda is created, so the workers never touch
    // server_. Each worker also has its own client.
    threads.emplace_back([&response, url = server_.Url("/200")] {
      CurlWebRequest web;
      response = web.Get(url);
    });
  }
  // Joining comes before the responses are read: it makes the workers' writes visible here, and
  // destroying a thread that is still joinable would end the process.
  for (std::thread& thread : threads) thread.join();
  for (const WebResponse& response : responses) {
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.body, "hello");
  }
}

}  // namespace
}  // namespace dash
