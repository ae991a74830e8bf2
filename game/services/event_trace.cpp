/*
 * Builds each game event into one JSON line and hands it to a single process-wide sink. Emit does
 * no formatting while the sink is empty; otherwise it writes frame, time and event name first,
 * then the caller's fields in the order given.
 */
#include "game/services/event_trace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/runtime.h"

namespace dash::game {
namespace {
EventTrace::Sink& CurrentSink() {
  static EventTrace::Sink sink;
  return sink;
}

std::string Number(double v) {
  // JSON has no token for NaN or infinity, so both become null.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}
}  // namespace

EventTrace::Sink EventTrace::SetSink(Sink sink) {
  // The old sink is handed back so that a caller can reinstall it afterwards.
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

bool EventTrace::enabled() { return static_cast<bool>(CurrentSink()); }

std::string EventTrace::Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void EventTrace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
  if (!enabled()) return;
  Runtime* r = Runtime::Current();
  // Without a current runtime, frame and time are both written as 0.
  std::string line = "{\"frame\":" + std::to_string(r ? r->frameCount() : 0) +
                     ",\"t\":" + Number(r ? r->time().time : 0) + ",\"event\":" + Quote(event);
  for (const TraceField& f : fields) {
    line += "," + Quote(f.key) + ":";
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) {
            line += Quote(v);
          } else if constexpr (std::is_same_v<V, bool>) {
            line += v ? "true" : "false";
          } else if constexpr (std::is_same_v<V, int>) {
            line += std::to_string(v);
          } else {
            line += Number(v);
          }
        },
        f.value);
  }
  line += "}";
  CurrentSink()(line);
}

}  // namespace dash::game
