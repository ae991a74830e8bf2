#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Image;
}  // namespace dash

namespace dash::game {

// One of the two on-screen kunai buttons: starts a throw to its side and then cools down, its
// fill image showing the time left. Each button keeps its own countdown.
class KunaiButton : public Behaviour {
 public:
  float coolTimeMax = 2;
  // Seconds left; the button is ready once this has gone below 0.
  float coolTime = 0;
  Image* foreGround = nullptr;
  bool isActive = true;

  void Start() override;
  void Update() override;

  // Virtual: a kit's kunai button may spend the tap on something other than a throw.
  virtual void ThrowLeft();
  virtual void ThrowRight();
  bool CanUseKunai() const;
  // False greys the button out (fill full) and halts its countdown; true lets it run again.
  void SetCooldownAcive(bool ck);

  DASH_MESSAGES()

 private:
  template <class Throw>
  void TryThrow(Throw startThrow);
};

}  // namespace dash::game
