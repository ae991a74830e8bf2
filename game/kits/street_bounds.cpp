/*
 * Clamps a position between two tagged markers, looked up on each call.
 */
#include "game/kits/street_bounds.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace dash::game {

float KeepOnStreet(Runtime& runtime, float x) {
  GameObject* left = runtime.FindWithTag("BoxPointLeft");
  GameObject* right = runtime.FindWithTag("BoxPointRight");
  if (left) x = std::max(x, left->transform().position().x);
  // Applied last, so the right marker wins if the two are crossed.
  if (right) x = std::min(x, right->transform().position().x);
  return x;
}

}  // namespace dash::game
