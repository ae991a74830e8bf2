#pragma once

#include "game/sound/sound_clip_set.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game::wood {

// What the wood and summoning techniques share.

// Moves `object` to the anchor's position and rotation and shows it (its clip starts over).
void ShowAt(GameObject* object, const Transform* point);
// Puts a summoned object away before its clip ends.
void Hide(GameObject* object);
// One point of health back, up to the maximum, traced.
void GainHealth();
// One of the sound manager's clips at normal play, when sound is on.
void Play(SoundClipSet::Clip SoundClipSet::* clip);

}  // namespace dash::game::wood
