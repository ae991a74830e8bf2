#pragma once

#include "game/fighter/kunai_button.h"

namespace dash::game {

// The kunai button of the kunai-teleport fighter: a tap teleports and strikes instead of throwing.
class GavrelKunaiButton : public KunaiButton {
 public:
  void ThrowLeft() override;
  void ThrowRight() override;

 private:
  template <class Teleport>
  void TryTeleport(Teleport startTeleport);
};

}  // namespace dash::game
