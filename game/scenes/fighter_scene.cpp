/*
 * Turns a FighterDescription and the KitParts from its builder into a playable scene.
 * BuildFighterScene calls the kit builder once, has BuildFighterStage lay out the world, then adds
 * the run manager and the interface wired to it. The fighter is made before the camera, ground,
 * wrap points and background, because these keep a pointer to its Transform. The kit's hooks for
 * states, motions, building and interface may be empty and are tested first; its strike, dash,
 * health and throwing factories are called unconditionally.
 */
#include "game/scenes/fighter_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/view/camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/art/drop_icons.h"
#include "game/art/effects.h"
#include "game/art/fighter_controllers.h"
#include "game/art/fighter_look.h"
#include "game/art/fighter_rig.h"
#include "game/art/street_light.h"
#include "game/art/street_theme.h"
#include "game/art/wind_blade_art.h"
#include "game/bosses/controller_panel_holder.h"
#include "game/feel/screen_shake.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/flicker_effect.h"
#include "game/fighter/health.h"
#include "game/fighter/miss_animation_script.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/camera_script.h"
#include "game/flow/game_manager_test.h"
#include "game/items/health_item.h"
#include "game/items/item_drop.h"
#include "game/items/item_script.h"
#include "game/items/mana_item.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/fighter_description.h"
#include "game/scenes/follow_x.h"
#include "game/scenes/game_interface.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/persistent_objects.h"
#include "game/scenes/scene_tracer.h"
#include "game/scenes/street_layout.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/gen_object_one_time.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_object_one_piece.h"
#include "game/skills/skill_two_side.h"
#include "game/skills/special_effects_helper.h"
#include "game/waves/background_script.h"
#include "game/waves/generator_background_script.h"
#include "game/waves/spawner.h"

namespace dash::game {
namespace {

using L = StreetLayout;

// Where the kunai leaves the fighter's hand at the release, in its own frame (feet at the origin).
constexpr Vec3 kThrowHand{0.7f, 1.25f, 0};
constexpr float kKunaiSpeed = 14;

// The thrown kunai: flies along its own +x (the throw point's facing) and is spent on the first
// live enemy it touches.
Prefab ThrownKunaiTemplate() {
  return {"Kunai", [](GameObject& o) {
            o.set_tag("Kunai");
            o.AddComponent<Rigidbody2D>().set_isKinematic(true);
            o.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.14f}, Vec2{}, true);
            o.AddComponent<SpriteRenderer>(art::ThrownKunai()).sortingLayerName = "Effect";
            o.AddComponent<ItemScript>().moveSpeed = kKunaiSpeed;
          }};
}

// Every fighter finishes a won boss sequence the same way, whatever its kit: a great wind blade
// cut toward the boss, which any blow kills. The clip ends with a base finish, which releases the
// one-technique lock the sequence took.
Prefab FinisherBlade() {
  return {"FinisherBlade", [](GameObject& o) {
            o.transform().SetLocalScale({1.7f, 1.7f, 1});
            MakeTechniqueBody(o, {1.1f, 0.6f});
            AnimatorController c;
            art::AddWindBladeStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::WindBladeArt>();
            auto& blade = o.AddComponent<SkillObjectOnePiece>();
            blade.moveSpeedX = 16;
            blade.rayLength = 1.2f;
            blade.isAttacking = true;
          }};
}

// The events call methods by name: GenObject at 0.3 s, with 0 as the blade's place in
// AddFinishingTechnique's lists, and FinishSkillAttack1 at 0.7 s. The latter falls on the state's
// full length, so changing the length means moving it too.
void AddFinishingStates(AnimatorController& c) {
  c.State(kFinishingState, 0.7f).Event(0.3f, "GenObject", 0).Event(0.7f, "FinishSkillAttack1");
}

// The three lists are parallel: what to make, a slot that starts null, and where it appears.
// Another entry needs an item in each.
void AddFinishingTechnique(Runtime& rt, GameObject& f) {
  auto& finisher = f.AddComponent<GenObjectOneTime>();
  finisher.templates = {FinisherBlade()};
  finisher.gameobjects = {nullptr};
  finisher.gameobjectTransforms = {&KitAnchor(rt, f, "FinisherPoint", {0.8f, 1.1f, 0})};
}

// Every fighter scene holds the three casting components, used or not: the boss arrival cancels all
// three.
void AddMissingCastingBases(GameObject& f) {
  // The lookup keeps a base component from being added beside one the kit brought, so this has to
  // run after kit.build.
  if (!f.GetComponent<Skill1>()) f.AddComponent<Skill1>();
  if (!f.GetComponent<Skill2>()) f.AddComponent<Skill2>();
  if (!f.GetComponent<SkillTwoSide>()) f.AddComponent<SkillTwoSide>();
}

// The kit's factories add a component and return it, so a kit may supply its own kind. The
// description's numbers are written afterwards and replace whatever the factory set in those
// fields.
GameObject& BuildFighter(Runtime& rt, const FighterDescription& d, const KitParts& kit) {
  GameObject& f = rt.CreateObject(d.name);
  f.set_tag("Player");
  f.set_layer(GameLayers::kPlayer);
  f.transform().SetPosition({0, L::kGroundY, 0});
  // A half turn about y points local +x to the left, child objects included. DirectionControl and
  // DetectorCollision get the same string below, so their direction agrees with the turn.
  if (d.startDirection == "left") f.transform().SetEulerAngles({0, 180, 0});
  f.AddComponent<Rigidbody2D>().mass = 1;
  // Raised by half its height, the box has its bottom at the origin, on the ground: 1.8 tall is
  // centred at 0.9, 2.0 tall at 1.0.
  f.AddComponent<BoxCollider2D>(d.boxSize, Vec2{0, d.boxSize.y / 2});
  // Every state must be added before Share(): the controller is moved from there and not usable
  // afterwards.
  AnimatorController controller;
  art::FighterControllers::AddBaseStates(controller, d.maxTypeAttack);
  AddFinishingStates(controller);
  if (kit.addStates) kit.addStates(controller);
  f.AddComponent<Animator>(std::move(controller).Share());
  art::FighterRig& rig = art::MakeFighterRig(f, art::FighterLook::Preset(d.lookIndex));
  rig.sortingOrder = 5;
  rig.SetMotion(kFinishingState, art::Motion::kSpinStrike);
  if (kit.setMotions) kit.setMotions(rig);

  f.AddComponent<DirectionControl>().currentDirection = d.startDirection;
  f.AddComponent<DetectorCollision>().startDirection = d.startDirection;
  AttackScript& attack = kit.strike(f);
  attack.minTypeAttack = d.minTypeAttack;
  attack.maxTypeAttack = d.maxTypeAttack;
  attack.hit_delayTime = d.hit_delayTime;
  attack.miss_delayTime = d.miss_delayTime;
  attack.attackLength = d.attackLength;
  kit.dash(f).distanceMove = d.distanceMove;
  kit.health(f).nameState = "Die";
  f.AddComponent<FlickerEffect>();
  f.AddComponent<ControllerUseSkill>();
  f.AddComponent<HealthItem>();
  f.AddComponent<ManaItem>();

  ThrowScript& throwing = kit.throwing(f);
  throwing.nameState = "Throw";
  throwing.item = ThrownKunaiTemplate();
  // As a child it turns with the fighter, which sets the kunai's course. With the fighter at x 3,
  // the hand is at 3.7 facing right and 2.3 facing left.
  GameObject& hand = rt.CreateObject("ThrowPoint", &f.transform());
  hand.transform().SetLocalPosition(kThrowHand);
  throwing.throwPoint = &hand.transform();

  // The miss marker floats above the fighter's head; hidden until a miss shows it.
  GameObject& miss = rt.CreateObject("MissMarker", &f.transform());
  miss.transform().SetLocalPosition({0, 2.5f, 0});
  art::MakeMissBadge(miss);
  miss.AddComponent<MissAnimationScript>();
  miss.SetActive(false);
  attack.missAnimation = &miss;

  AddFinishingTechnique(rt, f);
  if (kit.build) kit.build(rt, f, d);
  AddMissingCastingBases(f);
  return f;
}

void BuildStreet(Runtime& rt, Transform& fighter) {
  GameObject& ground = rt.CreateObject("Ground");
  ground.set_tag("Ground");
  // One unit high and centred half a unit down, the box has its top exactly at kGroundY, under the
  // fighter's feet. It reaches 30 units to each side and follows the fighter, so there is no end
  // to walk off.
  ground.transform().SetPosition({0, L::kGroundY - 0.5f, 0});
  ground.AddComponent<BoxCollider2D>(Vec2{60, 1});
  ground.AddComponent<FollowX>().target = &fighter;

  // The wrap-around points go along with the fighter, near both edges of the view.
  GameObject& left = rt.CreateObject("BoxPointLeft");
  left.set_tag("BoxPointLeft");
  left.transform().SetPosition({-L::kWrapDistance, 1, 0});
  left.AddComponent<BoxCollider2D>(Vec2{0.4f, 6}, Vec2{}, true);
  left.AddComponent<BoxPointLeft>();
  auto& followLeft = left.AddComponent<FollowX>();
  followLeft.target = &fighter;
  // Equals the starting x, as the fighter starts at 0; another value would make the point jump at
  // the first LateUpdate.
  followLeft.offsetX = -L::kWrapDistance;
  GameObject& right = rt.CreateObject("BoxPointRight");
  right.set_tag("BoxPointRight");
  right.transform().SetPosition({L::kWrapDistance, 1, 0});
  right.AddComponent<BoxCollider2D>(Vec2{0.4f, 6}, Vec2{}, true);
  right.AddComponent<BoxPointRight>();
  auto& followRight = right.AddComponent<FollowX>();
  followRight.target = &fighter;
  followRight.offsetX = L::kWrapDistance;

  BuildEndlessBackground(rt, fighter);
}

Prefab DropIcon(const char* name, Sprite icon) {
  // The icon is captured by value, since the Prefab outlives this call.
  return {name, [icon](GameObject& o) {
            auto& r = o.AddComponent<SpriteRenderer>(icon);
            r.sortingLayerName = "Effect";
            o.AddComponent<ItemDrop>().speed = L::kDropSpeed;
          }};
}

void BuildEffects(Runtime& rt) {
  auto& fx = rt.CreateObject("SpecialEffectsHelper").AddComponent<SpecialEffectsHelper>();
  fx.hitEffect1 = art::HitBurst1();
  fx.enemyGetHitEffect2 = art::HitBurst2();
  fx.hitEffect3 = art::HitBurst3();
  fx.kunaiHitEffet = art::KunaiHitBurst();
  fx.coin = DropIcon("CoinDrop", art::CoinIcon());
  fx.kunai = DropIcon("KunaiDrop", art::KunaiIcon());
  fx.life = DropIcon("LifeDrop", art::HeartIcon());
  fx.mana = DropIcon("ManaDrop", art::ManaPotionIcon());
}

void BuildSpawner(Runtime& rt) {
  GameObject& o = rt.CreateObject("Spawner");
  auto& spawner = o.AddComponent<Spawner>();
  // Index 0 is the fighter's right: its enemies face left (their forward); index 1 is the left.
  GameObject& rightSide = rt.CreateObject("SpawnPointRight", &o.transform());
  GameObject& leftSide = rt.CreateObject("SpawnPointLeft", &o.transform());
  leftSide.transform().SetEulerAngles({0, 180, 0});
  spawner.spawnPoints = {&rightSide.transform(), &leftSide.transform()};
  // Templates and boss ids must stay in step. Code n sits at index n - 1, and ten slots come
  // before the bosses, so the first boss id, 11, means index 10. An extra slot ahead of the bosses
  // would shift them all.
  spawner.enemies = EnemyTemplates();
  spawner.bossId = BossIds();
  spawner.deltaXSoundNinja = L::kSpawnDistance;
  spawner.midNinjaY = L::kMidHeight;
  // At level 1 the slots that open up at levels 4 and 12 still give only their first kind, the
  // plain walker and the entering shooter.
  spawner.waveInfo.currentLevel = 1;
}

void BuildCamera(Runtime& rt, Transform& fighter) {
  GameObject& cam = rt.CreateObject("Main Camera");
  cam.transform().SetPosition({0, L::kCameraY, -10});
  cam.AddComponent<Camera>().orthographicSize = L::kCameraHalfHeight;
  cam.AddComponent<FollowX>().target = &fighter;
  cam.AddComponent<CameraScript>();
  cam.AddComponent<ScreenShake>();
}

}  // namespace

void BuildEndlessBackground(Runtime& rt, Transform& fighter) {
  // A tile template with the seven themes, and the strip's first tiles around the fighter.
  Prefab tile{"StreetTile", [](GameObject& o) {
                auto& r = o.AddComponent<SpriteRenderer>();
                r.sortingLayerName = "Background";
                o.AddComponent<BackgroundScript>().sprites = art::StreetThemes();
              }};
  GameObject& strip = rt.CreateObject("Background");
  auto& generator = strip.AddComponent<GeneratorBackgroundScript>();
  generator.background = tile;
  generator.player = &fighter;
  // Shifts the tiles so that the ground line drawn in the art, at kStreetGroundY within a tile,
  // lands on kGroundY. It must be set before the loop below places the first tiles.
  generator.backGroundY = L::kGroundY - art::kStreetGroundY;
  // The lambda reads typeBackground at each call instead of copying it now, so the light sees
  // later theme changes. It refers to the generator component on this same object, not to a local.
  strip.AddComponent<art::StreetLight>().theme = [&generator] { return generator.typeBackground; };
  // Three tiles, one tile width apart and listed from left to right, with the middle one at x 0,
  // where the fighter starts.
  for (float x : {-art::kStreetTileWidth, 0.0f, art::kStreetTileWidth}) {
    generator.currentBackgrounds.push_back(&rt.Instantiate(tile, {x, generator.backGroundY, 0}));
  }
}

GameObject& BuildFighterStage(Runtime& rt, const FighterDescription& d, const KitParts& kit,
                              const std::function<void(Runtime&)>& enemies) {
  SetUpGameLayers(rt);
  AddPersistentObjects(rt);
  rt.CreateObject("SceneTracer").AddComponent<SceneTracer>();
  GameObject& fighter = BuildFighter(rt, d, kit);
  BuildCamera(rt, fighter.transform());
  BuildStreet(rt, fighter.transform());
  BuildEffects(rt);
  // Calling an empty std::function would throw, so the default argument selects the spawner
  // instead. A given builder runs last and can find the fighter, street and effects already made.
  if (enemies) {
    enemies(rt);
  } else {
    BuildSpawner(rt);
  }
  return fighter;
}

void BuildFighterScene(Runtime& rt, const FighterDescription& d) {
  // Stage and interface share this one kit by reference. It ends with this function, so objects
  // that live on must copy what they need from it.
  const KitParts kit = d.kit();
  GameObject& fighter = BuildFighterStage(rt, d, kit);

  GameObject& controller = rt.CreateObject("GameController");
  controller.set_tag("GameController");
  auto& run = controller.AddComponent<GameManagerTest>();
  // The manager has to exist first: the interface stores its labels and panels in it, and the
  // button callbacks hold a reference to it. The kit's own widgets and the panel holder in turn
  // need the root and control panel made here.
  GameInterface ui = BuildGameInterface(rt, run, kit, d, fighter);
  if (kit.buildInterface) kit.buildInterface(rt, fighter, ui.root->transform());
  auto& holder = rt.CreateObject("ControllerPanelHolder").AddComponent<ControllerPanelHolder>();
  holder.controllPanel = ui.controlPanel;
}

}  // namespace dash::game
