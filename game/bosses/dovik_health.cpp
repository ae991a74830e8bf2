/*
 * Gives an enemy one escape before ordinary blows can kill it. The first Dying call only starts
 * the clip; its Dissapear event sets isTeleport, and from then on Dying passes to EnemyHealth.
 * Teleport moves and turns the body, while Dissapear and Appear switch its tag, layer and
 * detector. LateUpdate watches the tag to finish a vanishing that was interrupted or put off.
 */
#include "game/bosses/dovik_health.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
// A teleporting body coasts to a stop instead of drifting off.
constexpr float kTeleportDrag = 10;
// Depth of a Dovik that has landed beyond the fighter.
constexpr float kLandedZ = -6;
}  // namespace

const MessageTable& DovikHealth::Messages() {
  static const MessageTable table = MessageTable::Of<DovikHealth>(
      &EnemyHealth::Messages(), {{"Teleport", &DovikHealth::Teleport},
                                 {"Dissapear", &DovikHealth::Dissapear},
                                 {"Appear", &DovikHealth::Appear},
                                 {"EnableDetector", &DovikHealth::EnableDetector}});
  return table;
}

void DovikHealth::Start() {
  EnemyHealth::Start();
  player = runtime().FindWithTag("Player");
  detectorControl = GetComponent<EnemyDetectorCollision>();
}

void DovikHealth::LateUpdate() {
  if (!isTeleport || isDie || !animator || !gameObject().CompareTag("Dissapear")) return;
  // A put-off teleport comes before the clip test: it is tried again once the fighter is up, and a
  // successful try clears the flag.
  if (teleportSkipped_) {
    if (!FighterDown()) Teleport();
    return;
  }
  if (animator->IsInState("Teleport") || animator->IsInState("Appear")) return;
  // Takes off the drag of 10 that StartTeleport set, since the interrupted clip no longer needs
  // the body braked.
  if (rig2D) rig2D->set_drag(0);
  Appear();
}

// isTeleport is not set here but in Dissapear, so a blow that comes before that event starts the
// clip again and still does not reach EnemyHealth.
void DovikHealth::StartTeleport() {
  if (animator) animator->Play("Teleport");
  if (rig2D) rig2D->set_drag(kTeleportDrag);
}

void DovikHealth::Dying(const std::string& direction, float xForce, float yForce) {
  // A dead Dovik does not vanish again.
  if (isDie) return;
  if (!isTeleport) {
    StartTeleport();
    return;
  }
  EnemyHealth::Dying(direction, xForce, yForce);
}

void DovikHealth::Dying(const std::string& direction) {
  if (isDie) return;
  if (!isTeleport) {
    StartTeleport();
    return;
  }
  if (rig2D) rig2D->set_drag(0);
  EnemyHealth::Dying(direction);
}

void DovikHealth::DyingBySkill() {
  if (rig2D) rig2D->set_drag(0);
  EnemyHealth::DyingBySkill();
}

void DovikHealth::Dissapear() {
  if (detectorCollision) detectorCollision->set_enabled(false);
  // From here on blows are ordinary, and DovikAutoDestroy may count an exit from the screen as a
  // kill.
  isTeleport = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
  SetTagAndLayer("Dissapear");
  if (enemyMove) enemyMove->set_enabled(false);
}

bool DovikHealth::FighterDown() const {
  auto* fighter = player ? player->GetComponent<Health>() : nullptr;
  // A missing player or Health counts as not down, so neither puts a teleport off.
  return fighter && fighter->isDie;
}

void DovikHealth::Teleport() {
  if (!player) return;
  // Renewed on each try. When the fighter is down, the tag stays "Dissapear", which is what
  // LateUpdate looks for.
  teleportSkipped_ = FighterDown();
  if (teleportSkipped_) return;
  const float fighterX = player->transform().position().x;
  const float y = transform().position().y;
  const bool standsRight = !directionControl || directionControl->currentDirection == "right";
  // With the fighter at x 5 and a distance of 3, direction "right" lands at 2 and becomes "left";
  // any other lands at 8 and becomes "right". Without a DirectionControl it counts as "right".
  transform().SetPosition(
      {standsRight ? fighterX - teleportDistance : fighterX + teleportDistance, y, kLandedZ});
  if (animator) animator->Play("Appear");
  if (directionControl) directionControl->changeDirection(standsRight ? "left" : "right");
  if (detectorControl) detectorControl->ChangeRayDirection();
}

void DovikHealth::Appear() {
  SetTagAndLayer("Enemy");
  if (detectorCollision) detectorCollision->set_enabled(true);
}

void DovikHealth::EnableDetector() { StartRoutine("EnableDetector", EnableDetectorLater()); }

Routine DovikHealth::EnableDetectorLater() {
  co_await WaitForSeconds(1);
  // Tested after the wait, because the Dovik may die during that second.
  if (!isDie && detectorCollision) detectorCollision->set_enabled(true);
}

void DovikHealth::SetTagAndLayer(const char* name) {
  gameObject().set_tag(name);
  // An unknown layer name gives a negative number; the tag still changes and the old layer stays.
  if (int layer = runtime().layers().NameToLayer(name); layer >= 0) gameObject().set_layer(layer);
}

}  // namespace dash::game
