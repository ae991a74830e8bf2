#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A stored consumable count on the fighter; the kinds decide how to add, use and save it.
class Item : public Behaviour {
 public:
  int MAX_NUM = 5;
  int currentNum = 0;

  virtual void AddItem();
  virtual void UseItem();
  virtual void SaveData(int num);
};

}  // namespace dash::game
