#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "engine/view/renderer.h"

namespace dash {
class Text;
class Image;
class Animator;
}  // namespace dash

namespace dash::demo {

// A stick figure posed from its animator's state and time: a bob while idle, an arm wave.
class DemoFigure : public Renderer {
 public:
  Color body = Color::Hex(0xF2C14E);
  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;
};

// Counts the figure's clip events and shows the count.
class EventCounter : public Behaviour {
 public:
  Text* label = nullptr;
  int steps = 0;
  int waves = 0;
  void Step() { ++steps; Show(); }
  void Hello() { ++waves; Show(); }
  DASH_MESSAGES()

 private:
  void Show();
};

// Casts a ray to the right every frame and draws it up to the first thing it meets.
class RayProbe : public Renderer {
 public:
  Vec2 localOrigin{0.4f, 0.9f};
  float length = 12;
  void Update() override;
  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;
  Vec2 origin() const;
  Vec2 end() const { return end_; }
  bool hit() const { return hit_; }

 private:
  Vec2 end_{};
  bool hit_ = false;
};

// Fades a full-screen image from opaque to clear over `seconds` of real time.
class FadeIn : public Behaviour {
 public:
  float seconds = 0.6f;
  void Update() override;

 private:
  float t_ = 0;
};

// Plays a clip and makes the figure wave when the button is pressed.
class SoundButton : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  Animator* figure = nullptr;
  int presses = 0;
  void Press();
};

}  // namespace dash::demo
