#pragma once

namespace dash {
class Runtime;
class GameObject;
class Transform;
}  // namespace dash

#include <string>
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
// The boss encounter's arrow row of `numArrow` slots with its timer bar above it, in the upper
// middle of the screen where the eye already is; hidden between encounters by its always-active
// holder (named "MoveListHolder"). A won sequence plays `finishingState` on the fighter.
void BuildBossPanel(Runtime& rt, Transform& root, const std::string& finishingState, int numArrow);

GameInterface BuildGameInterface(Runtime& rt, GameManagerTest& run, const KitParts& kit,
                                 const FighterDescription& description, GameObject& fighter);

}  // namespace dash::game
