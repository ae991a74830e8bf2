#include "game/kits/fast_vortel.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/kits/dash_routine.h"
#include "game/skills/show_at.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kDashRoutine = "FastMove";
}  // namespace

const MessageTable& FastVortel::Messages() {
  static const MessageTable table = MessageTable::Of<FastVortel>(
      &Skill1::Messages(), {{"InitWood", &FastVortel::InitWood},
                            {"MakeFennickSound", &FastVortel::MakeFennickSound},
                            {"MakeSealSound", &FastVortel::MakeSealSound},
                            {"MakeTeleportSound", &FastVortel::MakeTeleportSound}});
  return table;
}

bool FastVortel::UseSkillLeft() {
  if (!DashAfterStart(Skill1::UseSkillLeft(), -1)) return false;
  side = "left";
  return true;
}

bool FastVortel::UseSkillRight() {
  if (!DashAfterStart(Skill1::UseSkillRight(), 1)) return false;
  side = "right";
  return true;
}

bool FastVortel::DashAfterStart(bool started, float direction) {
  if (!started) return false;
  DashRules rules;
  rules.target = transform().position() + Vec3{direction * distanceFastMove, 0, 0};
  rules.speed = fastMoveSpeed;
  rules.reach = fastMoveAttackLength;
  rules.strike = [this] {
    if (animator) animator->Play(vortelStateName);
  };
  StartRoutine(kDashRoutine, DashRoutine(*this, {stopMove, hasAttacked, hits}, std::move(rules)));
  return true;
}

void FastVortel::FinishSkillAttackWhenMissBoss1() {
  const bool wasCasting = IsCasting();
  Skill1::FinishSkillAttackWhenMissBoss1();
  if (!wasCasting) return;
  stopMove = true;
  if (woodJustsu) woodJustsu->SetActive(false);
  // A clip cut inside its unhittable frames must not leave the fighter untouchable; a blow's own
  // blink window gives the flag back by itself.
  Health* health = Health::Instance.get();
  if (health && health->invisibleTime < 0) health->canGetHit = true;
}

void FastVortel::InitWood() {
  if (!IsCasting() || !woodJustsu || !pointRight) return;
  ShowAt(*woodJustsu, *pointRight);
}

// The sounds answer only during this technique: other casting components of the fighter may
// share their names and hear the same clip events.
void FastVortel::MakeFennickSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

void FastVortel::MakeSealSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void FastVortel::MakeTeleportSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
}

}  // namespace dash::game
