#include "game/scenes/tutorial_scene.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/ui_style.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_look.h"
#include "game/art/walker_rig.h"
#include "game/flow/game_manager.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/fighter_scene.h"
#include "game/scenes/game_interface.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/street_layout.h"
#include "game/tutorial/attack_script_in_tutorial.h"
#include "game/tutorial/boss_in_tutorial.h"
#include "game/tutorial/enemy_in_tutorial.h"
#include "game/tutorial/finish_tutorial_panel.h"
#include "game/tutorial/teleport_enemy_in_tutorial.h"
#include "game/tutorial/tutorial_controler.h"
#include "game/tutorial/unscaled_bounce.h"

namespace dash::game {
namespace {

using L = StreetLayout;
using art::UiStyle;

// The tutorial is played by the starter fighter with its own kit: its second technique (a fire
// bomb thrown the way it faces) is the finishing move of the boss sequence.
constexpr int kTutorialFighterId = 0;
constexpr const char* kTutorialFinishingState = "Skill2";

// Enemies come in from just outside the view and take about three seconds to arrive.
constexpr float kEnemyStartX = 6.5f;
constexpr float kWalkerSpeed = 1.6f;
// Sight from the walker's body: it stops a good step before the fighter, so the tapped dash
// visibly closes in before the blow.
constexpr float kWalkerStopRange = 1.5f;
// The teleporter reappears this far on the fighter's other side: one dash reaches it.
constexpr float kTeleportDistance = 1.6f;
constexpr float kBossSpeed = 1.2f;
constexpr float kBossStopRange = 2.0f;
constexpr float kBossSkillSeconds = 0.8f;
// A sequence of three arrows: the first boss of a run gets four, the tutorial keeps it short.
constexpr int kTutorialArrows = 3;

// Canvas positions (the reference screen is 1280 x 720, origin bottom-left).
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
// Where the hand points for each side, from the canvas centre: well inside each half and above
// the bottom fifth, where a tap counts.
constexpr Vec3 kLeftHand{-330, 40, 0};
constexpr Vec3 kRightHand{330, 40, 0};

FighterDescription TutorialFighter() {
  for (const FighterDescription& d : FighterCatalogue()) {
    if (d.id == kTutorialFighterId) return d;
  }
  return {};
}

// A scripted enemy's body: feet on the street line, a box, a dynamic body for the death kick,
// drawn with the look of a wave's enemy type. Facing right is a half-turn about y.
void MakeEnemyBody(GameObject& o, const art::WalkerLook& look, bool faceRight,
                   std::shared_ptr<const AnimatorController> controller) {
  o.set_tag("Enemy");
  o.set_layer(GameLayers::kEnemy);
  const float w = 0.7f * look.size, h = 1.7f * look.size;
  o.transform().SetPosition({faceRight ? -kEnemyStartX : kEnemyStartX, L::kGroundY, 0});
  if (faceRight) o.transform().SetEulerAngles({0, 180, 0});
  o.AddComponent<Rigidbody2D>().mass = 1;
  o.AddComponent<BoxCollider2D>(Vec2{w, h}, Vec2{0, h / 2});
  o.AddComponent<Animator>(std::move(controller));
  art::MakeWalkerRig(o, look);
}

GameObject& BuildWalker(Runtime& rt) {
  GameObject& o = rt.CreateObject("TutorialWalker");
  MakeEnemyBody(o, art::WalkerLook::ForType(1), false, art::WalkerControllers::Make());
  auto& walker = o.AddComponent<EnemyInTutorial>();
  walker.moveSpeed = kWalkerSpeed;
  walker.stopRange = kWalkerStopRange;
  walker.isRunning = true;
  return o;
}

GameObject& BuildTeleporter(Runtime& rt) {
  AnimatorController c;
  art::WalkerControllers::AddBaseStates(c);
  // Reachable again the moment it shows on the other side: the tap that answers it comes while
  // the world is still frozen, and the dash must find it tagged "Enemy".
  c.State("Teleport", 0.45f).Event(0.45f, "Teleport");
  c.State("Appear", 0.4f).Event(0, "SetNonTeleporting").Next("Running");
  GameObject& o = rt.CreateObject("TutorialTeleporter");
  MakeEnemyBody(o, art::WalkerLook::ForType(6), true, std::move(c).Share());
  auto& teleporter = o.AddComponent<TeleportEnemyInTutorial>();
  teleporter.moveSpeed = kWalkerSpeed;
  teleporter.stopRange = kWalkerStopRange;
  teleporter.teleportDistance = kTeleportDistance;
  teleporter.isRunning = true;
  return o;
}

// The boss is a template: a failed sequence brings a fresh one for another try.
void FillBoss(GameObject& o) {
  AnimatorController c;
  c.State("Running", 0.62f).Loop();
  c.State("Idle", 1.2f).Loop();
  c.State("SkillAttack", kBossSkillSeconds);
  // Both ways out call back: the fall after the finishing move moves the tutorial on, the
  // departure after a failed sequence brings the boss again.
  c.State("Dissappear", 0.6f).Event(0.6f, "RemoveAfterTime", BossInTutorial::kRemoveDelay);
  c.State("Dying", 0.9f).Event(0.9f, "RemoveAfterTime", BossInTutorial::kRemoveDelay);
  c.Default("Running");
  art::WalkerLook look = art::WalkerLook::ForType(10);
  look.size = 1.25f;
  MakeEnemyBody(o, look, false, std::move(c).Share());
  auto& boss = o.AddComponent<BossInTutorial>();
  boss.moveSpeed = kBossSpeed;
  boss.stopRange = kBossStopRange;
  boss.skillName = "SkillAttack";
  boss.delayBeforeDissappear = kBossSkillSeconds;
}

Prefab BossPrefab() { return {"TutorialBoss", FillBoss}; }

GameObject& Widget(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
                   Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  auto& r = o.AddComponent<RectTransform>().Anchor(anchor).At(at).Size(size);
  r.pivot = {0.5f, 0.5f};
  return o;
}

Text& Label(Runtime& rt, const std::string& name, Transform& parent, Vec2 anchor, Vec2 at,
            Vec2 size, const std::string& line, float fontSize) {
  GameObject& o = Widget(rt, name, parent, anchor, at, size);
  Text& t = o.AddComponent<Text>(line, fontSize);
  t.bold = true;
  t.color = UiStyle::kCream;
  t.shadow = Color::Black().WithAlpha(0.6f);
  return t;
}

// A pointing hand, finger up, drawn on its own: the tip is the point it shows.
Sprite PointingHand() {
  static const Sprite hand = [] {
    MeshBuilder b;
    b.SetDetailScale(200);
    auto shape = [&](float grow) {
      b.RoundedRectangle(-0.30f - grow, -0.55f - grow, 0.62f + 2 * grow, 0.52f + 2 * grow,
                         0.16f + grow);
      b.Capsule({-0.10f, -0.1f}, {-0.10f, 0.42f}, 0.11f + grow);
      b.Capsule({0.08f, -0.12f}, {0.08f, 0.02f}, 0.1f + grow);
      b.Capsule({0.24f, -0.16f}, {0.24f, -0.04f}, 0.09f + grow);
      b.Capsule({-0.30f, -0.30f}, {-0.44f, -0.06f}, 0.09f + grow);
    };
    b.SetColor(UiStyle::kInk);
    shape(0.05f);
    b.SetColor(Color::Hex(0xF4D2B0));
    shape(0);
    b.SetColor(Color::Hex(0xFFF1E2));
    b.Capsule({-0.13f, 0.1f}, {-0.13f, 0.38f}, 0.04f);
    return MakeSprite(b.Build());
  }();
  return hand;
}

GameObject& BuildFinishPanel(Runtime& rt, Transform& root) {
  GameObject& veil = rt.CreateObject("TutorialFinish", &root);
  veil.AddComponent<RectTransform>().Stretch();
  veil.AddComponent<Image>().color = Color::Black().WithAlpha(0.55f);
  auto& finish = veil.AddComponent<FinishTutorialPanel>();

  GameObject& box = UiStyle::PanelWidget(rt, veil.transform(), kCentre, {0, 10}, {620, 380});
  Label(rt, "FinishTitle", box.transform(), kTop, {0, -60}, {560, 80}, "WELL DONE!", 60);
  Label(rt, "FinishNote", box.transform(), kCentre, {0, 30}, {560, 90},
        "Tap a side to strike it.\nFollow the arrows to beat a boss.", 28)
      .bold = false;
  GameObject& again = UiStyle::CaptionButton(rt, box.transform(), kCentre, {-145, -110}, {270, 90},
                                             "Play again", UiStyle::kBlue);
  again.set_name("PlayAgain");
  again.GetComponent<Button>()->AddListener([&finish] { finish.PlayAgain(); });
  GameObject& ready = UiStyle::CaptionButton(rt, box.transform(), kCentre, {145, -110}, {270, 90},
                                             "Ready", UiStyle::kGreen);
  ready.set_name("Ready");
  ready.GetComponent<Button>()->AddListener([&finish] { finish.Ready(); });
  veil.SetActive(false);
  return veil;
}

void BuildInterface(Runtime& rt, TutorialControler& tutorial) {
  GameObject& root = rt.CreateObject("TutorialInterface");
  root.AddComponent<Canvas>().sortingOrder = 10;
  root.AddComponent<RectTransform>();

  BuildBossPanel(rt, root.transform(), kTutorialFinishingState, kTutorialArrows);

  GameObject& line = Widget(rt, "TutorialText", root.transform(), kTop, {0, -90}, {1100, 90});
  Text& text = line.AddComponent<Text>("", 48);
  text.bold = true;
  text.color = UiStyle::kCream;
  text.shadow = Color::Black().WithAlpha(0.7f);
  text.outline = UiStyle::kInk;  // read on any street behind it
  // A gentle breath keeps the eye on the line while the world waits.
  auto& breath = line.AddComponent<UnscaledBounce>();
  breath.offset = {0, 8};
  breath.period = 1.2f;
  tutorial.textTutorial = &line;
  tutorial.tutorialText = &text;

  GameObject& hand = Widget(rt, "TouchHand", root.transform(), kCentre, {}, {120, 120});
  Image& picture = hand.AddComponent<Image>();
  picture.sprite = PointingHand();
  picture.raycastTarget = false;
  // A tap in place: down toward the screen and back.
  auto& tap = hand.AddComponent<UnscaledBounce>();
  tap.offset = {0, -26};
  tap.scalePulse = -0.12f;
  tap.period = 0.8f;
  hand.SetActive(false);
  tutorial.touchHandObject = &hand;
  tutorial.leftPoint = kLeftHand;
  tutorial.rightPoint = kRightHand;

  tutorial.tutorialPicture = &BuildFinishPanel(rt, root.transform());
}

}  // namespace

void BuildTutorialScene(Runtime& rt) {
  // A reload from a frozen moment (R, or Play again) must not start frozen or paused.
  Time::SetTimeScale(1);
  GameManager::Instance()->SetGameState(GameState::Game);

  // The fighter of a run, striking only when the tutorial tells it to, against the tutorial's own
  // three enemies instead of the waves.
  const FighterDescription fighter = TutorialFighter();
  KitParts kit = fighter.kit();
  kit.strike = Use<AttackScriptInTutorial>();
  TutorialControler* tutorial = nullptr;
  BuildFighterStage(rt, fighter, kit, [&tutorial](Runtime& stage) {
    tutorial = &stage.CreateObject("TutorialControler").AddComponent<TutorialControler>();
    GameObject& walker = BuildWalker(stage);
    GameObject& teleporter = BuildTeleporter(stage);
    GameObject& boss = stage.Instantiate(BossPrefab());
    teleporter.SetActive(false);
    boss.SetActive(false);
    tutorial->enemies = {&walker, &teleporter, &boss};
    tutorial->maxIndex = static_cast<int>(tutorial->enemies.size());
    tutorial->retryBoss = BossPrefab();
  });
  BuildInterface(rt, *tutorial);
}

}  // namespace dash::game
