#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/rotation.h"
#include "engine/core/vec.h"

namespace dash::game {

// The scene's maker of hit bursts and of the rising reward icons. Bursts are drawn in front of
// everything and remove themselves when their particles are done.
class SpecialEffectsHelper : public Behaviour {
 public:
  static inline Ref<SpecialEffectsHelper> Instance;
  Prefab hitEffect1;
  Prefab enemyGetHitEffect2;
  Prefab hitEffect3;
  Prefab kunaiHitEffet;
  Prefab coin;
  Prefab kunai;
  Prefab life;
  Prefab mana;

  void Awake() override;

  // A copy of a burst template at (x, y, -3), on the "Effect" sorting layer, removed after its
  // start lifetime. Null when the template is empty.
  GameObject* instantiate(const Prefab& effect, Vec3 position, Rotation rotation);
  void HitEffect1(Vec3 position, Rotation rotation);
  void HitEffect2(Vec3 position, Rotation rotation);
  void HitEffect3(Vec3 position, Rotation rotation);
  void KunaiHitEffect(Vec3 position, Rotation rotation);
  // One of bursts 1 to 3 at the enemy; the kunai burst is never drawn.
  void GenRandomEffect(GameObject& enemy);
  void GenRandomEffect(GameObject* enemy);
  // Burst `type` (1 to 4) at the enemy; any other type makes nothing.
  void GenEffect(int type, GameObject& enemy);
  void GenEffect(int type, GameObject* enemy);

  // Reward icons stand on the ground line (y 0.4) below the body, unrotated.
  void GenCoin(Vec3 position, int coinValue);
  void GenKunai(Vec3 position, int coinValue);
  void GenLife(Vec3 position, int coinValue);
  void GenMana(Vec3 position);

  // The seconds a burst copy lives: its particle system's start lifetime.
  static float StartLifetimeOf(GameObject& effect);

 private:
  GameObject* GenDrop(const Prefab& icon, Vec3 position);
};

}  // namespace dash::game
