/*
 * Passes each pulse on unchanged; the bridge clamps strength and skips empty pulses.
 */
#include "engine/host/pad_haptics.h"

#include "engine/host/sdl_gamepad_bridge.h"

namespace dash {

void PadHaptics::Pulse(float strength, int milliseconds) { pads_.Rumble(strength, milliseconds); }

}  // namespace dash
