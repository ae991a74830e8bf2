#pragma once

#include "game/kits/released_object.h"
#include "game/skills/skill1.h"

namespace dash::game {

// A first technique that releases a water dragon from the fighter's hands toward the side he
// faces; the dragon kills every enemy it swims through. The sword techniques are the same cast
// with another object and their own pauses.
class WaterDragonSkill : public Skill1, public ReleaseCast {
 public:
  void Start() override;

  // The water sound, then the release.
  virtual void GenDragon();
  // The `handSealSound` clip.
  void MakeHandSealSound();

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "WaterDragonSkill"; }
  // A copy of `waterDragon` at its point, turned as the fighter is and told his side.
  void Release();
};

}  // namespace dash::game
