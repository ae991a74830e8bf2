#pragma once

#include "engine/view/sprite.h"
#include "game/art/sketch_art.h"

namespace dash::game::art {

// The pictures of the shadow binding.
// The shadow pool: a dark violet pool 1 unit long on the street line (stretched along x as it
// grows), with crawling tendrils at its far end. State "Shadow" (loops).
Sketch ShadowPoolSketch();
// A shadow spike: black thorns bursting up out of the ground, rimmed in violet, about 1.7 tall,
// then held up. State "Spike" (0.42 s, once).
Sketch ShadowSpikeSketch();
// The shadow kunai: "Fly" (a dark kunai trailing violet, point down and forward), "OnGround" (stuck
// in the street, pulsing a ring of binding marks) and "Explosion" (0.5 s: a dark burst two units
// wide).
Sketch ShadowKunaiSketch();

Sprite ShadowBindingIcon();
Sprite ShadowKunaiIcon();

}  // namespace dash::game::art
