#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// The bird escape: "Defend" throws the fighter back out of the enemies' sight (tagged "Dissapear"),
// then he flies on as a flight of birds (`birdEffect`) at `speedMove` along his facing, his body
// out of physics, and lands ("Appear", tagged "Player" again). His health starts it on a blow; the
// Space key starts it too.
class RovaneCloneScript : public Behaviour {
 public:
  GameObject* birdEffect = nullptr;
  Transform* birdEffectTransform = nullptr;
  float xForce = -250;
  float yForce = 120;
  float speedMove = 7;
  bool isFlying = false;

  void Update() override;

  void PullBack();
  void StartDefend();
  void StartFly();
  void FinishFly();

  DASH_MESSAGES()

 private:
  // Out of the enemies' sight and thrown back from the way it faces.
  void Push();
};

}  // namespace dash::game
