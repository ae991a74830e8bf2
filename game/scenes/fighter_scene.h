#pragma once

namespace dash {
class Runtime;
class Transform;
}

namespace dash::game {

struct FighterDescription;

// Builds a fighter's game scene: the persistent objects, the street (ground, wrap-around points,
// endless background), the fighter, the camera, the spawner with every enemy template, the
// effects helper, the run manager and the in-run interface. Every fighter scene comes from here.
void BuildFighterScene(Runtime& rt, const FighterDescription& fighter);

// The street's endless background, following `fighter`: shared by every scene set in the street.
void BuildEndlessBackground(Runtime& rt, Transform& fighter);

}  // namespace dash::game
