#include "game/scenes/game_scenes.h"

#include "engine/core/runtime.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/fighter_scene.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/tutorial_scene.h"

namespace dash::game {

void InstallGameScenes(Runtime& runtime) {
  runtime.scenes().Set(kMenuScene, "menu", BuildMenuScene);
  runtime.scenes().Set(kTutorialScene, "tutorial", BuildTutorialScene);
  for (const FighterDescription& f : FighterCatalogue()) {
    int index = f.id == kVariantFighterId && f.variant == 1 ? kSkarnCaldorScene
                                                             : FighterSceneIndex(f.id);
    runtime.scenes().Set(index, f.name, [f](Runtime& rt) { BuildFighterScene(rt, f); });
  }
}

}  // namespace dash::game
