#include "game/kits/yorrel_skill2.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/health.h"

namespace dash::game {

const MessageTable& YorrelSkill2::Messages() {
  static const MessageTable table = MessageTable::Of<YorrelSkill2>(
      &Skill2::Messages(), {{"Jump", &YorrelSkill2::Jump},
                            {"StandInAir", &YorrelSkill2::StandInAir},
                            {"FallDown", &YorrelSkill2::FallDown},
                            {"FinishFlySkill", &YorrelSkill2::FinishFlySkill}});
  return table;
}

// The clip's steps answer only while this technique runs: the other casting components on the
// fighter hear the same events.

void YorrelSkill2::Jump() {
  if (!IsCasting()) return;
  if (rig2D) rig2D->AddForce({xForce, yForce}, ForceMode2D::Impulse);
  if (Health::Instance) Health::Instance->canGetHit = false;
}

void YorrelSkill2::StandInAir() {
  if (IsCasting() && rig2D) rig2D->set_isKinematic(true);
}

void YorrelSkill2::FallDown() {
  if (!IsCasting()) return;
  LetFall();
}

void YorrelSkill2::LetFall() {
  if (rig2D) rig2D->set_isKinematic(false);
  if (Health::Instance && Health::Instance->invisibleTime < 0) Health::Instance->canGetHit = true;
}

// The fighter's buttons stay frozen: the kunai's end starts the cooldown.
void YorrelSkill2::FinishFlySkill() {
  if (IsCasting()) FinishCast();
}

void YorrelSkill2::Update() {
  // A fighter killed while hanging falls like any other.
  if (IsCasting() && rig2D && rig2D->isKinematic() && IsDie()) LetFall();
}

void YorrelSkill2::FinishSkillAttackWhenMissBoss() {
  if (!IsCasting()) return;
  LetFall();
  if (shadowKunai) shadowKunai->SetActive(false);
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
