#pragma once

#include "engine/core/behaviour.h"
#include "game/fighter/dilation_compensation.h"

namespace dash {
class Animator;
class GameObject;
}  // namespace dash

namespace dash::game {

class AbstractSkill;
class AttackScript;
class FlickerEffect;
class MoveScript;
class Spawner;
class TimeDilationSkill;

// The time dilation of a slow-time kit: the world runs 1/`rate` as fast while the fighter keeps
// its real-time pace, because every speed and delay of the fighter is compensated by `rate`. The
// countdown object times it; its zero ends it.
class Mediator : public Behaviour {
 public:
  AttackScript* attackScript = nullptr;
  MoveScript* moveScript = nullptr;
  // The kit's fire technique: its return delay is scaled.
  AbstractSkill* fireSkill = nullptr;
  // Its effect object is shown while time is slowed.
  TimeDilationSkill* veylSkill = nullptr;
  FlickerEffect* flickerEffect = nullptr;
  GameObject* fireBall = nullptr;
  // Carries the CounterScript that times the dilation.
  GameObject* counter = nullptr;
  // The miss marker.
  GameObject* miss = nullptr;
  // Time runs 1/rate as fast while the dilation lasts.
  float rate = 2;
  Spawner* spawner = nullptr;

  void Start() override;
  // A scene left during the dilation (a replay, the menu) must not carry the slowed time into
  // the next: the time scale is global.
  void OnDestroy() override;

  // Slows the world and compensates the fighter. Does nothing while already on, so a repeated
  // clip event cannot compensate twice.
  void VeylEffect();
  // Puts everything back; does nothing while off.
  void DisableVeylEffect();
  // Something (the pause's resume) set the time scale back to 1 during the dilation: puts the
  // slowed time back, the compensations unchanged.
  void ResumeWhenVeyl();

  bool IsDilating() const { return dilating_; }

  DASH_MESSAGES()

 private:
  DilationParts Parts();

  bool dilating_ = false;
  // The rate in force, so the end undoes exactly what the start did.
  float appliedRate_ = 1;
};

}  // namespace dash::game
