#pragma once

#include <functional>

namespace dash {
class GameObject;
class Runtime;
class Transform;
}

namespace dash::game {

struct FighterDescription;
struct KitParts;

// The stage of every scene the fighter plays in: the persistent objects, the fighter with `kit`,
// the camera, the street (ground, wrap-around points, endless background), the effects helper and
// the enemies: the spawner with every enemy template, unless `enemies` builds the scene's own.
// Returns the fighter.
GameObject& BuildFighterStage(Runtime& rt, const FighterDescription& fighter, const KitParts& kit,
                              const std::function<void(Runtime&)>& enemies = {});

// Builds a fighter's game scene: its stage, the run manager and the in-run interface. Every fighter
// scene comes from here.
void BuildFighterScene(Runtime& rt, const FighterDescription& fighter);

// The street's endless background, following `fighter`: shared by every scene set in the street.
void BuildEndlessBackground(Runtime& rt, Transform& fighter);

}  // namespace dash::game
