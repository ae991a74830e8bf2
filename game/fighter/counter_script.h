#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class GameObject;
class Text;
}  // namespace dash

namespace dash::game {

class TimeDilationSkill;

// The on-screen countdown of a timed technique state. Shown, it counts once at once and then
// every `speed` seconds of scaled time; at 0 it hides itself and ends the state it times.
class CounterScript : public Behaviour {
 public:
  // The number shown.
  Text* time = nullptr;
  // Seconds to count.
  int duration = 0;
  int currentTime = 0;
  // The speed stance this countdown ends (its "SetNormalSpeed" is called on that component
  // alone), or empty. Held as references that empty themselves, because the countdown's hide
  // hook also runs while a scene is torn down, when the technique may already be gone.
  Ref<Behaviour> fennickSkill;
  // The slow-time technique this countdown ends, or empty.
  Ref<TimeDilationSkill> veylSkill;
  // Shown while counting, or null.
  GameObject* effect = nullptr;
  // Seconds between two counts.
  float speed = 1;
  // Hidden when the count ends, or null.
  GameObject* redBackground = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void CountTime();

  DASH_MESSAGES()

 private:
  void ShowNumber();
  void ShowText(bool on);
};

}  // namespace dash::game
