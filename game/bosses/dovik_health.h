#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/enemies/enemy_health.h"

namespace dash {
class GameObject;
}

namespace dash::game {

// The teleporter: its first ordinary blow plays "Teleport" instead of costing health; the clip
// makes it vanish, land `teleportDistance` beyond the fighter facing it, and reappear. Blows after
// that are ordinary; skill kills always kill.
class DovikHealth : public EnemyHealth {
 public:
  bool isTeleport = false;
  GameObject* player = nullptr;
  float teleportDistance = 0;
  EnemyDetectorCollision* detectorControl = nullptr;

  void Start() override;
  // A vanishing cut short by another clip (a stun, a technique's push, an attack) would leave it
  // walking and striking while vanished: out of reach of every strike, and its own blows never
  // land. It appears at once instead.
  // A teleport skipped while the fighter was down (a technique that makes it untouchable marks
  // it so) happens once the fighter is up again: otherwise the Dovik would stay vanished for
  // good and its wave could never end.
  void LateUpdate() override;

  using EnemyHealth::DyingBySkill;
  void Dying(const std::string& direction, float xForce, float yForce) override;
  void Dying(const std::string& direction) override;
  void DyingBySkill() override;

  // Events of the "Teleport" clip, in this order.
  void Dissapear();
  void Teleport();
  void Appear();
  // Switches the detector on 1 s later, if still alive.
  void EnableDetector();

  DASH_MESSAGES()

 private:
  void StartTeleport();
  // Tag and physics layer together, so neither rays nor contacts find a vanished Dovik.
  void SetTagAndLayer(const char* name);
  Routine EnableDetectorLater();
  bool FighterDown() const;

  bool teleportSkipped_ = false;
};

}  // namespace dash::game
