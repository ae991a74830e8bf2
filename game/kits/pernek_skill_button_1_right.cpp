/*
 * A tap either casts the first technique to the right or, when the button is unusable or inactive,
 * becomes a request to move the rift there.
 */
#include "game/kits/pernek_skill_button_1_right.h"

#include "game/kits/pernek_riftra.h"

namespace dash::game {

void PernekSkillButton1Right::Start() {
  ButtonSkill1Right::Start();
  // A reference set beforehand is kept; otherwise the cast gives null if the first technique is of
  // another kind.
  if (!pernekRiftraScript) pernekRiftraScript = dynamic_cast<PernekRiftra*>(Skill1::Instance.get());
}

void PernekSkillButton1Right::UseSkill() {
  if (!CanUseSkill() || !isActive) {
    if (pernekRiftraScript) pernekRiftraScript->ChangePositionRiftraRight();
    return;
  }
  if (Skill1::Instance && Skill1::Instance->UseSkillRight()) coolTime = coolTimeMax;
}

bool PernekSkillButton1Right::TakesTap() const {
  return CanUseSkill() || (pernekRiftraScript && pernekRiftraScript->RiftStands());
}

}  // namespace dash::game
