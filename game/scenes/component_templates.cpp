#include "game/scenes/component_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/enemy_kind_controllers.h"
#include "game/art/enemy_kind_look.h"
#include "game/art/enemy_kind_rig.h"
#include "game/bosses/dovik_auto_destroy.h"
#include "game/bosses/dovik_detector_collision.h"
#include "game/bosses/dovik_health.h"
#include "game/bosses/ondrel_move.h"
#include "game/bosses/uldro_attack.h"
#include "game/bosses/uldro_detector.h"
#include "game/bosses/venko_appear.h"
#include "game/enemies/auto_destroy_script.h"
#include "game/enemies/component_enemy.h"
#include "game/enemies/component_enemy_parts.h"
#include "game/enemies/enemy_appear.h"
#include "game/enemies/mid_ninja_appear.h"
#include "game/flow/game_over_script.h"
#include "game/items/drop_item.h"
#include "game/scenes/bird_templates.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {
namespace {

using art::EnemyKindLook;

// The states of `kind` with the events every assembled enemy needs: the blow in the attack,
// which then hands over to "Idle" so the next attack can start the clip again.
AnimatorController KindStates(EnemyKindLook kind) {
  AnimatorController c = art::EnemyKindControllers::Make(kind);
  EventAt(c, "Attack", 0.6f, "AttackEffect");
  const int attack = c.FindState("Attack");
  if (attack >= 0) AnimatorStateBuilder(c, static_cast<std::size_t>(attack)).Next("Idle");
  return c;
}

ComponentEnemyValues Values(float moveSpeed, int health) {
  ComponentEnemyValues v;
  v.moveSpeed = moveSpeed;
  v.health = health;
  v.attackLength = 0.5f;
  v.missDelayTime = 0.4f;
  v.gravityScale = 0;  // the box is a trigger: it would fall through the street
  return v;
}

void SetDrops(DropItem& drop, int coinValue = 5) {
  drop.percentLife = 0.03f;
  drop.percentKunai = 0.12f;
  drop.percentCoin = 0.62f;
  drop.percentMana = 0.65f;
  drop.coinValue = coinValue;
}

// The mid-height codes are put above the street by the spawner: such an enemy falls onto it, so
// its box is solid (enemies pass through the fighter and each other by their layers). A floating
// one could neither be struck nor strike, and would be counted only when it walked off screen.
void DropOntoTheStreet(const ComponentEnemyParts& parts) {
  parts.box->isTrigger = false;
  parts.body->set_gravityScale(1);
}

// The look and the controller, once the parts are in.
void Finish(GameObject& root, EnemyKindLook kind, AnimatorController controller) {
  root.AddComponent<Animator>(std::move(controller).Share());
  art::MakeKindRig(root, kind);
  root.AddComponent<GameOverScript>();
}

// An entrance from above or from smoke: sight and walk wait for the entrance clip's end.
template <class Entrance>
Prefab Entering(const char* name, EnemyKindLook kind, bool dropsIn) {
  return {name, [kind, dropsIn](GameObject& root) {
            ComponentEnemyValues v = Values(2.0f, 1);
            v.waitForEntrance = true;
            auto parts = AddComponentEnemyParts(root, v);
            if (dropsIn) DropOntoTheStreet(parts);
            SetDrops(*parts.drop);
            root.AddComponent<Entrance>();
            AnimatorController c = KindStates(kind);
            // The drop is the mid ninja's "Enter"; the others come out of smoke ("Appear").
            const std::string entrance = c.FindState("Enter") >= 0 ? "Enter" : "Appear";
            c.Default(entrance);
            EventAtEnd(c, entrance, "Appear");
            Finish(root, kind, std::move(c));
            root.AddComponent<AutoDestroyScript>();
          }};
}

}  // namespace

Prefab MidNinja() { return Entering<MidNinjaAppear>("MidNinja", EnemyKindLook::kMidNinja, true); }

Prefab SmokeNinja() { return Entering<EnemyAppear>("SmokeNinja", EnemyKindLook::kTeleport, true); }

// The first blow sends it to the other side of the fighter instead of killing it.
Prefab Dovik() {
  return {"Dovik", [](GameObject& root) {
            auto parts =
                AddComponentEnemyParts<EnemyMove, DovikDetectorCollision, EnemyAttack, DovikHealth>(
                    root, Values(1.6f, 1));
            parts.health->teleportDistance = 2.8f;
            SetDrops(*parts.drop);
            AnimatorController c = KindStates(EnemyKindLook::kDovik);
            EventAt(c, "Teleport", 0.2f, "Dissapear");
            EventAt(c, "Teleport", 0.8f, "Teleport");
            EventAtEnd(c, "Appear", "Appear");
            Finish(root, EnemyKindLook::kDovik, std::move(c));
            root.AddComponent<DovikAutoDestroy>();
          }};
}

// Walks, stops short now and then for a moment, and walks on.
Prefab Ondrel() {
  return {"Ondrel", [](GameObject& root) {
            auto parts = AddComponentEnemyParts<OndrelMove>(root, Values(1.8f, 2));
            SetDrops(*parts.drop);
            Finish(root, EnemyKindLook::kOndrel, KindStates(EnemyKindLook::kOndrel));
            root.AddComponent<AutoDestroyScript>();
          }};
}

// Steps in with a bomb that it throws first, then walks on.
Prefab VenkoNinja() {
  return {"Venko", [](GameObject& root) {
            ComponentEnemyValues v = Values(1.7f, 1);
            v.waitForEntrance = true;
            auto parts = AddComponentEnemyParts(root, v);
            DropOntoTheStreet(parts);
            SetDrops(*parts.drop);
            auto& venko = root.AddComponent<VenkoAppear>();
            venko.bombBird = VenkoThrownBomb();
            GameObject& hand = root.runtime().CreateObject("BirdPoint", &root.transform());
            hand.transform().SetLocalPosition({-0.7f, 0, 0});
            venko.bombBirdPosition = &hand.transform();
            AnimatorController c = KindStates(EnemyKindLook::kVenko);
            c.Default("Enter");
            EventAtEnd(c, "Enter", "Appear");
            EventAt(c, "SkillAttack", 0.5f, "InitBombBird");
            EventAtEnd(c, "SkillAttack", "RealAppear");
            Finish(root, EnemyKindLook::kVenko, std::move(c));
            root.AddComponent<AutoDestroyScript>();
          }};
}

// Stops a few units out, paws the ground, then rushes through at speed.
Prefab Uldro() {
  return {"Uldro", [](GameObject& root) {
            auto parts = AddComponentEnemyParts<EnemyMove, UldroDetector, UldroAttack>(
                root, Values(1.6f, 2));
            parts.detector->timeStop = 0.4f;
            parts.detector->attackMoveSpeed = 9;
            SetDrops(*parts.drop);
            AnimatorController c = KindStates(EnemyKindLook::kUldro);
            EventAtEnd(c, "PrepareAttack", "EnableMove");
            const int prepare = c.FindState("PrepareAttack");
            if (prepare >= 0)
              AnimatorStateBuilder(c, static_cast<std::size_t>(prepare)).Next("Rush");
            Finish(root, EnemyKindLook::kUldro, std::move(c));
            root.AddComponent<AutoDestroyScript>();
          }};
}

}  // namespace dash::game
