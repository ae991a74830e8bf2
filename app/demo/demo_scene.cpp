/*
 * Builds the demo scene in code: camera, ground, crate and figure first, then the canvas with its
 * texts, button and fade. InstallDemo only registers Build as scene 0; the objects come into being
 * when Build is run. The parts are joined by plain pointers set along the way, from the counter to
 * its label and from the button to the figure's animator, so each target is made before the line
 * that links it.
 */
#include "app/demo/demo_scene.h"

#include "app/demo/demo_components.h"
#include "engine/animation/animator.h"
#include "engine/audio/synth.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"

namespace dash::demo {
namespace {

Sprite BoxSprite(float w, float h, Color fill, Color edge) {
  MeshBuilder b;
  b.SetDetailScale(72);
  b.SetColor(edge);
  // The edge colour goes down first and the fill covers all but a rim of 0.06: a 1 by 1 crate gets
  // a fill of 0.88 by 0.88. The shape is centred on the origin, and both sides must be larger than
  // 0.12.
  b.RoundedRectangle(-w / 2, -h / 2, w, h, 0.06f);
  b.SetColor(fill);
  b.RoundedRectangle(-w / 2 + 0.06f, -h / 2 + 0.06f, w - 0.12f, h - 0.12f, 0.04f);
  return MakeSprite(b.Build());
}

std::shared_ptr<const AnimatorController> FigureController() {
  AnimatorController c;
  c.State("Idle", 1.0f).Loop().Event(0.5f, "Step");
  // Wave does not loop and leads back to Idle, so one press gives one wave. "Step" and "Hello"
  // must stay the names that EventCounter::Messages lists.
  c.State("Wave", 0.8f).Event(0.4f, "Hello").Next("Idle");
  c.Default("Idle");
  return std::move(c).Share();
}

std::shared_ptr<const AudioClip> ClickClip() {
  using namespace synth;
  Signal tone = Oscillator({.waveform = Waveform::kSquare, .startHz = 1400, .endHz = 700,
                            .sweep = Sweep::kExponential, .seconds = 0.07f, .amplitude = 0.5f});
  // The level is set after the decay has shaped the tone, so 0.7 applies to the finished click and
  // not to the raw oscillator.
  return ToClip("click", Normalise(ApplyDecay(tone, 0.02f), 0.7f));
}

GameObject& UiObject(Runtime& rt, const std::string& name, Transform& parent) {
  GameObject& o = rt.CreateObject(name, &parent);
  // Added here so that callers can use the result of GetComponent<RectTransform>() without a null
  // check.
  o.AddComponent<RectTransform>();
  return o;
}

void Build(Runtime& rt) {
  GameObject& cam = rt.CreateObject("Main Camera");
  cam.transform().SetPosition({0, DemoLayout::kCameraY, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 5;
  camera.backgroundColor = Color::Hex(0x223047);

  GameObject& ground = rt.CreateObject("Ground");
  ground.set_tag("Ground");
  // The box is 1 high and placed by its centre, so the centre lies half a unit below the top: at
  // -1 for a top of -0.5.
  ground.transform().SetPosition({0, DemoLayout::kGroundTop - 0.5f, 0});
  ground.AddComponent<BoxCollider2D>(Vec2{40, 1});
  ground.AddComponent<SpriteRenderer>(BoxSprite(40, 1, Color::Hex(0x5C946E), Color::Hex(0x3E6B4F)));

  GameObject& crate = rt.CreateObject("Crate");
  // Dropped from y = 4. With a size of 1 it comes to rest with its centre at 0, on the ground's
  // top of -0.5.
  crate.transform().SetPosition({DemoLayout::kCrateX, 4, 0});
  crate.AddComponent<BoxCollider2D>(Vec2{DemoLayout::kCrateSize, DemoLayout::kCrateSize});
  crate.AddComponent<Rigidbody2D>();
  crate.AddComponent<SpriteRenderer>(
      BoxSprite(DemoLayout::kCrateSize, DemoLayout::kCrateSize, Color::Hex(0xC97C3D),
                Color::Hex(0x7A4419)));

  GameObject& figure = rt.CreateObject("Figure");
  figure.transform().SetPosition({DemoLayout::kFigureX, DemoLayout::kGroundTop, 0});
  figure.set_layer(layers::kIgnoreRaycast);
  figure.AddComponent<DemoFigure>();
  // DemoFigure looks for the Animator on its own object, so the two must stay together.
  auto& animator = figure.AddComponent<Animator>(FigureController());
  auto& counter = figure.AddComponent<EventCounter>();
  // As a child at the figure's position, the ray starts at (-2.6, 0.4). The resting crate's left
  // side is at x = 2.5 and its top at 0.5, so the ray meets it after 5.1 units, well within its
  // length of 12.
  GameObject& probe = rt.CreateObject("Ray", &figure.transform());
  probe.AddComponent<RayProbe>().sortingOrder = 1;

  GameObject& canvas = rt.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();

  GameObject& title = UiObject(rt, "Title", canvas.transform());
  title.GetComponent<RectTransform>()->Anchor({0.5f, 1}).At({0, -30}).Size({1000, 70});
  auto& titleText = title.AddComponent<Text>("Dashblade runtime demo", 48);
  titleText.bold = true;
  titleText.shadow = Color::Black().WithAlpha(0.6f);

  GameObject& events = UiObject(rt, "Events", canvas.transform());
  events.GetComponent<RectTransform>()->Anchor({0, 1}).At({40, -110}).Size({700, 40});
  auto& eventsText = events.AddComponent<Text>("clip events: 0", 28);
  eventsText.alignment = TextAlign::Left;
  // The counter is made before its label, so the link is set here. The starting text stays until
  // the first clip event makes Show replace it.
  counter.label = &eventsText;

  GameObject& button = UiObject(rt, "SoundButton", canvas.transform());
  button.GetComponent<RectTransform>()->Anchor({1, 0}).At({-40, 40}).Size({260, 90});
  button.AddComponent<Image>().color = Color::Hex(0x118AB2);
  auto& sound = button.AddComponent<SoundButton>();
  sound.clip = ClickClip();
  sound.figure = &animator;
  // Captures the component itself, not the local name, so the reference holds after Build returns.
  // Button and SoundButton sit on one object and share its lifetime.
  button.AddComponent<Button>().AddListener([&sound] { sound.Press(); });
  GameObject& label = UiObject(rt, "Label", button.transform());
  label.GetComponent<RectTransform>()->Stretch();
  label.AddComponent<Text>("Play sound", 34).bold = true;

  GameObject& fade = UiObject(rt, "Fade", canvas.transform());
  fade.GetComponent<RectTransform>()->Stretch();
  auto& fadeImage = fade.AddComponent<Image>();
  fadeImage.color = Color::Black();
  // Keeps the full-screen image from catching presses meant for the button while it fades.
  fadeImage.raycastTarget = false;
  // FadeIn finds its Image on its own object and does nothing without one.
  fade.AddComponent<FadeIn>();
}

}  // namespace

void InstallDemo(Runtime& runtime) { runtime.scenes().Set(0, "demo", Build); }

}  // namespace dash::demo
