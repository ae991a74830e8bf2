#pragma once

namespace dash {
struct AnimatorController;
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

class VeylSkill;

// Pieces the slow-time kits share.

// The slow-time technique's clip, "Veyl": the seal and its sound, the dilation, the fighter freed.
void AddVeylState(AnimatorController& c);

// The violet aura round the fighter while his world is slowed: a hidden child of the fighter.
GameObject& SlowTimeAura(Runtime& rt, GameObject& fighter, const char* name);

// The violet tint over the street and the countdown under the score of `veyl`, both hidden until
// its clip shows them; the countdown counts from `countFrom`. Returns the countdown object, for
// the fighter's mediator.
GameObject& SlowTimeCountdown(Runtime& rt, Transform& root, VeylSkill& veyl, int countFrom);

}  // namespace dash::game
