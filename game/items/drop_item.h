#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The drop roll of a dying enemy: one draw over stacked bands gives a health item, kunai, coins,
// a mana item or nothing. The reward is credited at once; a rising icon only shows it.
class DropItem : public Behaviour {
 public:
  float percentMana = 0;
  float percentCoin = 0;
  float percentKunai = 0;
  float percentLife = 0;
  int coinValue = 0;
  int kunaiValue = 2;
  int multipleCoin = 2;

  void GenItem();
  // The roll for a given draw v in [0, 1]: the bands are upper bounds, life first.
  void GenItemFromRoll(float v);
};

}  // namespace dash::game
