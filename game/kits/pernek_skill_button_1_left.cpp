/*
 * A tap either casts the first technique to the left or, when the button is unusable or inactive,
 * is passed to the rift as a move to the left.
 */
#include "game/kits/pernek_skill_button_1_left.h"

#include "game/kits/pernek_riftra.h"

namespace dash::game {

void PernekSkillButton1Left::Start() {
  ButtonSkill1Left::Start();
  if (!pernekRiftraScript) pernekRiftraScript = dynamic_cast<PernekRiftra*>(Skill1::Instance.get());
}

void PernekSkillButton1Left::UseSkill() {
  if (!CanUseSkill() || !isActive) {
    if (pernekRiftraScript) pernekRiftraScript->ChangePositionRiftraLeft();
    return;
  }
  // The cooldown starts only if the technique accepts the cast, so a refused tap costs nothing.
  if (Skill1::Instance && Skill1::Instance->UseSkillLeft()) coolTime = coolTimeMax;
}

bool PernekSkillButton1Left::TakesTap() const {
  return CanUseSkill() || (pernekRiftraScript && pernekRiftraScript->RiftStands());
}

}  // namespace dash::game
