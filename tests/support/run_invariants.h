#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dash::test {

// Reads a run's event trace (one JSON line per event, as --trace writes it) and checks what must
// hold over any length of play:
// - after the fighter's death and before the next scene load, no level starts, no boss encounter
//   opens, no arrow is tapped and the state never goes back to "Game" or "Boss";
// - the time scale is 1 ten frames after every scene load;
// - every boss level ends with the death of the enemy created in it (its boss);
// - no 20 s of play pass without a kill or a spawn, outside boss levels, pauses, the boss's
//   arrow sequence and the time between a death and the next scene load.
// - no shark is let go after the fighter's death or in a boss level, none bites a fallen
//   fighter, and every shark in the water is cut or gone ten frames after the fall or the boss's
//   arrival.
struct RunInvariantReport {
  int sceneLoads = 0;
  int fighterDeaths = 0;
  int bossLevels = 0;          // boss levels that ended (the one still running is not counted)
  int bossLevelsWithBoss = 0;  // of those, the ones that ended with the death of their boss
  int longestQuietFrames = 0;  // of play, between two kills or spawns
  int sharksReleased = 0;
  std::vector<std::string> faults;
  // One line of counts, for test output and reports.
  std::string Summary() const;
};

class RunInvariants {
 public:
  static constexpr int kSettleFrames = 10;
  static constexpr int kQuietLimitFrames = 20 * 60;

  explicit RunInvariants(std::function<bool(int level)> isBossLevel)
      : isBossLevel_(std::move(isBossLevel)) {}

  RunInvariantReport Check(const std::vector<std::string>& trace) const;

  // The fields of one trace line (no nesting in these lines, so a key search does).
  static std::string Event(const std::string& line);
  static double Number(const std::string& line, const std::string& key, double missing = -1);
  static std::string Text(const std::string& line, const std::string& key);

 private:
  std::function<bool(int)> isBossLevel_;
};

}  // namespace dash::test
