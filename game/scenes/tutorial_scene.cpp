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
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/effects.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_look.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_theme.h"
#include "game/art/ui_icons.h"
#include "game/art/ui_style.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_look.h"
#include "game/art/walker_rig.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/boss_counter.h"
#include "game/bosses/move_list_controller.h"
#include "game/bosses/move_list_holder.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/miss_animation_script.h"
#include "game/fighter/move_script.h"
#include "game/flow/camera_script.h"
#include "game/flow/game_manager.h"
#include "game/scenes/fighter_catalogue.h"
#include "game/scenes/fighter_scene.h"
#include "game/scenes/follow_x.h"
#include "game/scenes/game_interface.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_tracer.h"
#include "game/scenes/street_layout.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_two_side.h"
#include "game/skills/special_effects_helper.h"
#include "game/tutorial/attack_script_in_tutorial.h"
#include "game/tutorial/boss_in_tutorial.h"
#include "game/tutorial/enemy_in_tutorial.h"
#include "game/tutorial/finish_tutorial_panel.h"
#include "game/tutorial/teleport_enemy_in_tutorial.h"
#include "game/tutorial/tutorial_controler.h"
#include "game/tutorial/unscaled_bounce.h"
#include "game/waves/background_script.h"
#include "game/waves/generator_background_script.h"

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

// The fighter of a run, striking only when the tutorial tells it to.
GameObject& BuildFighter(Runtime& rt, const FighterDescription& d) {
  const KitParts kit = d.kit();
  GameObject& f = rt.CreateObject(d.name);
  f.set_tag("Player");
  f.set_layer(GameLayers::kPlayer);
  f.transform().SetPosition({0, L::kGroundY, 0});
  f.AddComponent<Rigidbody2D>().mass = 1;
  f.AddComponent<BoxCollider2D>(d.boxSize, Vec2{0, d.boxSize.y / 2});
  AnimatorController controller;
  art::FighterControllers::AddBaseStates(controller, d.maxTypeAttack);
  if (kit.addStates) kit.addStates(controller);
  f.AddComponent<Animator>(std::move(controller).Share());
  art::FighterRig& rig = art::MakeFighterRig(f, art::FighterLook::Preset(d.lookIndex));
  rig.sortingOrder = 5;
  if (kit.setMotions) kit.setMotions(rig);

  f.AddComponent<DirectionControl>().currentDirection = "right";
  f.AddComponent<DetectorCollision>().startDirection = "right";
  auto& attack = f.AddComponent<AttackScriptInTutorial>();
  attack.minTypeAttack = d.minTypeAttack;
  attack.maxTypeAttack = d.maxTypeAttack;
  attack.hit_delayTime = d.hit_delayTime;
  attack.miss_delayTime = d.miss_delayTime;
  attack.attackLength = d.attackLength;
  f.AddComponent<MoveScript>().distanceMove = d.distanceMove;
  f.AddComponent<Health>().nameState = "Die";
  f.AddComponent<ControllerUseSkill>();

  GameObject& miss = rt.CreateObject("MissMarker", &f.transform());
  miss.transform().SetLocalPosition({0, 2.5f, 0});
  art::MakeMissBadge(miss);
  miss.AddComponent<MissAnimationScript>();
  miss.SetActive(false);
  attack.missAnimation = &miss;

  if (kit.build) kit.build(rt, f, d);
  if (!f.GetComponent<Skill1>()) f.AddComponent<Skill1>();
  if (!f.GetComponent<Skill2>()) f.AddComponent<Skill2>();
  if (!f.GetComponent<SkillTwoSide>()) f.AddComponent<SkillTwoSide>();
  return f;
}

void BuildCamera(Runtime& rt, Transform& fighter) {
  GameObject& cam = rt.CreateObject("Main Camera");
  cam.transform().SetPosition({0, L::kCameraY, -10});
  cam.AddComponent<Camera>().orthographicSize = L::kCameraHalfHeight;
  cam.AddComponent<FollowX>().target = &fighter;
  cam.AddComponent<CameraScript>();
}

void BuildStreet(Runtime& rt, Transform& fighter) {
  GameObject& ground = rt.CreateObject("Ground");
  ground.set_tag("Ground");
  ground.transform().SetPosition({0, L::kGroundY - 0.5f, 0});
  ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
  ground.AddComponent<FollowX>().target = &fighter;

  BuildEndlessBackground(rt, fighter);
}

void BuildEffects(Runtime& rt) {
  auto& fx = rt.CreateObject("SpecialEffectsHelper").AddComponent<SpecialEffectsHelper>();
  fx.hitEffect1 = art::HitBurst1();
  fx.enemyGetHitEffect2 = art::HitBurst2();
  fx.hitEffect3 = art::HitBurst3();
  fx.kunaiHitEffet = art::KunaiHitBurst();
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

GameObject& BuildBoss(Runtime& rt) {
  AnimatorController c;
  c.State("Running", 0.62f).Loop();
  c.State("Idle", 1.2f).Loop();
  c.State("SkillAttack", kBossSkillSeconds);
  // Both ways out move the tutorial on: the fall after the finishing move, and the departure
  // after a failed sequence.
  c.State("Dissappear", 0.6f).Event(0.6f, "RemoveAfterTime", BossInTutorial::kRemoveDelay);
  c.State("Dying", 0.9f).Event(0.9f, "RemoveAfterTime", BossInTutorial::kRemoveDelay);
  c.Default("Running");
  GameObject& o = rt.CreateObject("TutorialBoss");
  art::WalkerLook look = art::WalkerLook::ForType(10);
  look.size = 1.25f;
  MakeEnemyBody(o, look, false, std::move(c).Share());
  auto& boss = o.AddComponent<BossInTutorial>();
  boss.moveSpeed = kBossSpeed;
  boss.stopRange = kBossStopRange;
  boss.skillName = "SkillAttack";
  boss.delayBeforeDissappear = kBossSkillSeconds;
  return o;
}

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
  SetUpGameLayers(rt);
  AddPersistentObjects(rt);
  rt.CreateObject("SceneTracer").AddComponent<SceneTracer>();
  // A reload from a frozen moment (R, or Play again) must not start frozen or paused.
  Time::SetTimeScale(1);
  GameManager::Instance()->SetGameState(GameState::Game);

  GameObject& fighter = BuildFighter(rt, TutorialFighter());
  BuildCamera(rt, fighter.transform());
  BuildStreet(rt, fighter.transform());
  BuildEffects(rt);

  GameObject& controllerObject = rt.CreateObject("TutorialControler");
  auto& tutorial = controllerObject.AddComponent<TutorialControler>();
  GameObject& walker = BuildWalker(rt);
  GameObject& teleporter = BuildTeleporter(rt);
  GameObject& boss = BuildBoss(rt);
  teleporter.SetActive(false);
  boss.SetActive(false);
  tutorial.enemies = {&walker, &teleporter, &boss};
  tutorial.maxIndex = static_cast<int>(tutorial.enemies.size());
  BuildInterface(rt, tutorial);
}

}  // namespace dash::game
