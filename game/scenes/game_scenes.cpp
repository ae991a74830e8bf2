#include "game/scenes/game_scenes.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/view/portrait_notice.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/fighter_scene.h"
#include "game/scenes/menu_scene.h"
#include "game/scenes/tutorial_scene.h"

namespace dash::game {

bool IsFighterId(int id) {
  for (const FighterDescription& f : FighterCatalogue()) {
    if (f.id == id) return true;
  }
  return false;
}

int LastFighterId() {
  int last = 0;
  for (const FighterDescription& f : FighterCatalogue()) last = std::max(last, f.id);
  return last;
}

namespace {
int SceneOf(const FighterDescription& f) {
  return f.id == kVariantFighterId && f.variant == 1 ? kSkarnCaldorScene : FighterSceneIndex(f.id);
}
}  // namespace

const FighterDescription* FighterOfScene(int index) {
  for (const FighterDescription& f : FighterCatalogue()) {
    if (SceneOf(f) == index) return &f;
  }
  return nullptr;
}

// The scene table holds the menu, one scene per fighter, then the tutorial and the variant.
bool IsGameScene(int index) { return index >= kMenuScene && index <= LastGameScene(); }
int LastGameScene() {
  return std::max({kTutorialScene, kSkarnCaldorScene, FighterSceneIndex(LastFighterId())});
}

void InstallGameScenes(Runtime& runtime) {
  // The game is made for a screen held sideways; upright it would be a thin strip.
  PortraitNotice::Install(runtime, "Turn your device\nsideways to play");
  runtime.scenes().Set(kMenuScene, "menu", BuildMenuScene);
  runtime.scenes().Set(kTutorialScene, "tutorial", BuildTutorialScene);
  for (const FighterDescription& f : FighterCatalogue()) {
    runtime.scenes().Set(SceneOf(f), f.name, [f](Runtime& rt) { BuildFighterScene(rt, f); });
  }
}

}  // namespace dash::game
