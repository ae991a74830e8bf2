/*
 * Checks that the scripted client hands out queued responses first in, first out, and logs each
 * requested URL, so code that makes web requests can be tested without a network.
 */
#include "engine/services/scripted_web_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dash {
namespace {

TEST(ScriptedWebRequestTest, AnswersInOrderRecordsUrlsAndFailsWhenEmpty) {
  ScriptedWebRequest web;
  web.Enqueue(WebResponse{true, 200, "first", ""});
  web.Enqueue(WebResponse{false, 0, "", "timeout: scripted"});

  EXPECT_EQ(web.Get("https://a.example/1").body, "first");
  const WebResponse second = web.Get("https://a.example/2", WebTimeouts{10, 20});
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(second.error, "timeout: scripted");
  EXPECT_EQ(web.remaining(), 0u);

  // Running out of answers gives a failed response naming the URL, not a crash, and the request is
  // still recorded.
  const WebResponse none = web.Get("https://a.example/3");
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.error.find("https://a.example/3"), std::string::npos);
  EXPECT_EQ(web.requested_urls(),
            (std::vector<std::string>{"https://a.example/1", "https://a.example/2",
                                      "https://a.example/3"}));
}

}  // namespace
}  // namespace dash
