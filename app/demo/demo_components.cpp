/*
 * Holds the behaviour of the demo's moving parts, which share little beyond the runtime they live
 * in. The animator links three of them: a button press starts its Wave state, the figure reads
 * that state and its time to choose a pose, and the clip events reach the counter by name. The ray
 * works in two steps, with Update storing the end point that Bounds and Draw then use.
 */
#include "app/demo/demo_components.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_device.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dash::demo {

bool DemoFigure::Bounds(WorldBounds& out) const {
  Vec3 p = transform().position();
  out = {{p.x - 0.6f, p.y}, {p.x + 0.6f, p.y + 2}};
  return true;
}

void DemoFigure::Draw(const DrawContext& ctx) {
  auto* anim = GetComponent<Animator>();
  float t = anim ? anim->StateTime() : 0;
  bool waving = anim && anim->CurrentState() == "Wave";
  // One full sine per second, so the bob ends Idle's one-second clip at the height where it began
  // and the loop shows no jump.
  float bob = waving ? 0 : 0.04f * std::sin(t * 6.2831853f);
  // Swings between 10 and 110 degrees, 2.5 times a second: two whole swings in the 0.8 seconds of
  // Wave.
  float armAngle = waving ? 60 + 50 * std::sin(t * 6.2831853f * 2.5f) : -60;

  MeshBuilder b;
  b.SetDetailScale(ctx.pixelsPerUnit);
  b.SetColor(Color::Hex(0x2B2D42));
  b.Capsule({-0.15f, 0}, {-0.1f, 0.8f + bob}, 0.09f);
  b.Capsule({0.15f, 0}, {0.1f, 0.8f + bob}, 0.09f);
  b.SetColor(body);
  b.Capsule({0, 0.85f + bob}, {0, 1.45f + bob}, 0.2f);
  // The arm is built along x from the shoulder as origin, so it turns about the shoulder; Pop
  // keeps the turn off the parts that follow.
  b.Push();
  b.Translate(0.05f, 1.35f + bob);
  b.Rotate(armAngle);
  b.Capsule({0, 0}, {0.55f, 0}, 0.07f);
  b.Pop();
  b.Capsule({-0.05f, 1.35f + bob}, {-0.3f, 0.95f + bob}, 0.07f);
  b.SetColor(Color::Hex(0xFFE8C2));
  b.Circle({0, 1.78f + bob}, 0.24f);
  b.SetColor(Color::Hex(0x2B2D42));
  b.Circle({0.1f, 1.82f + bob}, 0.035f);
  ctx.DrawMesh(b.Build(), LocalToWorld(), color);
}

const MessageTable& EventCounter::Messages() {
  // These names must match the event names given in FigureController. The table is built on the
  // first call and shared by all counters.
  static const MessageTable t = MessageTable::Of<EventCounter>(
      &Behaviour::Messages(), {{"Step", &EventCounter::Step}, {"Hello", &EventCounter::Hello}});
  return t;
}

void EventCounter::Show() {
  if (label) label->text = "clip events: " + std::to_string(steps) + " steps, " +
                           std::to_string(waves) + " waves";
}

Vec2 RayProbe::origin() const {
  Vec3 p = transform().TransformPoint({localOrigin.x, localOrigin.y, 0});
  return {p.x, p.y};
}

void RayProbe::Update() {
  Vec2 from = origin();
  hit_ = false;
  // Starts from a miss at full length, so an end point from an earlier frame never lingers.
  end_ = from + Vec2{length, 0};
  for (const RaycastHit2D& h : Physics2D::RaycastAll(from, {1, 0}, length)) {
    // Skips the probe's own object, then takes the first hit left, which relies on RaycastAll
    // listing the nearest first.
    if (&h.gameObject() == &gameObject()) continue;
    end_ = h.point;
    hit_ = true;
    break;
  }
}

bool RayProbe::Bounds(WorldBounds& out) const {
  Vec2 o = origin();
  out = {{o.x, o.y - 0.1f}, {end_.x, o.y + 0.1f}};
  return true;
}

void RayProbe::Draw(const DrawContext& ctx) {
  Vec2 o = origin();
  MeshBuilder b;
  b.SetDetailScale(ctx.pixelsPerUnit);
  b.SetColor(Color::Hex(0xEF476F).WithAlpha(0.85f));
  b.Line({o.x, o.y}, {end_.x, end_.y}, 0.05f);
  if (hit_) {
    b.SetColor(Color::Hex(0xFFD166));
    b.Star({end_.x, end_.y}, 5, 0.22f, 0.1f);
  }
  ctx.DrawMesh(b.Build(), Affine2D::Identity(), Color::White());
}

void FadeIn::Update() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  t_ += Time::unscaledDeltaTime();
  // With seconds at 0.6 and 0.3 gone, alpha is 0.5. A length of zero or less clears the image at
  // once and avoids the division.
  float a = seconds > 0 ? 1 - t_ / seconds : 0;
  image->color.a = a > 0 ? a : 0;
  // Switches the whole object off once clear. t_ is not reset, so switching it on again does not
  // replay the fade.
  if (a <= 0) gameObject().SetActive(false);
}

void SoundButton::Press() {
  ++presses;
  // Without a device or a clip the press is still counted and the figure still waves.
  if (auto* device = runtime().Service<AudioDevice>(); device && clip) device->Play(clip, 1, false);
  if (figure) figure->Play("Wave");
}

}  // namespace dash::demo
