#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/prefab.h"
#include "engine/view/sprite.h"

namespace dash {
class GameObject;
}

namespace dash::game::art {

// Particle bursts for SpecialEffectsHelper. Each copy plays once when created, on the "Effect"
// sorting layer; its first ParticleSystem has the longest start lifetime, so destroying the copy
// after that lifetime never cuts a burst short. Bursts leave from `height` above the copy's
// origin: figures stand on their origin, so the default puts the burst on the chest.
inline constexpr float kBurstHeight = 1.05f;
Prefab HitBurst1(float height = kBurstHeight);      // slash sparks: blue-white streaks, a flash
Prefab HitBurst2(float height = kBurstHeight);      // impact: red-orange star with embers
Prefab HitBurst3(float height = kBurstHeight);      // shock: a white ring with glints
Prefab KunaiHitBurst(float height = kBurstHeight);  // small steel sparks and a ring

// The miss marker: a "MISS" badge that pops up, rises a little and fades. Its Animator plays
// "Pop" (0.6 s) and calls "Disable" at the end; add MissAnimationScript beside it. Put it as a
// child of the fighter about 2.5 units above its feet: it keeps reading left to right when the
// fighter turns.
Sprite MissBadgeSprite();
std::shared_ptr<const AnimatorController> MissBadgeController();
// Adds the badge's renderer and animator to `obj` (on the "Effect" sorting layer).
void MakeMissBadge(GameObject& obj);

}  // namespace dash::game::art
