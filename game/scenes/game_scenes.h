#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// Scene 0 is the main menu; fighter `id` plays in scene id + 1.
inline constexpr int kMenuScene = 0;
inline int FighterSceneIndex(int fighterId) { return fighterId + 1; }

// Registers every scene of the game in the runtime's scene table.
void InstallGameScenes(Runtime& runtime);

}  // namespace dash::game
