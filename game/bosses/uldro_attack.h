#pragma once

#include "game/enemies/enemy_attack.h"

namespace dash::game {

// The charger's attack part: its rush hits from the detector, so it fetches nothing on its first
// frame; its clips may raise the animator's "isDie" flag.
class UldroAttack : public EnemyAttack {
 public:
  void Start() override;

  void SetDie();

  DASH_MESSAGES()
};

}  // namespace dash::game
