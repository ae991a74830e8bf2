#pragma once

#include "engine/view/sprite.h"

namespace dash::game::art {

// World pictures of the pickups (about 0.6 units across, centred on the origin) and the thrown
// kunai (0.9 units long, pointing +x, centred). They also fit interface images.
Sprite CoinIcon();
Sprite KunaiIcon();
Sprite HeartIcon();
Sprite ManaPotionIcon();
Sprite ThrownKunai();

}  // namespace dash::game::art
