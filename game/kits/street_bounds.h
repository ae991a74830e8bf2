#pragma once

namespace dash {
class Runtime;
}  // namespace dash

namespace dash::game {

// The street a steered object may run on: between the wrap-around points (the whole street when a
// scene has none). Returns `x` held inside it.
float KeepOnStreet(Runtime& runtime, float x);

}  // namespace dash::game
