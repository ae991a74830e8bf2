/*
 * Turns the argument list into a CommandLine in one pass from left to right and stops at the first
 * bad argument. A flag that takes a value pulls in the next argument through a lambda that also
 * moves the loop index, then checks it before the loop goes on. Rules that join two flags wait
 * until the loop is over, so the order of the flags does not matter to them. Nothing is printed or
 * opened here: a failure comes back as an empty optional, with the reason in the caller's string.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace dash {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // The whole text must be the number: "12x" stops at the x, so ptr falls short of end and the
  // result is false, though `out` already holds 12. An empty text or a number too large for T
  // fails through ec and leaves `out` as it was. from_chars skips no leading space, takes no plus
  // sign and ignores the locale.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string CommandLine::Usage() {
  return "usage: dashblade [options]\n"
         "  --help               show this help\n"
         "  --headless           run without a window or sound (fixed 1/60 s frames)\n"
         "  --seconds S          stop after S seconds of game time\n"
         "  --seed K             seed of the random source (same seed, same run)\n"
         "  --data-dir D         keep the save file and the window's settings in folder D\n"
         "  --scene N            start in scene N\n"
         "  --screenshot FILE    render offscreen and write a PNG after --frames frames\n"
         "  --frames N           frames to render before the screenshot (default 60)\n"
         "  --fullscreen         start in fullscreen (F11 toggles); else as last left\n"
         "  --bot                let the bot play; with --headless, print a summary line\n"
         "  --bot-strikes-only   the bot only taps to strike (no techniques, no kunai)\n"
         "  --random-mode        switch random mode on in the save first (as in the settings)\n"
         "  --trace FILE         write one JSON line per game event to FILE\n"
         "  --fighter N          start in the scene of fighter N (selection id)\n"
         "  --level N            every run's waves start at level N\n"
         "  --crowd N            N enemies around an unhurt fighter, no waves (frame rates)\n"
         "  --panel NAME         open a menu panel first: settings, select, shop, daily,\n"
         "                       credits, howto, quit, freecoins\n"
         "  --record FILE        write every input event with its frame to FILE\n"
         "  --replay FILE        play a recording back (with --headless or --screenshot)\n"
         "  --demo               show the runtime's demo scene\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string* error) {
  CommandLine cl;
  // Writes through `error` without a null check, so the caller must pass a real string. It is
  // written only on failure.
  auto fail = [&](const std::string& why) -> std::optional<CommandLine> {
    *error = why;
    return std::nullopt;
  };
  // A flag given twice is no error; the later value replaces the earlier one.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it: with "--seed 7", i goes
    // from 0 to 1 here and the loop ends at 2. The next argument is taken whatever it looks like,
    // so "--trace --bot" names a file "--bot". Null means the list ended at the flag.
    auto value = [&](const char* flag) -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      (void)flag;
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later in the list still fails instead of
      // showing the help.
      cl.help = true;
    } else if (a == "--headless") {
      cl.host.headless = true;
    } else if (a == "--fullscreen") {
      cl.host.fullscreen = true;
    } else if (a == "--demo") {
      cl.demo = true;
    } else if (a == "--bot") {
      cl.bot = true;
    } else if (a == "--random-mode") {
      cl.randomMode = true;
    } else if (a == "--bot-strikes-only") {
      // Implies --bot, so the flag works alone and the replay rule below refuses it too.
      cl.bot = true;
      cl.botStrikesOnly = true;
    } else if (a == "--trace") {
      const std::string* v = value("--trace");
      if (!v || v->empty()) return fail("--trace needs a file name");
      cl.tracePath = *v;
    } else if (a == "--panel") {
      const std::string* v = value("--panel");
      if (!v || v->empty()) return fail("--panel needs a panel name");
      cl.panel = *v;
    } else if (a == "--fighter") {
      const std::string* v = value("--fighter");
      // Negative numbers are refused because the field's default of -1 means that no fighter was
      // asked for. Whether the id exists is checked later, by CheckAgainstTheGame in app/main.cpp.
      if (!v || !ParseNumber(*v, cl.fighter) || cl.fighter < 0) {
        return fail("--fighter needs a fighter number >= 0");
      }
    } else if (a == "--level") {
      const std::string* v = value("--level");
      // Starts at 1 because 0, the default, means that the scene keeps its own level.
      if (!v || !ParseNumber(*v, cl.level) || cl.level < 1 || cl.level > kMostLevel) {
        return fail("--level needs a level from 1 to " + std::to_string(kMostLevel));
      }
    } else if (a == "--crowd") {
      const std::string* v = value("--crowd");
      if (!v || !ParseNumber(*v, cl.crowd) || cl.crowd < 1 || cl.crowd > kMostCrowd) {
        return fail("--crowd needs a count from 1 to " + std::to_string(kMostCrowd));
      }
    } else if (a == "--seconds") {
      const std::string* v = value("--seconds");
      double s = 0;
      // from_chars reads "inf" and "nan" as valid doubles. A NaN is neither <= 0 nor >
      // kMostSeconds, so the isfinite test is what keeps it out.
      if (!v || !ParseNumber(*v, s) || !std::isfinite(s) || s <= 0 || s > kMostSeconds) {
        return fail("--seconds needs a number of seconds above 0 and at most 1000000");
      }
      cl.host.seconds = s;
    } else if (a == "--seed") {
      const std::string* v = value("--seed");
      if (!v || !ParseNumber(*v, cl.host.seed)) return fail("--seed needs a whole number >= 0");
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v || v->empty()) return fail("--data-dir needs a folder");
      cl.host.dataDir = *v;
    } else if (a == "--scene") {
      const std::string* v = value("--scene");
      if (!v || !ParseNumber(*v, cl.host.startScene) || cl.host.startScene < 0) {
        return fail("--scene needs a scene number >= 0");
      }
    } else if (a == "--screenshot") {
      const std::string* v = value("--screenshot");
      if (!v || v->empty()) return fail("--screenshot needs a file name");
      cl.host.screenshotPath = *v;
    } else if (a == "--frames") {
      const std::string* v = value("--frames");
      // Accepted without --screenshot as well; no rule here ties the two together.
      if (!v || !ParseNumber(*v, cl.host.screenshotFrames) || cl.host.screenshotFrames < 1 ||
          cl.host.screenshotFrames > kMostFrames) {
        return fail("--frames needs a number of frames from 1 to 1000000");
      }
    } else if (a == "--record") {
      const std::string* v = value("--record");
      if (!v || v->empty()) return fail("--record needs a file name");
      cl.recordPath = *v;
    } else if (a == "--replay") {
      const std::string* v = value("--replay");
      if (!v || v->empty()) return fail("--replay needs a file name");
      cl.replayPath = *v;
    } else {
      return fail("unknown option " + a);
    }
  }
  // Checked once all flags are known, so "--replay F --headless" and "--headless --replay F" both
  // pass.
  if (!cl.replayPath.empty()) {
    if (!cl.host.headless && cl.host.screenshotPath.empty()) {
      return fail("--replay needs --headless or --screenshot (fixed frames play it back exactly)");
    }
    if (cl.bot) return fail("--replay plays the recorded input; leave out --bot");
  }
  return cl;
}

}  // namespace dash
