#pragma once

#include <vector>

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class AbstractSkill;
class AttackScript;
class FlickerEffect;
class MoveScript;
class Spawner;
class TimeDilationSkill;

// What a time dilation changes, shared by the mediators: the world's time scale and, to keep the
// fighter at his real-time pace, every speed and delay of his. Each mediator says what it holds
// and how much faster and farther its fighter dashes.
struct DilationParts {
  GameObject* fighter = nullptr;
  AttackScript* attackScript = nullptr;
  MoveScript* moveScript = nullptr;
  // Techniques whose return delay is scaled.
  std::vector<AbstractSkill*> delayedSkills;
  TimeDilationSkill* veylSkill = nullptr;
  FlickerEffect* flickerEffect = nullptr;
  // Objects whose animations keep their real-time pace.
  std::vector<GameObject*> animated;
  GameObject* counter = nullptr;
  GameObject* miss = nullptr;
  Spawner* spawner = nullptr;
  // The dash's speed is multiplied by rate × this, its length by dashLength.
  float dashSpeed = 1;
  float dashLength = 1;
};

// Slows the world to 1/`rate` and compensates; shows the countdown and the technique's effect.
void BeginDilation(const DilationParts& parts, float rate);
// Undoes exactly what BeginDilation did with the same rate; the flicker goes back to its defaults.
void EndDilation(const DilationParts& parts, float rate);

}  // namespace dash::game
