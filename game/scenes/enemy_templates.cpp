#include "game/scenes/enemy_templates.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/walker_controllers.h"
#include "game/art/walker_look.h"
#include "game/art/walker_rig.h"
#include "game/enemies/auto_destroy_script.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_over_script.h"
#include "game/items/drop_item.h"
#include "game/scenes/game_layers.h"

namespace dash::game {
namespace {

constexpr int kBossStandInCode = 11;

// What differs between the walkers of the type codes.
struct WalkerTuning {
  int code;
  const char* name;
  float moveSpeed;   // units per second before the level's speed factor
  int health;        // blows to kill
  float cooldown;    // ATTACK_COOLDOWN: a blow every this many seconds once in reach
  float firstBlow;   // starting attackCooldown: the first blow comes a little later than that
  float scale;       // size against the fighter
};

// Walkers come in at 1.5 to 2.4 units a second: from 7 units out that is 3 to 5 seconds, enough
// to see them coming on a phone, and a blow every 1.2 to 1.6 s once they stand in reach.
constexpr WalkerTuning kWalkers[] = {
    {1, "SoundNinja", 1.6f, 1, 1.5f, 0.5f, 1.0f},
    {2, "SandNinja", 1.8f, 1, 1.4f, 0.45f, 1.0f},
    {3, "Dovik", 1.5f, 2, 1.5f, 0.5f, 1.05f},
    {4, "MidNinja", 2.1f, 1, 1.3f, 0.4f, 0.95f},
    {5, "Ondrel", 1.9f, 2, 1.4f, 0.45f, 1.05f},
    {6, "Venko", 1.7f, 1, 1.3f, 0.4f, 1.0f},
    {7, "Spare", 2.0f, 1, 1.4f, 0.45f, 1.0f},
    {8, "BirdNinja", 2.4f, 1, 1.2f, 0.35f, 0.9f},
    {9, "Uldro", 1.6f, 3, 1.5f, 0.5f, 1.1f},
    {10, "BossCode", 1.2f, 6, 1.6f, 0.6f, 1.3f},
    {kBossStandInCode, "BossWalker", 1.2f, 6, 1.6f, 0.6f, 1.3f},
};

Prefab MakeWalker(const WalkerTuning& t) {
  return {t.name, [t](GameObject& root) {
            root.set_tag("Enemy");
            root.set_layer(GameLayers::kEnemy);
            const float w = 0.7f * t.scale, h = 1.7f * t.scale;
            // Feet at the object's origin; the spawner puts it on the street line.
            root.AddComponent<Rigidbody2D>().mass = 1;
            root.AddComponent<BoxCollider2D>(Vec2{w, h}, Vec2{0, h / 2});
            root.AddComponent<Animator>(art::WalkerControllers::Make());
            art::WalkerLook look = art::WalkerLook::ForType(t.code == kBossStandInCode ? 10 : t.code);
            look.size = t.scale;
            art::MakeWalkerRig(root, look);

            // The sight ray starts at the chest, on the front edge (forward is -x).
            GameObject& eye = root.runtime().CreateObject("rayOrigion", &root.transform());
            eye.transform().SetLocalPosition({-w / 2, h * 0.55f, 0});

            auto& e = root.AddComponent<Enemy>();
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
            drop.coinValue = t.code == kBossStandInCode ? 25 : 5;

            root.AddComponent<GameOverScript>();
            root.AddComponent<AutoDestroyScript>();
          }};
}

}  // namespace

std::vector<Prefab> EnemyTemplates() {
  std::vector<Prefab> templates;
  for (const WalkerTuning& t : kWalkers) templates.push_back(MakeWalker(t));
  return templates;
}

std::vector<int> BossIds() { return {kBossStandInCode}; }

}  // namespace dash::game
