#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Image;
class Text;
}  // namespace dash

namespace dash::game {

// A short line over the menu that confirms what a press did ("+10 KUNAI", "Unlocked Kaito!"), shown
// for a moment and faded out.
class MenuNotice : public Behaviour {
 public:
  static inline Ref<MenuNotice> Instance;
  Text* text = nullptr;
  // Optional: a dark plate behind the line, so it reads over whatever panel is open.
  Image* plate = nullptr;

  static constexpr float kSeconds = 1.8f;
  static constexpr float kFadeSeconds = 0.4f;

  // Says `line` (from anywhere in the menu; nothing when the menu has no notice).
  static void Say(const std::string& line);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The line showing now, or empty.
  std::string showing() const;

 private:
  void Show(const std::string& line);
  float left_ = 0;
  float plateAlpha_ = 1;
};

}  // namespace dash::game
