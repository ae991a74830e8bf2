#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash {
class Image;
class Text;
}  // namespace dash

namespace dash::game {

// Answers a press its button cannot act on: the button shakes and a short note over it says why
// (the seconds left, nothing left). A button with nothing to spend looks empty meanwhile. Runs on
// unscaled time, so it answers in a slowed or frozen world too.
class PressAnswer : public Behaviour {
 public:
  // The note for a press refused now; empty when the press is taken.
  std::function<std::string()> refusal;
  // True while the button has nothing to spend: its face dims.
  std::function<bool()> empty;
  Text* note = nullptr;
  Image* face = nullptr;

  static constexpr float kShakeSeconds = 0.35f;
  static constexpr float kNoteSeconds = 1.2f;

  // The button's first listener: it sees the state before the press acts on it.
  void Answer();
  void Start() override;
  void LateUpdate() override;

  bool shaking() const { return shakeLeft_ > 0; }
  bool looksEmpty() const { return looksEmpty_; }

 private:
  float shakeLeft_ = 0;
  float noteLeft_ = 0;
  bool looksEmpty_ = false;
  Vec2 rest_{};
};

// Seconds left on a cooldown as the note says them: "3 s", rounded up.
std::string SecondsLeft(float seconds);

}  // namespace dash::game
