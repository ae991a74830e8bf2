#pragma once

#include "game/tutorial/enemy_in_tutorial.h"

namespace dash::game {

// The tutorial's two-blow enemy: the first blow makes it vanish and reappear on the fighter's
// other side (the tutorial then asks for the opposite tap); the second kills it.
class TeleportEnemyInTutorial : public EnemyInTutorial {
 public:
  float teleportDistance = 0;
  bool isTeleporting = false;
  int health = 2;

  using EnemyInTutorial::Dying;
  void Dying() override;
  // Event of the "Teleport" clip.
  void Teleport();
  // Event of the "Appear" clip.
  void SetNonTeleporting();

  DASH_MESSAGES()
};

}  // namespace dash::game
