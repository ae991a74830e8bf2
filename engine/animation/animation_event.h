#pragma once

#include <string>
#include <variant>

namespace dash {

// The optional argument an event hands to the game function it names.
using EventArg = std::variant<std::monostate, int, float, std::string>;

// A call into game code at a point of a clip's time, routed by `function` name.
struct AnimationEvent {
  float time = 0;
  std::string function;
  EventArg arg;
};

}  // namespace dash
