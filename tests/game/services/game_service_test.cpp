/*
 * Exercises GameService inside a simulated world, from its creation by a menu scene to its verdict
 * on whether the network is up. The fixture loads the menu, which builds the service, and the
 * tests reach it through the shared GameService::Instance. Most network tests queue answers in the
 * world's fake web service and then fetch, so the order of queuing decides which call gets which
 * answer. The last one swaps in the curl client and a loopback server. Throughout, an empty string
 * means the fetch failed, while a page without text still gives a string of full length.
 */
#include "game/services/game_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/services/curl_web_request.h"
#include "game/services/event_trace.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

using test::LoopbackHttpServer;
using test::SimWorld;

// What a successful fetch of an empty body returns: kReadLength zero characters. It differs from
// "", the result of a failed fetch, because string comparison counts embedded zeros.
const std::string kEmptyRead(GameService::kReadLength, '\0');

// Gives the expected read for a short body. "<html>" keeps its six characters and zeros fill the
// rest up to kReadLength; a longer text would be cut by the same resize.
std::string Padded(const std::string& text) {
  std::string out = text;
  out.resize(GameService::kReadLength, '\0');
  return out;
}

// Sets ok for every status, so in these cases the status alone decides acceptance. A default
// WebResponse stands for a transfer that failed.
WebResponse Answer(int status, std::string body) {
  WebResponse r;
  r.ok = true;
  r.status = status;
  r.body = std::move(body);
  return r;
}

// A menu scene that makes the service, and a level to load.
class ServiceWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.rt().scenes().Set(0, "menu", [this](Runtime& rt) {
      made.push_back(&rt.CreateObject("GameService"));
      made.back()->AddComponent<GameService>();
    });
    world.rt().scenes().Set(1, "level", [](Runtime&) {});
    world.Load(0);
    world.Step();
    // A fatal failure here makes the framework skip the test body, so no test dereferences an
    // absent instance through service().
    ASSERT_TRUE(GameService::Instance);
    service().checkUrl = "http://check.test/page";
  }
  GameService& service() { return *GameService::Instance; }

  // Members are destroyed in reverse order, so the references in made go before the world that
  // owns their objects.
  SimWorld world;
  std::vector<Ref<GameObject>> made;  // every GameService object the menu built
};

TEST_F(ServiceWorld, FieldsHaveTheirDefaults) {
  EXPECT_EQ(service().hiScore, 100);
  EXPECT_EQ(service().leaderBoardIdNoHack, "LeaderBoard2.0");
}

TEST_F(ServiceWorld, SurvivesLoadsAndALaterCopyRemovesItself) {
  GameService* first = GameService::Instance.get();
  world.rt().LoadScene(1);
  world.Step();
  EXPECT_EQ(GameService::Instance.get(), first);
  world.rt().LoadScene(0);  // the menu again, with its own GameService
  world.Step(2);
  EXPECT_EQ(GameService::Instance.get(), first);
  // The menu builder ran twice and the level builds nothing, hence two entries. The fatal check
  // also protects the indexing below.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(made[0]);
  EXPECT_FALSE(made[1]) << "the later copy removed itself";
}

TEST_F(ServiceWorld, HooksDoNothingAndNobodyIsEverConnected) {
  service().ManualConnect();
  service().OnPlayerConnected();
  service().ShowLeaderBoard();
  service().SubmitScore();
  EXPECT_FALSE(service().HasConnected());
  EXPECT_EQ(service().gameObject().SendMessage("ManualConnect"), 1) << "a button can call it";
  EXPECT_FALSE(service().HasConnected());
  EXPECT_TRUE(world.web->requested_urls().empty()) << "the hooks never touch the network";
}

TEST_F(ServiceWorld, PageFetchKeepsExactlyEightyCharacters) {
  struct Case {
    const char* name;
    WebResponse response;
    std::string expected;
  };
  const std::string longPage(300, 'a');
  // The statuses pin both edges of the accepted range: 199 fails and 200 passes, 298 passes and
  // 299 fails.
  const std::vector<Case> cases = {
      {"short page padded with code 0", Answer(200, "<html>"), Padded("<html>")},
      {"long page cut", Answer(200, longPage), std::string(GameService::kReadLength, 'a')},
      {"empty 204 is not empty", Answer(204, ""), kEmptyRead},
      {"298 still counts", Answer(298, "x"), Padded("x")},
      {"299 does not", Answer(299, "x"), ""},
      {"199 does not", Answer(199, "x"), ""},
      {"404 does not", Answer(404, "not found"), ""},
      {"failed transfer", WebResponse{}, ""},
  };
  for (const Case& c : cases) {
    world.web->Enqueue(c.response);
    EXPECT_EQ(service().GetHtmlFromUri("http://check.test/x"), c.expected) << c.name;
  }
  // Nothing may be left over: a refused status uses up its queued answer too, otherwise later
  // cases would read the wrong one.
  EXPECT_EQ(world.web->remaining(), 0u);
}

TEST_F(ServiceWorld, CheckAsksTheConfiguredPageAndReportsWhetherTextCameBack) {
  std::vector<std::string> trace;
  // The sink holds trace by reference, so the previous sink must be put back before trace goes out
  // of scope. That happens ahead of the fatal checks, which could return early.
  auto previous = EventTrace::SetSink([&trace](const std::string& line) { trace.push_back(line); });

  world.web->Enqueue(Answer(200, "<html itemtype=\"http://schema.org/WebPage\">"));
  EXPECT_TRUE(service().CheckConnection());
  EXPECT_TRUE(service().lastPageHadMarker());

  // An access point's login page stands in for the real one: counted as connected.
  world.web->Enqueue(Answer(200, "<html><form action=\"/login\">"));
  EXPECT_TRUE(service().CheckConnection());
  EXPECT_FALSE(service().lastPageHadMarker());

  world.web->Enqueue(Answer(404, "gone"));
  EXPECT_FALSE(service().CheckConnection());
  EXPECT_FALSE(service().CheckConnection()) << "no answer queued: the network is off";

  EventTrace::SetSink(previous);
  // The fourth check had no answer queued but still counts as a request, so four checks give four
  // addresses and four trace lines.
  ASSERT_EQ(world.web->requested_urls().size(), 4u);
  for (const std::string& url : world.web->requested_urls())
    EXPECT_EQ(url, "http://check.test/page");
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_NE(trace[0].find("\"connected\":true"), std::string::npos) << trace[0];
  EXPECT_NE(trace[3].find("\"connected\":false"), std::string::npos) << trace[3];
}

TEST_F(ServiceWorld, CheckWithoutAnyWebServiceIsFalse) {
  // With no service registered, the fetch must report failure in the usual way, as an empty
  // string, and the check follows from it.
  world.rt().SetService<WebRequest>(nullptr);
  EXPECT_EQ(service().GetHtmlFromUri("http://check.test/x"), "");
  EXPECT_FALSE(service().CheckConnection());
}

// The same check over real sockets: a loopback server answering each way a network can.
TEST_F(ServiceWorld, CheckAgainstLoopbackServer) {
  LoopbackHttpServer server;
  ASSERT_TRUE(server.listening());
  world.rt().SetService<WebRequest>(std::make_shared<CurlWebRequest>());
  service().checkTimeouts = WebTimeouts{200, 300};

  struct Case {
    std::string url;
    std::string html;
    bool connected;
  };
  const std::vector<Case> cases = {
      {server.Url("/200"), Padded("hello"), true},
      {server.Url("/204"), kEmptyRead, true},
      {server.Url("/299"), "", false},
      {server.Url("/404"), "", false},
      {server.Url("/slow"), "", false},
      {server.Url("/silent"), "", false},
      {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/", "", false},
  };
  // Each address is requested twice, once directly and once through checkUrl, which ties the text
  // read to the verdict: /204 gives only zeros yet counts as connected.
  for (const Case& c : cases) {
    EXPECT_EQ(service().GetHtmlFromUri(c.url), c.html) << c.url;
    service().checkUrl = c.url;
    EXPECT_EQ(service().CheckConnection(), c.connected) << c.url;
  }
}

}  // namespace
}  // namespace dash::game
