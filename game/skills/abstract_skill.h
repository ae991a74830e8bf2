#pragma once

#include <string>

#include "game/fighter/abstract_action.h"

namespace dash::game {

class AbstractButtonSkill;

// What the three casting bases (Skill1, Skill2, SkillTwoSide) share: the start checks of the
// one-technique rule, the start and finish bookkeeping, the boss interruption of a cast that
// is still running, and the hand-seal sound. A technique is driven by its animation state
// (`nameState`): starting it plays the state, and the clip calls the technique's operations and
// finally its finish.
class AbstractSkill : public AbstractAction {
 public:
  // How long after the technique ends the fighter returns to idle.
  float delayToReturnIdle = 0;

  // The `miss` clip, when sound is on.
  void MakeHandSealSound();
  // Between an accepted start and the finish (or the boss interruption).
  bool IsCasting() const { return isCasting_; }

  DASH_MESSAGES()

 protected:
  struct StartRules {
    bool refuseOwnState = true;   // refuse while `nameState` still plays
    bool refuseDieState = false;  // refuse while the fighter's "Die" state plays
  };
  // The refusals every start shares: dashing, dead, (own state), a technique in progress. A
  // refusal is traced with its reason and changes nothing.
  bool CanStart(const StartRules& rules, const std::string& side);
  // The start of a technique cast to a side: the shared refusals, then both buttons of the pair
  // frozen, the twin of the tapped one put on its full cooldown, the fighter turned, the cast
  // begun.
  bool StartToward(const std::string& side, const StartRules& rules, AbstractButtonSkill* left,
                   AbstractButtonSkill* right);
  // Claims the one-technique lock, keeps the strike and the throw off, plays `nameState` from
  // its start.
  void BeginCast(const std::string& side);
  // The ordinary finish: strike and throw allowed again, the lock released through the strike's
  // auto-return (idle after `delayToReturnIdle`), the death flag cleared for a living fighter.
  void FinishCast();
  // The boss arrived while this cast was running: its routines stop, the fighter may strike and
  // throw again and stands idle. Returns whether a cast was running. A slow motion the cut clip
  // began stays on until the moment the clip would have ended.
  bool CancelCast();
  // "skill1", "skill2" or "two_side", for the event trace.
  virtual std::string SlotName() const = 0;
  // What the trace calls the technique: its start state unless the technique says otherwise.
  virtual std::string TechniqueName() const { return nameState; }

 private:
  Routine RestoreTimeScaleAfter(float seconds);

  bool isCasting_ = false;
  // The side the running cast was started toward, for the trace of its end.
  std::string castSide_;
};

}  // namespace dash::game
