#include "game/services/game_service.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"

namespace dash::game {

const MessageTable& GameService::Messages() {
  static const MessageTable table = MessageTable::Of<GameService>(
      &Behaviour::Messages(), {{"ManualConnect", &GameService::ManualConnect},
                               {"ShowLeaderBoard", &GameService::ShowLeaderBoard},
                               {"SubmitScore", &GameService::SubmitScore}});
  return table;
}

void GameService::Awake() {
  if (!Instance) {
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
  } else if (Instance.get() != this) {
    runtime().Destroy(gameObject());
  }
}

// No games service backs these hooks: nobody is ever signed in.
void GameService::ManualConnect() {}
bool GameService::HasConnected() const { return false; }
void GameService::ShowLeaderBoard() {}
void GameService::SubmitScore() {}
void GameService::OnPlayerConnected() {}
void GameService::OnPlayerDisconnected() {}

bool GameService::CheckConnection() {
  std::string html = GetHtmlFromUri(checkUrl);
  lastPageHadMarker_ = false;
  if (html.empty()) {
    EventTrace::Emit("connectivity_check", {{"connected", false}});
    return false;
  }
  lastPageHadMarker_ = html.find(kPageMarker) != std::string::npos;
  EventTrace::Emit("connectivity_check", {{"connected", true}, {"marker", lastPageHadMarker_}});
  // Any page counts, even one that stands in for the real one (a login page of an access
  // point): the marker is only reported.
  return true;
}

std::string GameService::GetHtmlFromUri(const std::string& resource) {
  WebRequest* web = GameWeb();
  if (!web) return {};
  WebResponse response = web->Get(resource, checkTimeouts);
  if (!response.ok) return {};
  if (response.status < kFirstGoodStatus || response.status > kLastGoodStatus) return {};
  // One read into a fixed buffer: the cells it did not fill stay code 0.
  std::string buffer(kReadLength, '\0');
  std::copy_n(response.body.begin(), std::min(kReadLength, response.body.size()), buffer.begin());
  return buffer;
}

}  // namespace dash::game
