#pragma once

#include <string>

#include "game/fighter/attack_script.h"

namespace dash::game {

// The strike of the kunai-teleport fighter: besides the ordinary tap strike, the kunai button
// spends one kunai on a teleport dash that ends in a strike.
class GavrelAttack : public AttackScript {
 public:
  bool FastAttackLeft() override;
  bool FastAttackRight() override;

  void MakeSealSound();

  DASH_MESSAGES()

 private:
  bool StartTeleport(const std::string& side);
};

}  // namespace dash::game
