/*
 * Walks an enemy toward the fighter and stops the clock when its ray finds the Player tag.
 * AskForTap clears isRunning, and the controller's AcceptTap sets it again and restores the time
 * scale, so the walk resumes. Deaths go through DieWithForce, and removal advances the tutorial.
 */
#include "game/tutorial/enemy_in_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/tutorial/tutorial_controler.h"

namespace dash::game {

namespace {
// Every layer, "Ignore Raycast" included: the fighter must be seen whatever layer it is on.
constexpr uint32_t kAllLayers = ~0u;
}  // namespace

const MessageTable& EnemyInTutorial::Messages() {
  static const MessageTable table = MessageTable::Of<EnemyInTutorial>(
      &AbstractEnemy::Messages(), {{"RemoveAfterTime", &EnemyInTutorial::RemoveAfterTime},
                                   {"FinishAttack", &EnemyInTutorial::FinishAttack}});
  return table;
}

void EnemyInTutorial::Awake() {
  AbstractEnemy::Awake();
  // A later enemy overwrites this, so AcceptTap resumes the one that woke last.
  instance = this;
}

void EnemyInTutorial::Update() {
  if (!isRunning) return;
  hits =
      Physics2D::RaycastAll(transform().position().xy(), GetRayDirection(), stopRange, kAllLayers);
  // Without this flag the resumed walk would freeze again at once, since the fighter is still
  // within stopRange.
  if (!hasStop) {
    for (const RaycastHit2D& hit : hits) {
      if (hit.collider && hit.collider->CompareTag("Player")) {
        AskForTap();
        break;
      }
    }
  }
  // Frozen at time scale 0, so nothing moves while the tap is awaited.
  if (!isDie) transform().Translate({-moveSpeed * Time::deltaTime(), 0, 0});
}

void EnemyInTutorial::AskForTap() {
  Time::SetTimeScale(0);
  if (TutorialControler::instance) {
    TutorialControler::instance->ShowTouchHand();
    TutorialControler::instance->canClick = true;
  }
  isRunning = false;
  hasStop = true;
}

// Dying is virtual, so in a subclass that counts blows a stun counts as one blow too.
void EnemyInTutorial::Stun() { Dying(); }

void EnemyInTutorial::Dying() { DyingBySkill(); }

void EnemyInTutorial::DyingBySkill() { DieWithForce(220, 300); }

void EnemyInTutorial::DyingBySkill(float xForce, float yForce) { DieWithForce(xForce, yForce); }

void EnemyInTutorial::DieWithForce(float xForce, float yForce) {
  // Further blows during the dying clip stop here, so the push is applied once.
  if (isDie) return;
  isDie = true;
  gameObject().set_tag("Dissapear");
  if (animator) animator->Play("Dying");
  if (rig2D) rig2D->AddForce({IsFacingRight() ? -xForce : xForce, yForce});
}

void EnemyInTutorial::RemoveAfterTime(float time) {
  if (TutorialControler::instance) TutorialControler::instance->NextState();
  AbstractEnemy::RemoveAfterTime(time);
}

void EnemyInTutorial::FinishAttack() {}

}  // namespace dash::game
