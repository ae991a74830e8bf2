#pragma once

#include "engine/core/routine.h"
#include "game/enemies/enemy_move.h"

namespace dash::game {

// The hesitant walker: seven in ten stop once, for timeStop seconds, when the fighter comes within
// 2.3 to 2.8 units, then close in.
class OndrelMove : public EnemyMove {
 public:
  float stopRange = 0;
  bool isStopMove = false;
  float timeStop = 0.3f;
  bool hasStop = false;
  bool isStopable = false;

  void Awake() override;
  void Update() override;

  void ShowControlPanel();

  DASH_MESSAGES()

 private:
  Routine Restart();
};

}  // namespace dash::game
