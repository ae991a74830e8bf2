/*
 * Builds the list of boss prefabs and the objects their techniques bring in: the arrow, the gate
 * and the two gate halves. Each boss entry makes the controller for its look, hangs events on its
 * clips, adds the components and ends with Finish, which takes the controller over. The first four
 * share AddBoss, while the fifth is assembled from enemy parts under a BossController. The clips
 * drive the fight by sending messages by name at set points, so state names, event names and
 * skillName have to agree.
 */
#include "game/scenes/boss_templates.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/astrel_arrow_art.h"
#include "game/art/enemy_kind_controllers.h"
#include "game/art/enemy_kind_look.h"
#include "game/art/enemy_kind_rig.h"
#include "game/art/fyrd_half_art.h"
#include "game/art/gate_art.h"
#include "game/art/gate_impact.h"
#include "game/bosses/astrel_arrow.h"
#include "game/bosses/astrel_boss.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_controller.h"
#include "game/bosses/boss_health.h"
#include "game/bosses/boss_sound_effect_helper.h"
#include "game/bosses/fyrd_boss.h"
#include "game/bosses/fyrd_left.h"
#include "game/bosses/fyrd_right.h"
#include "game/bosses/gate.h"
#include "game/bosses/venko_boss.h"
#include "game/enemies/component_enemy.h"
#include "game/enemies/component_enemy_parts.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/enemy_detector_collision.h"
#include "game/enemies/enemy_move.h"
#include "game/flow/game_over_script.h"
#include "game/items/drop_item.h"
#include "game/scenes/bird_templates.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/kits/kit_objects.h"

namespace dash::game {
namespace {

using art::EnemyKindLook;

// Height above the boss's own origin: the middle of the 2.4 high box, which is raised by 1.2 so
// that its lower edge lies at the origin.
constexpr float kChest = 1.2f;

// The body, look, drop and clips every boss shares. `skillName` is its technique's state; the
// caller adds the technique's own events and components.
template <class Kind>
Kind& AddBoss(GameObject& root, AnimatorController& c) {
  root.set_tag("Enemy");
  root.set_layer(GameLayers::kEnemy);
  root.AddComponent<Rigidbody2D>().set_gravityScale(0);
  root.AddComponent<BoxCollider2D>(Vec2{1.0f, 2.4f}, Vec2{0, 1.2f}, true);
  auto& drop = root.AddComponent<DropItem>();
  drop.percentLife = 0.5f;
  drop.percentKunai = 0.5f;
  drop.percentCoin = 1.0f;
  drop.percentMana = 0.7f;
  drop.coinValue = 30;
  root.AddComponent<BossSoundEffectHelper>();
  c.Default("Enter");
  EventAtEnd(c, "Enter", "Appear");
  // These three fall at the same moment; "Remove" is listed after the two messages that this
  // object still has to receive.
  EventAtEnd(c, "Dissappear", "ProcessWhenFinishFaceBoss");
  EventAtEnd(c, "Dissappear", "SetPlayerCanAttack");
  EventAtEnd(c, "Dissappear", "Remove");
  EventAtEnd(c, "Dying", "Remove");
  GameObject& hand = root.runtime().CreateObject("SkillPoint", &root.transform());
  // A starting place only: the archer's entry moves this point after AddBoss returns.
  hand.transform().SetLocalPosition({-0.8f, kChest, 0});
  auto& boss = root.AddComponent<Kind>();
  boss.skillPoint = &hand.transform();
  boss.stopRange = 1.5f;
  boss.moveSpeed = 2.5f;
  boss.delayBeforeDissappear = 1.2f;
  // Returned so that each entry can set its skillName and skillObject and replace the values
  // above, as the gate maker does with delayBeforeDissappear.
  return boss;
}

// Has to come last: the controller is moved into a shared one here, so an event the caller adds to
// its own variable afterwards would not reach the boss.
void Finish(GameObject& root, EnemyKindLook look, AnimatorController c) {
  root.AddComponent<Animator>(std::move(c).Share());
  art::MakeKindRig(root, look);
  root.AddComponent<GameOverScript>();
}

Prefab AstrelArrowShot() {
  return {"AstrelArrow", [](GameObject& root) {
            // Gravity does not bend the arrow's path, since the body is kinematic.
            root.AddComponent<Rigidbody2D>().set_isKinematic(true);
            root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.3f}, Vec2{}, true);
            AnimatorController c;
            art::AddAstrelArrowStates(c);
            root.AddComponent<Animator>(std::move(c).Share());
            root.AddComponent<art::AstrelArrowArt>();
            root.AddComponent<AstrelArrow>().moveSpeed = 9;
            root.AddComponent<GameOverScript>();
          }};
}

Prefab FallingGate() {
  return {"Gate", [](GameObject& root) {
            // This body does fall, at twice the usual gravity. The box is 2.0 high and raised by
            // 1.0, so the gate's foot is at its origin.
            root.AddComponent<Rigidbody2D>().set_gravityScale(2);
            root.AddComponent<BoxCollider2D>(Vec2{1.6f, 2.0f}, Vec2{0, 1.0f});
            AnimatorController c;
            art::AddGateStates(c);
            EventAtEnd(c, "GateDissappear", "Remove");
            root.AddComponent<Animator>(std::move(c).Share());
            root.AddComponent<art::GateArt>();
            auto& gate = root.AddComponent<Gate>();
            GameObject& impact =
                root.runtime().Instantiate(art::GateImpact(), {}, {}, &root.transform());
            // Made ahead of time as a child of the gate and switched off at once, so the impact
            // stays hidden until it is turned on through `effect`.
            impact.SetActive(false);
            gate.effect = &impact;
            root.AddComponent<GameOverScript>();
          }};
}

// One half of the gate seal at the fighter's side; the left half calls the gate down.
template <class Half>
Prefab FyrdHalf(bool left) {
  // `left` is captured by value because the builder runs after this function has returned.
  return {left ? "FyrdLeft" : "FyrdRight", [left](GameObject& root) {
            AnimatorController c;
            art::AddFyrdHalfStates(c);
            if (left) EventAtEnd(c, "Show", "ShowGate");
            root.AddComponent<Animator>(std::move(c).Share());
            root.AddComponent<art::FyrdHalfArt>().left = left;
            auto& half = root.AddComponent<Half>();
            // `if constexpr` drops this line for FyrdRight, which therefore needs no `gate`
            // member. The flag and the type have to agree: FyrdHalf<FyrdRight>(true) would send
            // "ShowGate" with no gate assigned here.
            if constexpr (std::is_same_v<Half, FyrdLeft>) half.gate = FallingGate();
            root.AddComponent<GameOverScript>();
          }};
}

}  // namespace

// The position in the list is the type code less 11, so the archer, at index 2, is code 13. A boss
// inserted in the middle would shift the code of each one after it.
std::vector<Prefab> BossTemplates() {
  std::vector<Prefab> bosses;
  // 11: the masked general: his technique is a dart volley at the fighter.
  bosses.push_back({"Boss", [](GameObject& root) {
                      AnimatorController c = art::EnemyKindControllers::Make(EnemyKindLook::kBoss);
                      EventAt(c, "BossSkill", 0.4f, "GenSkillObject");
                      // Comes before the shot although it is added after it: the fraction, 0.1
                      // against 0.4, sets the time, not the order of these calls.
                      EventAt(c, "BossSkill", 0.1f, "MakeHandSealSound");
                      // AddBoss takes the controller by reference and adds the shared events to
                      // this same `c`, so it has to run before Finish moves it away.
                      auto& boss = AddBoss<Boss>(root, c);
                      boss.skillName = "BossSkill";
                      boss.skillObject = DartShot();
                      Finish(root, EnemyKindLook::kBoss, std::move(c));
                    }});
  // 12: the bird lord throws a bomb bird.
  bosses.push_back({"VenkoBoss", [](GameObject& root) {
                      AnimatorController c =
                          art::EnemyKindControllers::Make(EnemyKindLook::kVenkoBoss);
                      EventAt(c, "BossSkill", 0.45f, "GenSkillObject");
                      EventAt(c, "BossSkill", 0.1f, "MakeVenkoSound");
                      auto& boss = AddBoss<VenkoBoss>(root, c);
                      boss.skillName = "BossSkill";
                      boss.skillObject = VenkoThrownBomb();
                      Finish(root, EnemyKindLook::kVenkoBoss, std::move(c));
                    }});
  // 13: the archer leaps, hangs in the air and shoots down at the fighter.
  bosses.push_back({"AstrelBoss", [](GameObject& root) {
                      AnimatorController c =
                          art::EnemyKindControllers::Make(EnemyKindLook::kAstrelBoss);
                      // The state "Jump" sends a message that is also called "Jump". The arrow is
                      // tied to "RealAttack", not to the state in skillName, so the leap's own
                      // clip does not loose it.
                      EventAt(c, "Jump", 0.1f, "Jump");
                      EventAt(c, "Jump", 0.9f, "StopInAir");
                      EventAt(c, "RealAttack", 0.4f, "GenSkillObject");
                      auto& boss = AddBoss<Boss>(root, c);
                      boss.skillName = "Jump";
                      boss.skillObject = AstrelArrowShot();
                      // Higher and closer in than the 1.2 and 0.8 that AddBoss gives, so this has
                      // to follow that call.
                      boss.skillPoint->SetLocalPosition({-0.6f, 1.6f, 0});
                      // Stands beside the Boss component added above, not in place of it.
                      root.AddComponent<AstrelBoss>().upForce = 100;
                      Finish(root, EnemyKindLook::kAstrelBoss, std::move(c));
                    }});
  // 14: the gate maker seals the fighter between two halves and drops a gate on it.
  bosses.push_back({"FyrdBoss", [](GameObject& root) {
                      AnimatorController c =
                          art::EnemyKindControllers::Make(EnemyKindLook::kFyrdBoss);
                      // Long enough for the halves to show and the gate to fall and land before
                      // it is called away.
                      constexpr float kSeal = 2.6f;
                      const int skill = c.FindState("BossSkill");
                      // The clip has to be kSeal long for the fractions below to fall at the
                      // intended seconds.
                      if (skill >= 0) c.states[static_cast<std::size_t>(skill)].clip.length = kSeal;
                      // Dividing by kSeal turns seconds into a fraction of the clip: 0.3 / 2.6 is
                      // about 0.115 and 2.3 / 2.6 about 0.885. That leaves 2.0 seconds between
                      // calling up the halves and calling the gate away.
                      EventAt(c, "BossSkill", 0.3f / kSeal, "GenFyrd");
                      EventAt(c, "BossSkill", 2.3f / kSeal, "DissappearGate");
                      auto& boss = AddBoss<Boss>(root, c);
                      boss.skillName = "BossSkill";
                      // Replaces the 1.2 set by AddBoss, which is shorter than the sealing clip.
                      boss.delayBeforeDissappear = kSeal;
                      auto& fyrd = root.AddComponent<FyrdBoss>();
                      fyrd.leftFyrd = FyrdHalf<FyrdLeft>(true);
                      fyrd.rightFyrd = FyrdHalf<FyrdRight>(false);
                      Finish(root, EnemyKindLook::kFyrdBoss, std::move(c));
                    }});
  // 15: the samurai, an assembled boss: its controller walks and watches, its parts take the
  // blows.
  bosses.push_back(
      {"ComponentBoss", [](GameObject& root) {
         ComponentEnemyValues v;
         v.gravityScale = 0;
         v.boxSize = {1.0f, 2.4f};
         v.boxOffset = {0, 1.2f};
         v.rayOrigin = {0, kChest};
         auto& controller = root.AddComponent<BossController>();
         auto parts =
             AddComponentEnemyParts<EnemyMove, EnemyDetectorCollision, EnemyAttack, BossHealth>(
                 root, v);
         // The controller walks and watches; the parts only take the blows.
         parts.move->set_enabled(false);
         parts.detector->set_enabled(false);
         parts.drop->percentCoin = 1;
         parts.drop->percentKunai = 0.5f;
         parts.drop->coinValue = 30;
         GameObject& hand = root.runtime().CreateObject("SkillPoint", &root.transform());
         hand.transform().SetLocalPosition({-0.8f, kChest, 0});
         controller.rayOrigion = parts.rayOrigion;
         // Takes the health part's starting value, so that the two begin equal.
         controller.health = parts.health->health;
         controller.moveSpeed = 2.5f;
         controller.attackLength = 1.5f;
         controller.skillName = "BossSkill";
         controller.delayBeforeDissappear = 1.2f;
         controller.skillObject = DartShot();
         controller.skillPosition = &hand.transform();
         root.AddComponent<BossSoundEffectHelper>();
         AnimatorController c = art::EnemyKindControllers::Make(EnemyKindLook::kComponentBoss);
         // Starts on the walk, where the bosses made by AddBoss start on "Enter".
         c.Default("Running");
         EventAt(c, "Attack", 0.6f, "AttackEffect");
         EventAt(c, "BossSkill", 0.4f, "GenSkillObject");
         // One message here, where AddBoss hangs three on the end of the same clip.
         EventAtEnd(c, "Dissappear", "ProcessWhenBossDissappear");
         Finish(root, EnemyKindLook::kComponentBoss, std::move(c));
       }});
  return bosses;
}

}  // namespace dash::game
