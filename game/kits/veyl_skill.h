#pragma once

#include <string_view>

#include "game/skills/time_dilation_skill.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class Mediator;
class ThrowScript;

// The slow-time technique: its clip plays the sound, tints the screen and starts the fighter's
// time dilation (the clip's "VeylEffect" event reaches the mediator on the fighter object);
// the countdown ends the dilation. Taps are refused until then.
class VeylSkill : public TimeDilationSkill {
 public:
  // The red screen tint, or null.
  GameObject* redBackground = nullptr;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  Mediator* mediator = nullptr;
  // The kit variant of the mediator (a fighter named "Rovane"); reached by its operation names.
  Behaviour* rovaneMediator = nullptr;
  // Shown during the dilation.
  GameObject* veylEffect = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;
  bool isRovane = false;
  // From the accepted start until the countdown is hidden.
  bool isUsingVeyl = false;

  void Start() override;

  bool UseSkill() override;
  void StartUseVeyl();
  void FinishVeyl();
  // A boss cut the clip. Before the dilation began the technique is freed at once; once it is on
  // the countdown keeps ending it, with the slowed time kept and the button frozen until then.
  void FinishSkillAttack2SideWhenMissBoss() override;

  // Calls a mediator operation ("VeylEffect", "DisableVeylEffect", "ResumeWhenVeyl") on the
  // fighter's mediator: the kit variant when `isRovane`, the plain one otherwise. False when the
  // fighter has none.
  bool CallMediator(std::string_view operation);
  // Whether the time dilation of this technique is on now.
  bool IsDilationOn() const;

  GameObject* DilationEffect() const override { return veylEffect; }
  void CountdownHidden() override { isUsingVeyl = false; }
  void CountdownEnded() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "VeylSkill"; }
};

}  // namespace dash::game
