/*
 * Builds a new object with a configured Fader for each call.
 */
#include "game/flow/initiate.h"

#include "engine/core/runtime.h"
#include "game/flow/fader.h"

namespace dash::game {

Fader* Initiate::Fade(int Scene, Color color, float damp) {
  Runtime* runtime = Runtime::Current();
  if (!runtime) return nullptr;
  Fader& fader = runtime->CreateObject("Fader").AddComponent<Fader>();
  fader.fadeDamp = damp;
  fader.fadeColor = color;
  fader.fadeScene = Scene;
  // Fader::OnGUI does nothing until this is set, so the fade begins with its settings in place.
  fader.start = true;
  return &fader;
}

}  // namespace dash::game
