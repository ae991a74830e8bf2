/*
 * Starts the teleport dash behind both side entries, which differ only in the side they name. One
 * routine makes all the refusal checks first and only then blocks striking, turns the fighter,
 * plays the clip, starts the mover and reports the kunai as thrown. Its result goes back to the
 * caller, so the button can tell a dash that began from a refused tap.
 */
#include "game/kits/gavrel_attack.h"

#include "engine/animation/animator.h"
#include "game/data/data_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager_test.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {

// The stock as stored; a scene without the data store falls back to the run's count.
int StoredKunai() {
  if (DataScript::Instance) return DataScript::Instance->GetKunai();
  if (GameManagerTest::instance) return GameManagerTest::instance->currentKunai;
  return 0;
}

}  // namespace

const MessageTable& GavrelAttack::Messages() {
  // Built on the first call and shared by later ones; the parent's table is passed in along with
  // this class's own entry.
  static const MessageTable table = MessageTable::Of<GavrelAttack>(
      &AttackScript::Messages(), {{"MakeSealSound", &GavrelAttack::MakeSealSound}});
  return table;
}

bool GavrelAttack::FastAttackLeft() { return StartTeleport("left"); }

bool GavrelAttack::FastAttackRight() { return StartTeleport("right"); }

bool GavrelAttack::StartTeleport(const std::string& side) {
  if (ThrowScript::Instance && !ThrowScript::Instance->canThrow) return false;
  // An empty stock is answered with the drop sound, while the other refusals are silent.
  if (StoredKunai() <= 0) {
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return false;
  }
  // Without an animator the state is an empty string, which matches none of the names, so the dash
  // may still start. "FastMove" in the list refuses a second dash while the first one's clip
  // plays.
  const std::string state = animator ? animator->CurrentState() : std::string();
  if (state == "Move" || state == "Die" || state == "FastMove") return false;

  canAttack = false;
  CancelAutoReturn();
  if (directionControl) directionControl->changeDirection(side);
  if (animator) animator->Play("FastMove");
  if (moveScript) {
    if (side == "left") {
      moveScript->StartFastMoveLeft();
    } else {
      moveScript->StartFastMoveRight();
    }
  }
  // Reached only once every check has passed, so a refused tap costs no kunai.
  if (GameManagerTest::instance) GameManagerTest::instance->ThrowKunai();
  EventTrace::Emit("kunai_teleport", {{"side", side}});
  if (SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
  return true;
}

void GavrelAttack::MakeSealSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

}  // namespace dash::game
