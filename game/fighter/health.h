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

// The fighter's health: each enemy blow costs a point of the bar and leaves the fighter
// unhittable for a moment; the last one throws it back, plays the death state (`nameState`) and
// ends the run a second later.
class Health : public AbstractAction {
 public:
  bool canGetHit = true;
  bool isDie = false;
  DirectionControl* directionControl = nullptr;
  AttackScript* attackController = nullptr;
  FlickerEffect* flickerEffect = nullptr;
  // Seconds left unhittable; counts down in scaled time.
  float invisibleTime = 0;
  float INVISiBLE_COOLDOWN = 1.5f;
  HealthBarScript* healthbar = nullptr;
  static inline Ref<Health> Instance;
  HealthItem* healthItem = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  // A blow from `direction` (the side the attacker stands on) with the given death push.
  virtual void Dying(const std::string& direction, float xForce, float yForce);
  virtual void Dying(const std::string& direction);
  // A blow from wherever the fighter faces; the fighter does not turn.
  virtual void Dying();

  void CollectHealthItem();
  void IncreaseHealth();
  // Heals one point whatever `num` says.
  void IncreaseHealth(int num);

  DASH_MESSAGES()

 protected:
  static constexpr float kDeathPushX = 200;
  static constexpr float kDeathPushY = 100;

  // The shared blow; `turn` is false for the facing-side form.
  void TakeBlow(const std::string& direction, float xForce, float yForce, bool turn);
  Routine GameOver();
};

}  // namespace dash::game
