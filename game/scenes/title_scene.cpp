/*
 * Builds the title scene in code and keeps its two counters current. BuildTitleScene lays down the
 * world first, then a canvas with the ribbon, the labels and the button. TitleScreen sits on that
 * canvas and refreshes two of the labels from DataScript each frame. The PLAY listener stores the
 * fighter choice and resets the clock before it changes scene.
 */
#include "game/scenes/title_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/drop_icons.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_look.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/ui_style.h"
#include "game/data/data_script.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_tracer.h"
#include "game/scenes/street_layout.h"
#include "game/services/admob_manager.h"

namespace dash::game {

// Polls the stored values, so a change shows without any event. Until DataScript exists the labels
// keep the "BEST 0" and "0" they were built with.
void TitleScreen::Update() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  if (best) best->text = "BEST " + std::to_string(data->GetHighScore());
  if (coins) coins->text = std::to_string(data->GetCoin());
}

namespace {

// Returns the component so a caller can override the shared style afterwards, as the tagline does
// to turn bold off.
Text& TitleLabel(Runtime& rt, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size,
                 const std::string& s, float fontSize) {
  GameObject& o = rt.CreateObject("Label", &parent);
  o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  Text& t = o.AddComponent<Text>(s, fontSize);
  t.bold = true;
  t.color = art::UiStyle::kCream;
  t.shadow = Color::Black().WithAlpha(0.6f);
  return t;
}

}  // namespace

void BuildTitleScene(Runtime& rt) {
  AddPersistentObjects(rt);
  rt.CreateObject("SceneTracer").AddComponent<SceneTracer>();
  using L = StreetLayout;

  GameObject& cam = rt.CreateObject("Main Camera");
  cam.transform().SetPosition({0, L::kCameraY, -10});
  cam.AddComponent<Camera>().orthographicSize = L::kCameraHalfHeight;

  GameObject& tile = rt.CreateObject("Street");
  // Subtracting the ground height within the art puts the drawn ground on kGroundY, the same line
  // the hero is placed on.
  tile.transform().SetPosition({0, L::kGroundY - art::kStreetGroundY, 0});
  auto& back = tile.AddComponent<SpriteRenderer>(art::StreetTheme(3));
  back.sortingLayerName = "Background";

  GameObject& hero = rt.CreateObject("Hero");
  hero.transform().SetPosition({-3.2f, L::kGroundY, 0});
  hero.AddComponent<Animator>(art::FighterControllers::Make(4));
  art::MakeFighterRig(hero, art::FighterLook::Preset(0));

  GameObject& canvas = rt.CreateObject("TitleCanvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>();
  Transform& root = canvas.transform();

  GameObject& ribbon = art::UiStyle::PanelWidget(rt, root, {0.5f, 1}, {120, -70}, {700, 150},
                                                 art::UiStyle::kRed);
  // Pivoting on the top edge makes the -70 a gap from the top of the canvas: the 150-high ribbon
  // covers 70 to 220 below it.
  ribbon.GetComponent<RectTransform>()->pivot = {0.5f, 1};
  TitleLabel(rt, ribbon.transform(), {0.5f, 0.5f}, {0, 14}, {660, 100}, "DASHBLADE", 92);
  TitleLabel(rt, ribbon.transform(), {0.5f, 0}, {0, 26}, {660, 34},
             "tap left or right to dash and strike", 26)
      .bold = false;

  auto& screen = canvas.AddComponent<TitleScreen>();
  screen.best = &TitleLabel(rt, root, {0.5f, 0.5f}, {120, 20}, {500, 60}, "BEST 0", 44);
  GameObject& coinIcon = rt.CreateObject("CoinIcon", &root);
  coinIcon.AddComponent<RectTransform>().Anchor({0, 1}).At({24, -24}).Size({52, 52});
  coinIcon.AddComponent<Image>().sprite = art::CoinIcon();
  screen.coins = &TitleLabel(rt, root, {0, 1}, {90, -24}, {220, 52}, "0", 38);
  screen.coins->alignment = TextAlign::Left;
  screen.coins->GetComponent<RectTransform>()->pivot = {0, 1};

  GameObject& play = art::UiStyle::CaptionButton(rt, root, {0.5f, 0.5f}, {120, -110}, {320, 110},
                                                 "PLAY", art::UiStyle::kGreen);
  play.set_name("Play");
  // A time scale outlasts a scene change, so it goes back to 1 before the load; otherwise a run
  // could begin frozen.
  play.GetComponent<Button>()->AddListener([&rt] {
    if (DataScript::Instance) DataScript::Instance->SetCurrentId(0);
    Time::SetTimeScale(1);
    rt.LoadScene(FighterSceneIndex(0));
  });

  // Outside play the banner shows (it never covers a run).
  GameObject& banner = rt.CreateObject("BannerOnTitle");
  // AdmobManager sets Instance in its Awake, so the call waits for Start rather than being made
  // during the build.
  struct ShowBannerOnStart : Behaviour {
    void Start() override {
      if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
    }
  };
  banner.AddComponent<ShowBannerOnStart>();
}

}  // namespace dash::game
