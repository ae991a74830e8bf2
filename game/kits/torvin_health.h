#pragma once

#include "game/fighter/health.h"

namespace dash::game {

class ButtonSkill2Side;
class TorvinDefend;

// Torvin's health: while the guard's button is ready every blow is absorbed and starts the guard
// (which the casting rules may refuse: the blow is absorbed all the same). A guard started this way
// leaves the button ready when it ends. While the button cools, blows land as ever.
class TorvinHealth : public Health {
 public:
  ButtonSkill2Side* grelmDefendButton = nullptr;
  TorvinDefend* torvinDefend = nullptr;

  void Start() override;

  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying(const std::string& direction) override;
  using Health::Dying;

 private:
  // True when the blow went to the guard.
  bool Guard(const std::string& direction);
};

}  // namespace dash::game
