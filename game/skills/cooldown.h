#pragma once

namespace dash {
class Image;
}  // namespace dash

namespace dash::game {

// One countdown step of a cooling button, shared by the technique and kunai buttons: runs only
// while active and not yet below 0, in scaled time (slow motion slows it too), and redraws the
// overlay as the share of the cooldown left. It counts on through 0, so a countdown that lands
// exactly on 0 still ends below it, where "fired" tests look.
void StepCooldown(float& coolTime, float coolTimeMax, bool isActive, Image* overlay);

// Sets the overlay's fill, clamped to 0..1; a missing overlay is skipped.
void ShowCooldownFill(Image* overlay, float amount);

}  // namespace dash::game
