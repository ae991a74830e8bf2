#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// How a technique object kills, shared by the projectiles and the beam: only a live enemy
// (tag "Enemy") that carries the enemy contract counts; it dies by skill, a sound plays and a
// burst is made on it. The kill is traced as `technique_kill` with the killer's name and `how`.
struct SkillKill {
  enum class Sound { RandomHit, Bomb, Kunai, None };
  // The burst made on the enemy: one of the three hit bursts at random, or a given one.
  enum class Burst { Random, Hit1, Hit2, KunaiHit };

  const GameObject* killer = nullptr;
  const char* how = "ray";
  Sound sound = Sound::RandomHit;
  Burst burst = Burst::Random;
  // Throws the enemy back from the way it faces with this force instead of its usual fall.
  std::optional<Vec2> force = std::nullopt;
  // The beam stops an assembled enemy's walk before it dies.
  bool stopWalking = false;

  // True when `target` was a live enemy and received the kill.
  bool Apply(GameObject& target) const;
  // Casts the kill ray (every hit, in distance order) into `hits` and applies the kill to each.
  // Returns how many enemies it killed.
  int AlongRay(Vec2 origin, Vec2 direction, float length, std::vector<RaycastHit2D>& hits) const;
};

}  // namespace dash::game
