#pragma once

#include "engine/view/sprite.h"
#include "game/art/sketch_art.h"

namespace dash::game::art {

// The pictures of the puppet techniques.
// The puppet: a wooden fighting doll, jointed limbs and a lacquered mask, running on its own
// (about 1.7 tall, feet at the origin). State "PupetRun" (loops).
Sketch PuppetSketch();
// Its fire spray: a cone of flame blown forward from the mask, about 1.6 long. "FireSpray" (loops).
Sketch PuppetFireSketch();
// The smoke it vanishes in: "SmokeHide" (0.5 s).
Sketch PuppetSmokeSketch();
// The flying bomb: "Fly" (a round bomb with a sputtering fuse, loops) and "Explosion" (0.45 s, a
// fire burst reaching 2.5 units ahead).
Sketch PuppetBombSketch();

Sprite PuppetIcon();

}  // namespace dash::game::art
