/*
 * Each frame compares the live combo count with the one last shown, starts or cancels the
 * flourish, and writes the label's text, colour and size.
 */
#include "game/feel/combo_label.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/data/player_settings.h"
#include "game/feel/combo_counter.h"

namespace dash::game {

bool ComboLabel::Milestone(int before, int count) {
  for (int m : {10, 25, 50}) {
    if (before < m && count >= m) return true;
  }
  // From 149 to 150 the quotient goes from 2 to 3 and passes; from 150 to 199 it stays 3.
  return count >= 100 && before / 50 < count / 50;
}

void ComboLabel::LateUpdate() {
  if (!label) return;
  const ComboCounter* combo = ComboCounter::instance.get();
  const int count = combo ? combo->count : 0;
  if (Milestone(shown_, count)) flourishLeft_ = kFlourishSeconds;
  if (count < shown_ || count < 2) flourishLeft_ = 0;
  shown_ = count;
  flourishLeft_ = std::fmax(0.0f, flourishLeft_ - runtime().time().unscaledDeltaTime);

  label->text = count >= 2 ? std::to_string(count) + " COMBO" : std::string();
  if (!flourishing()) {
    label->color = color;
    label->fontSize = fontSize;
    return;
  }
  label->color = flourishColor;
  label->text += "!";
  // A pop that swells and settles back.
  const float t = 1 - flourishLeft_ / kFlourishSeconds;
  // The square root brings the peak forward to t = 0.25, 0.175 s in, where size 28 reaches 44.8.
  const float pop = PlayerSettings::Current().reducedMotion
                        ? 0
                        : 0.6f * std::sin(std::numbers::pi_v<float> * std::sqrt(t));
  label->fontSize = fontSize * (1 + pop);
}

}  // namespace dash::game
