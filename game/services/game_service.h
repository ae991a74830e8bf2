#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/services/web_request.h"

namespace dash::game {

// The game's contact with an online games service. Sign-in, the leaderboard and score submission
// are hooks with no service behind them; the connectivity check is real.
class GameService : public Behaviour {
 public:
  DASH_MESSAGES()

  // A page fetch keeps exactly this many characters (unfilled ones are code 0).
  static constexpr size_t kReadLength = 80;
  // The fetch treats 200..298 as an answer.
  static constexpr int kFirstGoodStatus = 200;
  static constexpr int kLastGoodStatus = 298;
  static constexpr const char* kDefaultCheckUrl = "http://www.wikipedia.org/";
  // The page's structured-data reference to its page type.
  static constexpr const char* kPageMarker = "schema.org/WebPage";

  static inline Ref<GameService> Instance;

  int hiScore = 100;
  std::string leaderBoardIdNoHack = "LeaderBoard2.0";
  // The page the connectivity check fetches, and how long the blocking fetch may take.
  std::string checkUrl = kDefaultCheckUrl;
  WebTimeouts checkTimeouts{2000, 4000};

  void Awake() override;

  void ManualConnect();
  bool HasConnected() const;
  void ShowLeaderBoard();
  void SubmitScore();
  void OnPlayerConnected();
  void OnPlayerDisconnected();

  // Blocks the caller until the page answers or fails (up to `checkTimeouts`).
  bool CheckConnection();
  std::string GetHtmlFromUri(const std::string& resource);

  // Whether the last check's page carried `kPageMarker` (a captive login page does not).
  bool lastPageHadMarker() const { return lastPageHadMarker_; }

 private:
  bool lastPageHadMarker_ = false;
};

}  // namespace dash::game
