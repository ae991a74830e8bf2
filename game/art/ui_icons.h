#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// Interface symbols, light on transparent, about 1 unit across and centred; an Image fits them
// into its rectangle. Put them on a UiStyle button face or a panel.
Sprite PauseIcon();
Sprite PlayIcon();
Sprite HomeIcon();
Sprite ReplayIcon();
Sprite LivesIcon();  // a heart with a plus: continues
Sprite VideoIcon();  // a film frame with a play mark: rewarded videos
Sprite StarIcon();
Sprite LockIcon();
Sprite ShopIcon();
Sprite GearIcon();           // settings
Sprite FollowIcon();         // a figure with a plus: follow the game's page
Sprite HealthUpgradeIcon();  // a heart with an upward arrow: a higher health level
// The how-to-play picture of a strike: a landscape screen split down the middle, a tap on each
// half with an arrow out to its side; about 1.6 by 1 units.
Sprite TapHalvesPicture();
Sprite SoundIcon(bool on);
Sprite MusicIcon(bool on);
// Boss sequence slots: an arrow to a side ("left" or "right"), and the marks for a right and a
// wrong tap.
Sprite ArrowIcon(bool pointsRight);
Sprite CorrectIcon();
Sprite WrongIcon();

}  // namespace dash::game::art
