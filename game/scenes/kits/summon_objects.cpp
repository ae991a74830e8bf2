/*
 * Makes recipes for projectiles that summoning techniques release. Each function returns a named
 * prefab whose callback later equips an empty object with a body, clips, a picture and the script
 * that moves it. The settings are captured by value because the callback runs after the function
 * has returned.
 */
#include "game/scenes/kits/summon_objects.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/kits/bomb_beast_object.h"
#include "game/kits/great_vortel_object.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {

Prefab SummonRunner(const char* name, art::ProjectileLook look) {
  return {name, [look](GameObject& o) {
            MakeTechniqueBody(o, {0.9f, 1.8f});
            // Its feet are at the origin.
            o.GetComponent<BoxCollider2D>()->offset = {0, 0.9f};
            AnimatorController c;
            art::AddSummonProjectileStates(c);
            // Holds the runner in place until its appearing clip is over.
            EventAtEnd(c, "Appear", "EnableMove");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SummonProjectileArt>(look);
            o.AddComponent<BombBeastObject>();
          }};
}

Prefab VortelBall(const char* name, float speed) {
  return {name, [speed](GameObject& o) {
            MakeTechniqueBody(o, {0.9f, 0.9f});
            AnimatorController c;
            art::AddSummonProjectileStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SummonProjectileArt>(art::ProjectileLook::kVortel);
            o.AddComponent<GreatVortelObject>().moveSpeed = speed;
          }};
}

}  // namespace dash::game
