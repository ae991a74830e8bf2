#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_options.h"

namespace dash {

// What the player asked for on the command line.
struct CommandLine {
  HostOptions host;
  bool help = false;
  bool demo = false;  // the runtime's own demo scene instead of the game
  bool bot = false;   // the bot plays (headless runs print a summary line)
  bool botStrikesOnly = false;
  bool randomMode = false;  // write "randomMode" = 1 to the save before the first scene
  std::string tracePath;    // one JSON line per game event goes here
  int fighter = -1;         // start in this fighter's scene (selection id)
  int level = 0;            // every run's waves start at this level (0: the scene's own)
  int crowd = 0;            // a fixed crowd of this many enemies in every run (frame rates)
  std::string panel;        // open this menu panel first (screenshots of the menu)
  std::string recordPath;   // write every input event with its frame here
  std::string replayPath;   // play a recording back (headless or screenshot runs)

  // The longest run a flag may ask for, in seconds of game time and in frames.
  static constexpr double kMostSeconds = 1e6;
  static constexpr int kMostFrames = 1000000;
  // Far past the wave tables' last level, and a crowd the street still holds.
  static constexpr int kMostLevel = 1000;
  static constexpr int kMostCrowd = 500;

  // Parses argv (without the program name). Returns nothing and sets `error` on a bad flag.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
};

}  // namespace dash
