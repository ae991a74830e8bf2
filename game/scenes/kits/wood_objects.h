#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace dash {
class GameObject;
class Runtime;
}  // namespace dash

namespace dash::game {

// A wood summon of the scene: hidden until a technique shows it, it plays one look of the wood art
// (game/art/wood_art.h), kills every enemy inside `box` (placed at `boxCentre`, facing +x) and
// puts itself away at the end of its clip. `events` are (fraction of the clip, call) pairs for its
// SumonObjectScript, e.g. {1, "FinishSkill"} for a summon that ends a two-sided technique.
struct WoodSummon {
  const char* name;
  const char* look;
  Vec2 box;
  Vec2 boxCentre;
  std::vector<std::pair<float, std::string>> events = {};
  // How far the street is above the object's origin, for a summon placed under the street.
  float lift = 0;
};
GameObject& WoodSummonObject(Runtime& rt, const WoodSummon& summon);

}  // namespace dash::game
