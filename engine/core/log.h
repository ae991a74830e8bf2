#pragma once

#include <functional>
#include <string_view>

namespace dash {

// One plain line of diagnostics. Goes to stderr unless a sink is installed (tests capture it).
void LogLine(std::string_view line);
using LogSink = std::function<void(std::string_view)>;
// Installs `sink` (an empty one restores stderr) and returns the previous one.
LogSink SetLogSink(LogSink sink);

}  // namespace dash
