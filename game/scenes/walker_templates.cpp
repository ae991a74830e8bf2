#include "game/scenes/walker_templates.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/enemy_kind_controllers.h"
#include "game/art/enemy_kind_look.h"
#include "game/art/enemy_kind_rig.h"
#include "game/art/enemy_poses.h"
#include "game/art/shark_art.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_look.h"
#include "game/art/walker_rig.h"
#include "game/enemies/appear_enemy.h"
#include "game/enemies/auto_destroy_script.h"
#include "game/enemies/enemy.h"
#include "game/enemies/fast_attack_enemy.h"
#include "game/enemies/shark.h"
#include "game/enemies/shark_caller_enemy.h"
#include "game/enemies/shark_enemy.h"
#include "game/enemies/stopable_enemy.h"
#include "game/enemies/teleport_enemy.h"
#include "game/flow/game_over_script.h"
#include "game/items/drop_item.h"
#include "game/scenes/bird_templates.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/street_layout.h"

namespace dash::game {
namespace {

// What differs between the walkers.
struct WalkerTuning {
  const char* name;
  float moveSpeed;  // units per second before the level's speed factor
  int health;       // blows to kill
  float cooldown;   // ATTACK_COOLDOWN: a blow every this many seconds once in reach
  float firstBlow;  // starting attackCooldown: the first blow comes a little later than that
  float scale;      // size against the fighter
  int coinValue = 5;
};

// Walkers come in at 1.5 to 2.4 units a second: from 7 units out that is 3 to 5 seconds, enough
// to see them coming on a phone, and a blow every 1.2 to 1.6 s once they stand in reach.
constexpr WalkerTuning kPlain[] = {
    {"SoundNinja", 1.6f, 1, 1.5f, 0.5f, 1.0f},  {"SandNinja", 1.8f, 1, 1.4f, 0.45f, 1.0f},
    {"Dovik", 1.5f, 2, 1.5f, 0.5f, 1.05f},      {"MidNinja", 2.1f, 1, 1.3f, 0.4f, 0.95f},
    {"Ondrel", 1.9f, 2, 1.4f, 0.45f, 1.05f},    {"Venko", 1.7f, 1, 1.3f, 0.4f, 1.0f},
    {"Spare", 2.0f, 1, 1.4f, 0.45f, 1.0f},      {"BirdNinja", 2.4f, 1, 1.2f, 0.35f, 0.9f},
    {"Uldro", 1.6f, 3, 1.5f, 0.5f, 1.1f},       {"BossCode", 1.2f, 6, 1.6f, 0.6f, 1.3f},
};

// The body, sight, drop and off-screen rules every walker shares; `Kind` is its enemy class.
template <class Kind>
Kind& AddWalker(GameObject& root, const WalkerTuning& t, AnimatorController controller,
                const art::WalkerLook& look, const art::EnemyKindLook* kindMotions) {
  root.set_tag("Enemy");
  root.set_layer(GameLayers::kEnemy);
  const float w = 0.7f * t.scale, h = 1.7f * t.scale;
  // Feet at the object's origin; the spawner puts it on the street line.
  root.AddComponent<Rigidbody2D>().mass = 1;
  root.AddComponent<BoxCollider2D>(Vec2{w, h}, Vec2{0, h / 2});
  root.AddComponent<Animator>(std::move(controller).Share());
  art::WalkerLook sized = look;
  sized.size = t.scale;
  if (kindMotions) {
    art::MakeKindRig(root, sized, *kindMotions);
  } else {
    art::MakeWalkerRig(root, sized);
  }
  // The sight ray starts at the chest, on the front edge (forward is -x).
  GameObject& eye = root.runtime().CreateObject("rayOrigion", &root.transform());
  eye.transform().SetLocalPosition({-w / 2, h * 0.55f, 0});

  auto& e = root.AddComponent<Kind>();
  e.rayOrigion = &eye.transform();
  e.moveSpeed = t.moveSpeed;
  e.attackLength = 0.55f;  // from the front edge: close enough to touch the fighter
  e.ATTACK_COOLDOWN = t.cooldown;
  e.attackCooldown = t.firstBlow;
  e.health = t.health;
  e.deltaXPullBack = 0.9f;
  e.speedPullBack = 7;
  e.stunCooldown = 0.35f;

  // Mostly coins, now and then kunai, rarely an item.
  auto& drop = root.AddComponent<DropItem>();
  drop.percentLife = 0.03f;
  drop.percentKunai = 0.12f;
  drop.percentCoin = 0.62f;
  drop.percentMana = 0.65f;
  drop.coinValue = t.coinValue;

  root.AddComponent<GameOverScript>();
  root.AddComponent<AutoDestroyScript>();
  return e;
}

// The shark a caller lets go: it swims at 3.2 units a second, so from where its caller stands it
// reaches the fighter in about a second, time enough to see the fin coming and cut it. Its box
// stands on the street line and covers the fighter's chest, where his dash ray and blows pass.
Prefab SwimmingShark() {
  return {"Shark", [](GameObject& o) {
            // Tagged as an enemy, so strikes and techniques find it, but on the default layer:
            // the enemy layer never touches the fighter's, and a shark must.
            o.set_tag("Enemy");
            o.AddComponent<Rigidbody2D>().set_isKinematic(true);
            o.AddComponent<BoxCollider2D>(Vec2{1.7f, 1.3f}, Vec2{-0.1f, 0.75f}, true);
            AnimatorController c;
            art::AddSharkStates(c);
            EventAtEnd(c, "Cut", "Remove");
            EventAtEnd(c, "Dive", "Remove");
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::SharkArt>().sortingOrder = 4;
            o.AddComponent<Shark>().moveSpeed = 3.2f;
            o.AddComponent<SharkEnemy>();
          }};
}

AnimatorController WalkerStates(art::EnemyKindLook kind) {
  AnimatorController c;
  art::WalkerControllers::AddBaseStates(c);
  art::EnemyKindControllers::AddStates(c, kind);
  c.Default(art::EnemyKindControllers::DefaultState(kind));
  return c;
}

}  // namespace

Prefab PlainWalker(int typeCode) {
  const WalkerTuning t = kPlain[std::clamp(typeCode, 1, 10) - 1];
  return {t.name, [t, typeCode](GameObject& root) {
            AnimatorController c;
            art::WalkerControllers::AddBaseStates(c);
            AddWalker<Enemy>(root, t, std::move(c), art::WalkerLook::ForType(typeCode), nullptr);
          }};
}

Prefab BossWalker() {
  constexpr WalkerTuning t{"BossWalker", 1.2f, 6, 1.6f, 0.6f, 1.3f, 25};
  return {t.name, [t](GameObject& root) {
            AnimatorController c;
            art::WalkerControllers::AddBaseStates(c);
            AddWalker<Enemy>(root, t, std::move(c), art::WalkerLook::ForType(10), nullptr);
          }};
}

// Stops three to four and a half units out, winds up, then dashes straight through the fighter;
// one blow kills it.
Prefab FastAttackWalker() {
  constexpr WalkerTuning t{"FastAttackNinja", 2.0f, 1, 1.4f, 0.45f, 1.0f};
  return {t.name, [t](GameObject& root) {
            const auto kind = art::EnemyKindLook::kFastAttack;
            AnimatorController c = WalkerStates(kind);
            EventAt(c, "PrepareAttack", 0.15f, "SetFastMoveSpeed");
            auto& e = AddWalker<FastAttackEnemy>(root, t, std::move(c), art::NamedLook(kind), &kind);
            e.isRunning = true;
            e.fastAttackSpeed = 12;
            e.timeBeforeFastAttack = 0.5f;
            e.fastAttackLength = 0.6f;
            e.originalAttackLength = 0.4f;
          }};
}

// Now and then stops short for a moment before walking on, which breaks the rhythm of the taps.
Prefab HesitatingWalker() {
  constexpr WalkerTuning t{"StopableNinja", 1.9f, 1, 1.4f, 0.45f, 1.0f};
  return {t.name, [t](GameObject& root) {
            const auto kind = art::EnemyKindLook::kStopable;
            auto& e = AddWalker<StopableEnemy>(root, t, WalkerStates(kind), art::NamedLook(kind),
                                               &kind);
            e.originalAttackLength = e.attackLength;
            e.timeStop = 0.3f;
          }};
}

// The first blow sends it to the other side of the fighter; the second kills it.
Prefab TeleportingWalker() {
  constexpr WalkerTuning t{"TeleportNinja", 1.6f, 2, 1.5f, 0.5f, 1.0f};
  return {t.name, [t](GameObject& root) {
            const auto kind = art::EnemyKindLook::kTeleport;
            AnimatorController c = WalkerStates(kind);
            EventAt(c, "Teleport", 0.6f, "Teleport");
            EventAt(c, "Appear", 0.85f, "SetNonTeleporting");
            auto& e = AddWalker<TeleportEnemy>(root, t, std::move(c), art::NamedLook(kind), &kind);
            e.teleportDistance = 3;
          }};
}

// Steps in, and half the time stands off to shoot: a dart, or a big bomb bird.
Prefab EnteringShooter() {
  constexpr WalkerTuning t{"SandNinja", 1.8f, 1, 1.4f, 0.45f, 1.0f};
  return {t.name, [t](GameObject& root) {
            const auto kind = art::EnemyKindLook::kSandNinja;
            AnimatorController c = WalkerStates(kind);
            EventAt(c, "Enter", 1.0f, "Appear");
            EventAt(c, "SkillAttack", 0.3f, "Shoot");
            EventAt(c, "SkillAttack", 0.9f, "FinishSkillAttack");
            auto& e = AddWalker<AppearEnemy>(root, t, std::move(c), art::NamedLook(kind), &kind);
            GameObject& mouth = root.runtime().CreateObject("ShotPoint", &root.transform());
            mouth.transform().SetLocalPosition({-0.5f, 1.15f, 0});
            e.spawmSkillPoint = &mouth.transform();
            e.skillObjects = {DartShot(), BigBombBird()};
            e.percent_skill_attack = 0.5f;
          }};
}

// Sees the fighter from 3.8 units, stops and calls: the shark leaves at the seal's release, a second
// before the caller walks on. One blow kills it, and a blow before the release calls nothing.
Prefab SharkCaller() {
  constexpr WalkerTuning t{"SharkCaller", 1.7f, 1, 1.4f, 0.45f, 1.0f};
  return {t.name, [t](GameObject& root) {
            const auto kind = art::EnemyKindLook::kSharkCaller;
            AnimatorController c = WalkerStates(kind);
            EventAt(c, "SkillAttack", art::EnemyPoses::kBossSkillBlow, "ReleaseShark");
            EventAtEnd(c, "SkillAttack", "FinishCall");
            auto& e =
                AddWalker<SharkCallerEnemy>(root, t, std::move(c), art::NamedLook(kind), &kind);
            GameObject& wave = root.runtime().CreateObject("SharkPoint", &root.transform());
            wave.transform().SetLocalPosition({-0.7f, 0, 0});
            e.sharkPoint = &wave.transform();
            e.sharkObject = SwimmingShark();
            e.callLength = 3.8f;
          }};
}

}  // namespace dash::game
