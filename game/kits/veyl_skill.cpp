#include "game/kits/veyl_skill.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/mediator.h"
#include "game/fighter/throw_script.h"
#include "game/services/event_trace.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kRovaneName = "Rovane";

// The kit variant of the mediator, known only by its operations: the component of `object`
// other than a plain Mediator that answers them.
Behaviour* FindMediatorVariant(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Mediator*>(component.get())) continue;
    if (component->messages().Find("ResumeWhenVeyl")) return component.get();
  }
  return nullptr;
}

// Calls `operation` on that one component through its own message table, so that no other
// component of its object that answers the same name is reached.
bool CallOperation(Behaviour* target, std::string_view operation) {
  if (!target) return false;
  const MessageTable::Handler* handler = target->messages().Find(operation);
  if (!handler) return false;
  (*handler)(*target, MessageArg{});
  return true;
}
}  // namespace

const MessageTable& VeylSkill::Messages() {
  static const MessageTable table = MessageTable::Of<VeylSkill>(
      &SkillTwoSide::Messages(),
      {{"StartUseVeyl", &VeylSkill::StartUseVeyl}, {"FinishVeyl", &VeylSkill::FinishVeyl}});
  return table;
}

void VeylSkill::Start() {
  SkillTwoSide::Start();
  if (auto* found = GetComponent<AttackScript>()) attackControl = found;
  if (auto* found = GetComponent<ThrowScript>()) throwScript = found;
  if (gameObject().name() == kRovaneName) {
    if (Behaviour* found = FindMediatorVariant(gameObject())) rovaneMediator = found;
    isRovane = true;
  } else if (auto* found = GetComponent<Mediator>()) {
    mediator = found;
  } else if (Behaviour* variant = FindMediatorVariant(gameObject())) {
    // Rovane under his other name carries the kit variant and no plain mediator.
    rovaneMediator = variant;
    isRovane = true;
  }
  if (auto* found = GetComponent<ControllerUseSkill>()) controllerUseSkill = found;
}

bool VeylSkill::UseSkill() {
  if (isUsingVeyl) {
    EventTrace::Emit(
        "technique_refused",
        {{"slot", SlotName()}, {"technique", TechniqueName()}, {"why", "time_dilation"}});
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return false;
  }
  if (!SkillTwoSide::UseSkill()) return false;
  isUsingVeyl = true;
  return true;
}

void VeylSkill::StartUseVeyl() {
  if (SoundManager::Instance) SoundManager::Instance->MakeVeylSound();
  if (redBackground) redBackground->SetActive(true);
}

// The button stays frozen: the countdown frees it when it is hidden.
void VeylSkill::FinishVeyl() { FinishCast(); }

void VeylSkill::FinishSkillAttack2SideWhenMissBoss() {
  const bool wasCasting = IsCasting();
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
  if (!wasCasting) return;
  if (IsDilationOn()) {
    // The countdown still ends the dilation and then frees the button. The base would set the
    // slowed time back to 1 when the cut clip would have ended, under the fighter's
    // compensations, and would let the button count down meanwhile.
    StopRoutine("RestoreTimeScale");
    if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(false);
  } else {
    // Cut before the dilation began: nothing will end it, so the technique is free again.
    isUsingVeyl = false;
    if (redBackground) redBackground->SetActive(false);
  }
}

bool VeylSkill::CallMediator(std::string_view operation) {
  return CallOperation(isRovane ? rovaneMediator : mediator, operation);
}

void VeylSkill::CountdownEnded() {
  Mediator* plain = mediator ? mediator : GetComponent<Mediator>();
  if (plain) {
    plain->DisableVeylEffect();
    return;
  }
  // The kit variant of the mediator.
  if (rovaneMediator) {
    CallOperation(rovaneMediator, "DisableVeylEffect");
  } else {
    gameObject().SendMessage("DisableVeylEffect");
  }
}

bool VeylSkill::IsDilationOn() const {
  if (!isRovane && mediator) return mediator->IsDilating();
  return veylEffect && veylEffect->activeSelf();
}

}  // namespace dash::game
