#pragma once

#include <string>

#include "engine/core/vec.h"

namespace dash::game {

// The technique set a fighter's scene is built with (game/scenes/kits/). kBase gives the three
// casting components with no technique buttons: a fighter whose kit is still to come.
enum class KitId {
  kBase,
  kStarter,       // a flying blade, a fire bomb and a two-sided beam
  kVortelDash,    // a dash that ends in a whirling strike
  kVanishKick,    // vanish, dash, kick every enemy up and land with a ground blast
  kTeleportStrike,  // the kunai buttons teleport and strike, one kunai a jump
  kSlowTime,      // the world slowed while the fighter keeps its pace, with a countdown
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
  KitId kit = KitId::kBase;
  // Full cooldowns of the first, second and two-sided techniques, in seconds.
  float skill1Cooldown = 6;
  float skill2Cooldown = 9;
  float twoSideCooldown = 14;
};

}  // namespace dash::game
