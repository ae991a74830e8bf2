#pragma once

#include <string>

#include "game/kits/tap_steered.h"
#include "game/skills/skill2.h"

namespace dash::game {

// The flute, a second technique: while the melody plays (`isUsingSkill`, switched by its clip) the
// notes fly out to the side the fighter faces, and a tap on either half of the screen turns the
// fighter there in the frame it lands. After `skillTime` the closing state plays and its clip
// finishes the technique.
class MirethSkill2 : public Skill2, public TapSteered {
 public:
  float skillTime = 3;
  std::string finishAnimation = "MirethFluteEnd";
  bool isUsingSkill = false;

  bool UseSkillLeft() override;
  bool UseSkillRight() override;
  void FinishSkillAttackWhenMissBoss() override;
  void Update() override;
  bool TakesTaps() const override;

  // Clip switches of the melody.
  void StartUsingSkill();
  void StopUsingSkill();

  DASH_MESSAGES()

 private:
  bool Started(bool accepted);
  Routine FinishAfter(float seconds);

 protected:
  std::string TechniqueName() const override { return "MirethSkill2"; }
};

}  // namespace dash::game
