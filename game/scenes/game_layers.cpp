/*
 * Names three physics layers in the runtime, then switches off collision for chosen pairs of them,
 * leaving every other pair as it was.
 */
#include "game/scenes/game_layers.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

void SetUpGameLayers(Runtime& runtime) {
  LayerNames& names = runtime.layers();
  names.Set(GameLayers::kPlayer, "Player");
  names.Set(GameLayers::kEnemy, "Enemy");
  names.Set(GameLayers::kDissapear, "Dissapear");
  PhysicsSystem& physics = runtime.System<PhysicsSystem>();
  physics.SetLayersCollide(GameLayers::kEnemy, GameLayers::kEnemy, false);
  physics.SetLayersCollide(GameLayers::kEnemy, GameLayers::kPlayer, false);
  // The list holds kDissapear itself, so two dying bodies also pass through each other; a layer
  // left out keeps its present setting.
  for (int other : {GameLayers::kPlayer, GameLayers::kEnemy, GameLayers::kDissapear}) {
    physics.SetLayersCollide(GameLayers::kDissapear, other, false);
  }
}

}  // namespace dash::game
