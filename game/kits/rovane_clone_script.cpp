/*
 * Carries the fighter through an escape in three stages: a physics push, a flight moved by hand,
 * and a landing. The push changes the tag, StartFly takes the body out of physics and lets Update
 * move him, and FinishFly undoes both. StartFly and FinishFly have to come in pairs, or he stays
 * kinematic and keeps flying.
 */
#include "game/kits/rovane_clone_script.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/throw_script.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

const MessageTable& RovaneCloneScript::Messages() {
  static const MessageTable table = MessageTable::Of<RovaneCloneScript>(
      &Behaviour::Messages(), {{"PullBack", &RovaneCloneScript::PullBack},
                               {"StartDefend", &RovaneCloneScript::StartDefend},
                               {"StartFly", &RovaneCloneScript::StartFly},
                               {"FinishFly", &RovaneCloneScript::FinishFly}});
  return table;
}

void RovaneCloneScript::Update() {
  if (isFlying) {
    // A y turn of 180 means he faces left. At speed 7 and a frame of 0.02 s he then moves by
    // -0.14, otherwise by +0.14.
    const float d = transform().eulerAngles().y == 180 ? -1.0f : 1.0f;
    Vec3 p = transform().position();
    p.x += d * speedMove * Time::deltaTime();
    transform().SetPosition(p);
  }
  if (runtime().input().GetKeyDown(Key::Space)) PullBack();
}

void RovaneCloneScript::Push() {
  gameObject().set_tag("Dissapear");
  const float d = transform().eulerAngles().y == 180 ? -1.0f : 1.0f;
  // `xForce` is negative by default, so the push goes against the facing: -250 when he faces
  // right, +250 when he faces left. The lift is the same both ways.
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce({xForce * d, yForce});
}

// Starts the whole escape by itself: it marks a technique as in use and shuts off strikes and
// throws before the clip plays, then pushes.
void RovaneCloneScript::PullBack() {
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->SetUsingOneSkill();
  if (AttackScript::Instance) {
    AttackScript::Instance->canAttack = false;
    AttackScript::Instance->CancelAutoReturn();
  }
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = false;
  if (auto* animator = GetComponent<Animator>()) animator->Play("Defend");
  Push();
}

// Gives only the push, for an escape whose clip was started elsewhere: RovaneHealth plays "Defend"
// itself and holds the fighter in its own way.
void RovaneCloneScript::StartDefend() { Push(); }

void RovaneCloneScript::StartFly() {
  if (auto* body = GetComponent<Rigidbody2D>()) {
    // Out of physics and still: a kinematic body keeps the push's speed and would sail on up.
    body->set_velocity({0, 0});
    body->set_isKinematic(true);
  }
  isFlying = true;
  // The birds are placed and turned before they are shown, so they do not appear for a moment
  // where the last escape left them.
  if (birdEffect) {
    if (birdEffectTransform) {
      birdEffect->transform().SetPosition(birdEffectTransform->position());
      birdEffect->transform().SetRotation(birdEffectTransform->rotation());
    }
    birdEffect->SetActive(true);
  }
  EventTrace::Emit("bird_escape", {{"flying", true}});
}

void RovaneCloneScript::FinishFly() {
  isFlying = false;
  // The body goes back to physics only after `isFlying` is cleared, so Update and the physics do
  // not both move him.
  if (auto* body = GetComponent<Rigidbody2D>()) body->set_isKinematic(false);
  if (auto* animator = GetComponent<Animator>()) animator->Play("Appear");
  gameObject().set_tag("Player");
  EventTrace::Emit("bird_escape", {{"flying", false}});
}

}  // namespace dash::game
