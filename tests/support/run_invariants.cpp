/*
 * Walks a finished trace once and lists each broken rule with its frame. For every line, Check
 * first settles the deadlines and quiet time that have run out, using the state left by earlier
 * lines, and then applies the line's own event. The trace must therefore be in frame order, and a
 * lapse is noticed at the next line, not at the moment it happens. Event, Number and Text pull the
 * fields out by plain text search.
 */
#include "tests/support/run_invariants.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace dash::test {

std::string RunInvariantReport::Summary() const {
  // Frames become seconds at 60 per second, cut to five characters: 1230 frames print as "20.50".
  return "scene loads " + std::to_string(sceneLoads) + ", deaths " + std::to_string(fighterDeaths) +
         ", boss levels " + std::to_string(bossLevelsWithBoss) + "/" + std::to_string(bossLevels) +
         " ended with their boss, longest quiet play " +
         std::to_string(longestQuietFrames / 60.0).substr(0, 5) + " s, sharks " +
         std::to_string(sharksReleased) + ", faults " +
         std::to_string(faults.size());
}

// The opening quote is part of the search, so key "to" does not match inside a longer key. The
// value runs to the next quote, escaped or not, and a missing key gives an empty string.
std::string RunInvariants::Text(const std::string& line, const std::string& key) {
  const std::string k = "\"" + key + "\":\"";
  const size_t at = line.find(k);
  if (at == std::string::npos) return "";
  const size_t from = at + k.size();
  return line.substr(from, line.find('"', from) - from);
}

// Only an absent key gives the missing value; one whose value is not a number reads as 0.
double RunInvariants::Number(const std::string& line, const std::string& key, double missing) {
  const std::string k = "\"" + key + "\":";
  const size_t at = line.find(k);
  return at == std::string::npos ? missing : std::strtod(line.c_str() + at + k.size(), nullptr);
}

std::string RunInvariants::Event(const std::string& line) { return Text(line, "event"); }

RunInvariantReport RunInvariants::Check(const std::vector<std::string>& trace) const {
  RunInvariantReport report;
  auto fault = [&](int frame, const std::string& what) {
    report.faults.push_back("frame " + std::to_string(frame) + ": " + what);
  };

  double timeScale = 1;
  std::vector<int> scaleChecks;  // frames by which the scale must be back at 1
  bool fighterDown = false;      // from a death to the next scene load
  std::string state = "Game";
  bool bossLevel = false;
  int bossLevelNumber = 0;
  std::set<int> bossLevelEnemies;
  bool bossDied = false;
  int lastActivity = 0;
  bool wasQuietExempt = false;
  std::set<int> sharks;  // let go and neither cut nor gone
  int sharksGoneBy = -1;  // after a fall or a boss's arrival, the frame by which none is left

  for (const std::string& line : trace) {
    const int frame = static_cast<int>(Number(line, "frame", 0));
    const std::string event = Event(line);

    // Every check whose frame has passed: the scale as it stood after that frame.
    std::erase_if(scaleChecks, [&](int due) {
      // A scene loaded at frame 100 is due at 110 and judged at the first line after 110, so a
      // change logged on frame 110 itself still counts.
      if (frame <= due) return false;
      if (timeScale != 1) {
        fault(due, "time scale " + std::to_string(timeScale) + " ten frames after a scene load");
      }
      return true;
    });

    // Uses the state before this line's event. The quiet clock also restarts on the first line
    // after an exempt stretch, so that stretch is not counted as play.
    const bool exempt = fighterDown || bossLevel || state == "Boss" || state == "Paused" ||
                        state == "Continue" || state == "GameOver";
    if (exempt || wasQuietExempt) {
      lastActivity = frame;
    } else {
      const int quiet = frame - lastActivity;
      report.longestQuietFrames = std::max(report.longestQuietFrames, quiet);
      if (quiet > kQuietLimitFrames) {
        fault(frame, "no kill or spawn for " + std::to_string(quiet / 60) + " s");
        // Restarting the clock here reports one long silence once, not again at each following
        // line.
        lastActivity = frame;
      }
    }
    wasQuietExempt = exempt;

    // Minus one means that no deadline is set.
    if (sharksGoneBy >= 0 && frame > sharksGoneBy) {
      if (!sharks.empty()) fault(sharksGoneBy, "a shark still swims after a fall or a boss");
      sharks.clear();
      sharksGoneBy = -1;
    }

    if (event == "scene_loaded") {
      ++report.sceneLoads;
      fighterDown = false;
      sharks.clear();
      sharksGoneBy = -1;
      // A boss level cut off by a scene load is dropped without being counted as ended.
      bossLevel = false;
      timeScale = Number(line, "time_scale", timeScale);
      scaleChecks.push_back(frame + kSettleFrames);
      lastActivity = frame;
    } else if (event == "time_scale_changed") {
      timeScale = Number(line, "to", timeScale);
    } else if (event == "fighter_died") {
      ++report.fighterDeaths;
      fighterDown = true;
      sharksGoneBy = frame + kSettleFrames;
    } else if (event == "state") {
      state = Text(line, "to");
      if (fighterDown && (state == "Game" || state == "Boss")) {
        fault(frame, "state went to " + state + " after the fighter's death");
      }
    } else if (event == "level_started") {
      if (fighterDown) fault(frame, "a level started after the fighter's death");
      // A new level closes the one before it, so the old level's result must be read before the
      // fields below are overwritten.
      if (bossLevel) {
        ++report.bossLevels;
        if (bossDied) {
          ++report.bossLevelsWithBoss;
        } else {
          fault(frame, "boss level " + std::to_string(bossLevelNumber) + " ended without its boss");
        }
      }
      bossLevelNumber = static_cast<int>(Number(line, "level"));
      bossLevel = isBossLevel_(bossLevelNumber);
      bossLevelEnemies.clear();
      bossDied = false;
    } else if (event == "boss_encounter" || event == "boss_tap") {
      if (fighterDown) fault(frame, event + " after the fighter's death");
    } else if (event == "shark_released") {
      ++report.sharksReleased;
      if (fighterDown) fault(frame, "a shark was let go after the fighter's death");
      if (bossLevel) fault(frame, "a shark was let go in boss level " + std::to_string(bossLevelNumber));
      sharks.insert(static_cast<int>(Number(line, "id")));
    } else if (event == "shark_cut" || event == "shark_gone") {
      sharks.erase(static_cast<int>(Number(line, "id")));
    } else if (event == "shark_bite") {
      if (fighterDown) fault(frame, "a shark bit the fallen fighter");
    } else if (event == "enemy_created" || event == "enemy_died") {
      // Comes before the boss level test, so kills and spawns in ordinary levels reset the quiet
      // clock too.
      lastActivity = frame;
      const int id = static_cast<int>(Number(line, "id"));
      if (!bossLevel) continue;
      // The first enemy created in a boss level marks the boss's arrival. This must run before the
      // insert below, which makes the set no longer empty.
      if (event == "enemy_created" && bossLevelEnemies.empty()) sharksGoneBy = frame + kSettleFrames;
      if (event == "enemy_created") bossLevelEnemies.insert(id);
      // The id check ignores enemies left over from before the level.
      if (event == "enemy_died" && bossLevelEnemies.count(id)) bossDied = true;
    }
  }
  // Deadlines still open when the trace ends are judged by the final scale.
  for (int due : scaleChecks) {
    if (timeScale != 1) fault(due, "time scale not 1 ten frames after a scene load");
  }
  return report;
}

}  // namespace dash::test
