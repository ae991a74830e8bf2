/*
 * Enabling the puppet resets its look and starts a timer; each Update applies a tap's turn and
 * then moves the puppet along its heading. The timer, a message or the technique ends the run
 * through Hide, which raises the smoke and makes the puppet transparent but leaves its object
 * active. The smoke's active state then marks the puppet as vanishing, both here and in
 * OrvistSkill2.
 */
#include "game/kits/pupet_phun_lua.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/view/renderer.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/kits/street_bounds.h"
#include "game/kits/tap_steered.h"
#include "game/services/event_trace.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& PupetPhunLua::Messages() {
  static const MessageTable table = MessageTable::Of<PupetPhunLua>(
      &Behaviour::Messages(), {{"ShowFire", &PupetPhunLua::ShowFire},
                               {"Hide", &PupetPhunLua::Hide},
                               {"TurnRight", &PupetPhunLua::TurnRight},
                               {"TurnLeft", &PupetPhunLua::TurnLeft}});
  return table;
}

void PupetPhunLua::OnEnable() {
  // The last run's Hide left alpha at 0 and the smoke on; without this reset the puppet would be
  // invisible and ShowFire would refuse.
  SetAlpha(1);
  if (smoke) smoke->SetActive(false);
  StartRoutine("AutoHide", AutoHide(time_));
}

void PupetPhunLua::Update() {
  // Taps are handled first, so the heading read below already includes this frame's turn.
  const std::string side = TapSteered::TapSide(runtime().input());
  if (side == "right") TurnRight();
  if (side == "left") TurnLeft();
  const float d = static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
  Vec3 p = transform().position();
  // At speed 6, facing left with a 0.02 s frame, x changes by -0.12 before KeepOnStreet limits it.
  p.x = KeepOnStreet(runtime(), p.x + d * moveSpeed * Time::deltaTime());
  transform().SetPosition(p);
}

void PupetPhunLua::OnTriggerEnter2D(Collider2D& other) {
  SkillKill{.killer = &gameObject(), .how = "contact", .stopWalking = true}.Apply(
      other.gameObject());
}

void PupetPhunLua::ShowFire() {
  // The run clip asks every pass; a puppet already vanishing stays dark.
  if (smoke && smoke->activeSelf()) return;
  if (fire) fire->SetActive(true);
}

Routine PupetPhunLua::AutoHide(float seconds) {
  co_await WaitForSeconds(seconds);
  Hide();
}

void PupetPhunLua::Hide() {
  // When Hide comes early, the pending timer must not call it a second time.
  StopRoutine("AutoHide");
  // Only the call that finds the smoke off starts its clip; a repeated Hide would otherwise
  // restart it.
  if (smoke && !smoke->activeSelf()) {
    smoke->SetActive(true);
    if (auto* animator = smoke->GetComponent<Animator>()) animator->PlayFromStart("SmokeHide");
  }
  SetAlpha(0);
  if (fire) fire->SetActive(false);
}

void PupetPhunLua::TurnRight() {
  transform().SetEulerAngles({0, 0, 0});
  Turn("right");
}

void PupetPhunLua::TurnLeft() {
  Turn("left");
  transform().SetEulerAngles({0, 180, 0});
}

void PupetPhunLua::Turn(const std::string& side) {
  // The fighter is turned through AttackScript's direction control; without one the puppet turns
  // alone.
  if (AttackScript::Instance && AttackScript::Instance->directionControl) {
    AttackScript::Instance->directionControl->changeDirection(side);
  }
  EventTrace::Emit("puppet_turned", {{"side", side}});
}

void PupetPhunLua::SetAlpha(float alpha) {
  if (auto* look = GetComponent<Renderer>()) look->color = look->color.WithAlpha(alpha);
}

}  // namespace dash::game
