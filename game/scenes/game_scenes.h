#pragma once

#include "game/data/fighter_roster.h"
#include "game/scenes/fighter_description.h"

namespace dash {
class Runtime;
}

namespace dash::game {

// Scene 0 is the main menu; fighter `id` plays in scene id + 1 (id 33's first variant included);
// the tutorial and id 33's second variant come after the roster.
inline constexpr int kMenuScene = 0;
inline constexpr int kTutorialScene = 40;
inline constexpr int kSkarnCaldorScene = 41;
inline int FighterSceneIndex(int fighterId) { return fighterId + 1; }

// Whether fighter `id` has a scene of its own, and the highest id that does (ids start at 0).
bool IsFighterId(int id);
int LastFighterId();
// Whether `index` is one of the game's scenes, and the highest index (they start at 0).
bool IsGameScene(int index);
int LastGameScene();

// The fighter that plays in scene `index`; null for the menu, the tutorial and any other scene.
const FighterDescription* FighterOfScene(int index);

// Registers every scene of the game in the runtime's scene table.
void InstallGameScenes(Runtime& runtime);

}  // namespace dash::game
