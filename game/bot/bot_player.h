#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/services/random.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash {
class Runtime;
}

namespace dash::game {

// Plays a fighter scene the way a player would: it watches the street, and when an enemy comes
// within one dash of the fighter it taps that half of the screen, through the same input queue a
// real tap goes through. After a lost run it declines the continue offer and replays, and it
// closes the full-screen ads that come in between.
class BotPlayer {
 public:
  struct Options {
    // Use the technique buttons and the kunai when they are ready and the street asks for them.
    bool techniques = true;
    // The share of boss-sequence arrows it taps on the wrong side, as a hurried player would.
    float arrowErrorRate = 0;
    // Seeds its own mistakes (not the game's random numbers).
    uint64_t seed = 1;
  };
  BotPlayer() : BotPlayer(Options{}) {}
  explicit BotPlayer(Options options) : options_(options), mistakes_(options.seed) {}

  // Decides this frame's taps; called after every frame.
  void Think(Runtime& runtime);

  struct Stats {
    int score = 0;         // best score of any run
    int levelReached = 0;  // highest level started
    int kills = 0;
    int deaths = 0;
    int coins = 0;  // coins picked up
    int taps = 0;
    int techniques = 0;      // technique buttons pressed
    int kunai = 0;           // kunai buttons pressed
    int techniqueKills = 0;  // kills by techniques (and by strikes a technique makes)
    int kunaiKills = 0;      // kills by thrown kunai
    int arrows = 0;          // boss-sequence arrows tapped
    int bossesWon = 0;       // sequences completed
  };
  const Stats& stats() const { return stats_; }
  // Counts what the game reports (kills, deaths, pickups, levels) from its event trace.
  void OnEvent(const std::string& jsonLine);
  std::string SummaryJson(uint64_t frames, double simulatedPerRealSecond) const;

 private:
  bool HandleMenus(Runtime& runtime);
  void Tap(Runtime& runtime, float x, float y);
  // Presses the widget named `name` when it is on screen.
  bool Press(Runtime& runtime, const char* name);
  // What the kit of the fighter in play says its techniques are good for.
  const TechniqueUses& Uses(Runtime& runtime);
  bool UseTechnique(Runtime& runtime, float fighterX);
  bool UseKunai(Runtime& runtime, float fighterX, float dashReach);
  // A standing rift sent to the side where the enemies are, when none are on its own.
  bool MoveRift(Runtime& runtime, float fighterX);
  // During a technique that turns to taps, a tap toward the nearer enemy behind the fighter.
  bool SteerTechnique(Runtime& runtime);
  // Taps the boss sequence's next arrow; true while an encounter has the screen.
  bool PlayBossSequence(Runtime& runtime);

  Options options_;
  Random mistakes_;
  Stats stats_;
  int cooldownFrames_ = 0;
  // Each enemy's x at the previous frame, by object id.
  std::unordered_map<uint64_t, float> lastEnemyX_;
  int usesScene_ = -1;
  TechniqueUses uses_;
  // The enemy the last kunai hit, and when.
  int kunaiHitId_ = -1, kunaiHitFrame_ = -1;
  bool techniqueRunning_ = false;
};

}  // namespace dash::game
