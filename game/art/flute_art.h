#pragma once

#include "engine/view/sprite.h"
#include "game/art/sketch_art.h"

namespace dash::game::art {

// The pictures of the flute and the rising hands.
// A flying note of the melody, glowing, with a wavering trail: four looks "Note0".."Note3" (a
// quaver, two joined quavers, a crotchet, a treble clef), each looping.
Sketch SoundNoteSketch();
// A devil hand bursting up out of the street, clawed and smoking, about 1.8 tall. "HandRise"
// (0.6 s, once).
Sketch DevilHandSketch();

Sprite FluteIcon();
Sprite DevilHandIcon();

}  // namespace dash::game::art
