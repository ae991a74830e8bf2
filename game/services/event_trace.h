#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace dash::game {

// One game event as a JSON line: {"frame":N,"t":seconds,"event":"enemy_died","how":"strike",...}.
// It is how a bug report or a test shows what happened, frame by frame. Nothing is written
// unless a sink is installed (the app's --trace FILE, or a test).
struct TraceField {
  std::string key;
  std::variant<int, double, std::string, bool> value;
  TraceField(std::string k, int v) : key(std::move(k)), value(v) {}
  TraceField(std::string k, float v) : key(std::move(k)), value(static_cast<double>(v)) {}
  TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
  TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
  TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
};

class EventTrace {
 public:
  using Sink = std::function<void(const std::string& jsonLine)>;
  // Installs the sink (empty: tracing off). The previous one is returned.
  static Sink SetSink(Sink sink);
  static bool enabled();
  static void Emit(std::string_view event, std::initializer_list<TraceField> fields = {});
  // JSON string escaping, shared with whoever writes JSON lines.
  static std::string Quote(std::string_view s);
};

}  // namespace dash::game
