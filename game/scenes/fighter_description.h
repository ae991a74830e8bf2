#pragma once

#include <string>

#include "engine/core/vec.h"

namespace dash::game {

struct KitParts;
// The kit of a fighter whose techniques are still to come: the base moves, no technique buttons.
KitParts BaseKit();

// Full cooldowns of a fighter's technique buttons, in seconds.
struct Cooldowns {
  float skill1 = 6;
  float skill2 = 9;
  float twoSide = 14;
  float script = 10;  // the button of a script-style technique, for the kits that have one
};

// Everything that makes one fighter's scene differ from another's. Every fighter scene is built
// from one of these by BuildFighterScene, so a new fighter is a new row, not a new scene.
struct FighterDescription {
  int id = 0;                     // selection id; the scene index is id + 1
  int variant = 0;                // id 33 plays in two variant scenes: 0 and 1
  std::string name = "Fighter";   // display name
  int lookIndex = 0;              // which look the figure is drawn with
  Vec2 boxSize{0.8f, 1.8f};       // the fighter's collider (its half width is the ray's widthBound)
  int minTypeAttack = 1;          // the combo: "Attack1" .. "AttackN"
  int maxTypeAttack = 4;
  // A hit hands control back at once; idle follows shortly. A miss locks the fighter out long
  // enough to be felt but short enough not to get it killed: about a third of an enemy's cooldown.
  float hit_delayTime = 0.3f;
  float miss_delayTime = 0.45f;
  float attackLength = 0.2f;      // reach beyond the fighter's half width
  float distanceMove = 1.2f;      // one dash
  std::string startDirection = "right";
  // The kit builder (game/scenes/kits/): the techniques and component variants of the fighter.
  KitParts (*kit)() = BaseKit;
  Cooldowns cooldowns;
};

}  // namespace dash::game
