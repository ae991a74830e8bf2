#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace dash {
class Image;
}  // namespace dash

namespace dash::game {

// A technique button: one cooldown, shown by an overlay whose fill shrinks from full to clear.
// A tap on a ready button asks the fighter's casting component to start the technique; when it
// accepts, the button goes back on cooldown. While the technique runs the casting component
// freezes the button (overlay full, no countdown); it counts down once the technique ends.
// The five direction buttons differ only in the technique they start, so all of it lives here.
class AbstractButtonSkill : public Behaviour {
 public:
  // Seconds left; ready at 0 or below.
  float coolTime = 0;
  float coolTimeMax = 2;
  Image* foreGround = nullptr;
  // False while the technique is being performed: the countdown is frozen.
  bool isActive = true;

  // Every run starts with the technique cooling.
  void Start() override;
  void Update() override;

  // Clears the overlay (the mana item makes the button ready with it).
  virtual void Refresh();
  // The tap: starts the technique when ready, or sounds the refusal while cooling.
  virtual void UseSkill();
  bool CanUseSkill() const { return coolTime <= 0; }
  // Whether a tap now acts: a cast for a ready button; a kit's button may act while cooling too.
  virtual bool TakesTap() const { return CanUseSkill(); }
  // Puts a button that has counted down (strictly below 0) back on its full cooldown.
  virtual bool Fire();
  bool IsUsedSkill() { return Fire(); }
  // False freezes the countdown with a full overlay; true lets it run again.
  virtual void SetCooldownAcive(bool ck);

  DASH_MESSAGES()

 protected:
  // Asks the casting component to start this button's technique; true when it started.
  virtual bool StartTechnique() = 0;
  // The technique slot ("skill1", "skill2", "two_side") and side ("left", "right", "both") that
  // the event trace names, the same words the casting components use.
  virtual std::string SlotName() const = 0;
  virtual std::string SideName() const = 0;
};

}  // namespace dash::game
