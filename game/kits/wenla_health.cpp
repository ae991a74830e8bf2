/*
 * Adds healing and a spell of invulnerability to the wood summon through clip messages.
 * Invulnerability is the `canGetHit` flag of the shared Health instance: SetBatTu clears it,
 * SetBinhThuong sets it, and both trace the change.
 */
#include "game/kits/wenla_health.h"

#include "game/fighter/health.h"
#include "game/kits/wood_summons.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& WenlaHealth::Messages() {
  static const MessageTable table = MessageTable::Of<WenlaHealth>(
      &SumonWoodSkill2::Messages(), {{"BuffHealth", &WenlaHealth::BuffHealth},
                                     {"MakeSumonSmokeSound", &WenlaHealth::MakeSumonSmokeSound},
                                     {"SetBatTu", &WenlaHealth::SetBatTu},
                                     {"SetBinhThuong", &WenlaHealth::SetBinhThuong}});
  return table;
}

// A cut cast must not leave the fighter out of reach for good.
void WenlaHealth::FinishSkillAttackWhenMissBoss() {
  // The cast is tested before the base method gets to cut it.
  if (IsCasting()) SetBinhThuong();
  SumonWoodSkill2::FinishSkillAttackWhenMissBoss();
}

void WenlaHealth::BuffHealth() {
  if (!IsCasting()) return;
  wood::Play(&SoundClipSet::health);
  wood::GainHealth();
}

void WenlaHealth::MakeSumonSmokeSound() {
  if (IsCasting()) wood::Play(&SoundClipSet::torvinShadowClone);
}

void WenlaHealth::SetBatTu() {
  if (!IsCasting() || !Health::Instance) return;
  Health::Instance->canGetHit = false;
  EventTrace::Emit("invulnerable", {{"on", true}});
}

void WenlaHealth::SetBinhThuong() {
  // There is no cast check here, unlike in the other handlers, so the flag comes back even if the
  // message arrives after the cast. When it is already true nothing is changed or traced.
  if (!Health::Instance || Health::Instance->canGetHit) return;
  Health::Instance->canGetHit = true;
  EventTrace::Emit("invulnerable", {{"on", false}});
}

}  // namespace dash::game
