#pragma once

#include "engine/core/behaviour.h"
#include "game/fighter/dilation_compensation.h"

namespace dash::game {

class AttackScript;
class FlickerEffect;
class MoveScript;
class RovaneFireBall;
class Spawner;
class UmbrixSkill;
class VeylSkill;

// Rovane's eye technique: the world runs 1/`rate` as fast while he acts faster than ever, his
// dash twice as fast in real time and twice as long; his fire field's and fire ball's delays and
// the fire objects' animations keep his pace too. The countdown object times it.
class RovaneMediator : public Behaviour {
 public:
  AttackScript* attackScript = nullptr;
  MoveScript* moveScript = nullptr;
  RovaneFireBall* fireSkill = nullptr;
  VeylSkill* veylSkill = nullptr;
  UmbrixSkill* umbrixSkill = nullptr;
  FlickerEffect* flickerEffect = nullptr;
  Spawner* spawner = nullptr;
  GameObject* fireBall = nullptr;
  GameObject* mivroFire = nullptr;
  GameObject* counter = nullptr;
  GameObject* miss = nullptr;
  float rate = 2;

  void Start() override;
  // A scene left during the dilation must not carry the slowed time into the next.
  void OnDestroy() override;

  // Does nothing while already on, so a repeated clip event cannot compensate twice.
  void VeylEffect();
  void DisableVeylEffect();
  // The pause's resume set the time back to 1 during the dilation: slowed again, compensated once.
  void ResumeWhenVeyl();

  bool IsDilating() const { return dilating_; }

  DASH_MESSAGES()

 private:
  DilationParts Parts();

  bool dilating_ = false;
  float appliedRate_ = 1;
};

}  // namespace dash::game
