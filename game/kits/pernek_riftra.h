#pragma once

#include <string>

#include "game/kits/umbrix_skill.h"

namespace dash::game {

class Riftra;

// The Riftra technique, a first technique: the rift (`umbrixFire`, a Riftra object) opens at the
// fighter's front and takes the side he faces; while it stands, a tap on the other side's frozen
// first-technique button sends it over there (ChangePositionRiftraLeft / Right), a tap on its own
// side sounds the refusal.
class PernekRiftra : public UmbrixSkill {
 public:
  Transform* riftraPointRight = nullptr;
  Transform* riftraPointLeft = nullptr;

  void InitRiftra();
  // "left" when the fighter is turned a half-turn about the vertical axis, else "right".
  std::string GetSide() const;
  void ChangePositionRiftraLeft();
  void ChangePositionRiftraRight();
  // The rift is out, standing or on its way to the other side.
  bool RiftStands() const;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "PernekRiftra"; }

 private:
  Riftra* RiftraObject() const;
  void MoveTo(const char* side, bool standsOnOtherSide);
};

}  // namespace dash::game
