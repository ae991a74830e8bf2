#pragma once

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// A technique's hold on a live enemy (tag "Enemy" with the enemy contract): Stun() on it, every
// time it is asked, so an enemy stays held while it stands in the hold. The first hold of an enemy
// is traced as `technique_stun` with the holder's name. True when `target` was a live enemy.
bool SkillStun(GameObject& target, const GameObject& holder);

}  // namespace dash::game
