/*
 * Kills what touches the rift and steps it through its animator states, mostly on named messages.
 * Enabling starts the stand timer, whose end plays the closing state, and Hide then turns on the
 * buttons' cooldown and deactivates the object. A move closes with HideWithoutRemove and reopens
 * with SwitchPosition, which reads the side from `sideRiftra`, so that field must be set first.
 */
#include "game/kits/riftra.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& Riftra::Messages() {
  static const MessageTable table = MessageTable::Of<Riftra>(
      &Behaviour::Messages(), {{"HideWithoutRemove", &Riftra::HideWithoutRemove},
                               {"SwitchPosition", &Riftra::SwitchPosition},
                               {"ChangeFromStartToLoop", &Riftra::ChangeFromStartToLoop},
                               {"ChangeFromLoopToEnd", &Riftra::ChangeFromLoopToEnd},
                               {"SetIsHiding", &Riftra::SetIsHiding},
                               {"SetNotHiding", &Riftra::SetNotHiding},
                               {"Hide", &Riftra::Hide}});
  return table;
}

void Riftra::Start() { animator = GetComponent<Animator>(); }

void Riftra::Play(const char* state) {
  // Looked up here too, so that a state can be played before Start has run.
  if (!animator) animator = GetComponent<Animator>();
  if (animator) animator->Play(state);
}

void Riftra::OnEnable() {
  // Hide only deactivates the object, so a flag left true by the last use would make
  // HideWithoutRemove ignore moves in this one.
  isHiding = false;
  StartRoutine("StandThenEnd", StandThenEnd());
}

Routine Riftra::StandThenEnd() {
  // Switching sides does not touch this wait: a switch at 3 s leaves 1 s on the new side.
  co_await WaitForSeconds(kStandTime);
  Play("RiftraEnd");
}

void Riftra::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "Riftra", .sound = SkillKill::Sound::None}.Apply(
      other.gameObject());
}

void Riftra::HideWithoutRemove() {
  // While the flag is set a request to close is dropped, so it cannot replace the state being
  // played.
  if (!isHiding) Play("RiftraEndWithoutHide");
}

void Riftra::SwitchPosition() {
  Play("RiftraStart");
  // Any side but "right" takes the left point. Without a point the rift has already begun to
  // reopen, and does so where it stands, with its old turn.
  Transform* to = sideRiftra == "right" ? riftraPointRight : riftraPointLeft;
  if (!to) return;
  transform().SetPosition(to->position());
  // It faces away from the fighter on either side.
  transform().SetEulerAngles({0, sideRiftra == "right" ? 0.0f : 180.0f, 0});
}

void Riftra::ChangeFromStartToLoop() { Play("RiftraLoop"); }

void Riftra::ChangeFromLoopToEnd() { Play("RiftraEnd"); }

void Riftra::SetIsHiding() { isHiding = true; }

void Riftra::SetNotHiding() { isHiding = false; }

void Riftra::Hide() {
  if (ButtonSkill1Left::Instance) ButtonSkill1Left::Instance->SetCooldownAcive(true);
  if (ButtonSkill1Right::Instance) ButtonSkill1Right::Instance->SetCooldownAcive(true);
  gameObject().SetActive(false);
}

bool Riftra::IsActiveOnRight() const {
  return gameObject().activeInHierarchy() && sideRiftra == "right";
}

bool Riftra::IsActiveOnLeft() const {
  return gameObject().activeInHierarchy() && sideRiftra == "left";
}

}  // namespace dash::game
