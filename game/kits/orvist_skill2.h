#pragma once

#include "game/kits/tap_steered.h"
#include "game/skills/skill2.h"

namespace dash::game {

class PupetPhunLua;

// The puppet technique: its clip sends the puppet out; the puppet's smoke finishes it. Taps turn
// the running puppet (and the fighter with it).
class OrvistSkill2 : public Skill2, public TapSteered {
 public:
  PupetPhunLua* pupet = nullptr;

  // The boss arrived: the puppet goes straight to its smoke.
  void FinishSkillAttackWhenMissBoss() override;
  bool TakesTaps() const override;

 protected:
  std::string TechniqueName() const override { return "OrvistSkill2"; }
};

}  // namespace dash::game
