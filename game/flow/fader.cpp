#include "game/flow/fader.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/view/render_system.h"

namespace dash::game {
namespace {

// Overshooting the targets makes the interpolation actually reach 0 and 1.
constexpr float kFadeInTarget = -0.1f;
constexpr float kFadeOutTarget = 1.1f;

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

}  // namespace

void Fader::OnGUI() {
  if (!start) return;
  RenderSystem& render = runtime().System<RenderSystem>();
  Color shade = fadeColor;
  shade.a = std::clamp(alpha, 0.f, 1.f);
  render.GuiDrawRect(render.ViewportRect(), shade);

  // Interface time: a fade asked for while the game is paused must still run.
  alpha =
      Lerp(alpha, isFadeIn ? kFadeInTarget : kFadeOutTarget, fadeDamp * Time::unscaledDeltaTime());

  if (!isFadeIn && alpha >= 1) {
    if (loadRequested_) return;
    loadRequested_ = true;
    if (!runtime().scenes().Has(fadeScene)) {
      // Nothing to load: clear the screen again rather than stay dark for good.
      LogLine("Fader: scene " + std::to_string(fadeScene) + " does not exist");
      isFadeIn = true;
      return;
    }
    runtime().DontDestroyOnLoad(gameObject());
    runtime().LoadScene(fadeScene);
  } else if (isFadeIn && alpha <= 0) {
    start = false;
    runtime().Destroy(gameObject());
  }
}

void Fader::OnSceneLoaded(int /*sceneIndex*/) { isFadeIn = true; }

}  // namespace dash::game
