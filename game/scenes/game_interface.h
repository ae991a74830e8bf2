#pragma once

namespace dash {
class Runtime;
class GameObject;
}  // namespace dash

#include <vector>

namespace dash::game {

class GameManagerTest;
struct FighterDescription;
struct KitParts;

// The fighter's state that finishes a won boss sequence, in every fighter scene.
inline constexpr const char* kFinishingState = "BossFinish";

// What the fighter scene needs to know of its interface.
struct GameInterface {
  GameObject* root = nullptr;
  GameObject* controlPanel = nullptr;  // the bottom fifth: technique, kunai and item buttons
  std::vector<GameObject*> techniqueButtons;
};

// The in-run interface: score, coins, kunai, health bar, pause control and panel, and the
// game-over group (continue offer, then the game-over panel with the double-coins offer), and the
// control panel with the kit's technique buttons. Wires every control to the run manager `run`,
// which it also fills with its texts and groups.
GameInterface BuildGameInterface(Runtime& rt, GameManagerTest& run, const KitParts& kit,
                                 const FighterDescription& fighter);

}  // namespace dash::game
