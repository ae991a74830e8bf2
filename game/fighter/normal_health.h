#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/fighter/abstract_action.h"

namespace dash::game {

class AttackScript;
class DirectionControl;
class FlickerEffect;
class HealthBarScript;
class HealthItem;

// An alternative fighter health for scenes whose death is driven by the death clip: at zero it
// swaps the object's two box colliders and leaves the strike and the run's end to the clip (which
// starts GameOver).
class NormalHealth : public AbstractAction {
 public:
  bool canGetHit = true;
  bool isDie = false;
  DirectionControl* directionControl = nullptr;
  AttackScript* attackController = nullptr;
  FlickerEffect* flickerEffect = nullptr;
  float invisibleTime = 0;
  float INVISiBLE_COOLDOWN = 1.5f;
  // Set on the scene object.
  HealthBarScript* healthbar = nullptr;
  // Hidden for the first half second of the scene.
  GameObject* healthBarGroup = nullptr;
  static inline Ref<NormalHealth> Instance;
  HealthItem* healthItem = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void Dying(const std::string& direction, float xForce, float yForce);
  virtual void Dying(const std::string& direction);

  void CollectHealthItem();
  void IncreaseHealth();
  void IncreaseHealth(int num);
  // Started by the death clip.
  void GameOver();

  DASH_MESSAGES()

 private:
  Routine ShowBarGroupLater();
  Routine EndRun();
};

}  // namespace dash::game
