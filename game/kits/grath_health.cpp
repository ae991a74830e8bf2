/*
 * Decides for each side blow whether it lands or dissolves. A dissolved blow outside a technique
 * holds the fighter and sets isDie as an out-of-reach mark, and the clips then lead back to
 * SetCanAttackWhenAppear, which clears both.
 */
#include "game/kits/grath_health.h"

#include "engine/animation/animator.h"
#include "game/kits/defence_hold.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GrathHealth::Messages() {
  static const MessageTable table = MessageTable::Of<GrathHealth>(
      &Health::Messages(), {{"GrathAppear", &GrathHealth::GrathAppear},
                            {"RealAppear", &GrathHealth::RealAppear},
                            {"SetCanAttackWhenAppear", &GrathHealth::SetCanAttackWhenAppear}});
  return table;
}

void GrathHealth::Dying(const std::string& direction) {
  // Tested before the draw, so a blow that cannot land uses up no number from the random source.
  if (isDie || !canGetHit) return;
  // With percentAutoDef at 0.3, a draw of 0.25 dissolves the blow and a draw of 0.3 lets it land.
  if (GameRandom().Value() >= percentAutoDef) {
    Health::Dying(direction);
    return;
  }
  ControllerUseSkill* referee = ControllerUseSkill::Instance.get();
  const bool casting = referee && referee->IsUsingOneSkill();
  EventTrace::Emit("dissolve", {{"from", direction}, {"lost", casting}});
  if (casting) return;
  HoldFighterForDefence();
  isDie = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterExplosionSound();
  if (animator) animator->Play("WaterExplosion");
}

void GrathHealth::GrathAppear() {
  if (animator) animator->Play("WaterAppear");
}

void GrathHealth::RealAppear() {
  if (animator) animator->Play("Idle");
}

void GrathHealth::SetCanAttackWhenAppear() {
  // With the mark already clear there is nothing to undo, so a repeated message does not release
  // the fighter twice.
  if (!isDie) return;
  isDie = false;
  ReleaseFighterAfterDefence();
}

}  // namespace dash::game
