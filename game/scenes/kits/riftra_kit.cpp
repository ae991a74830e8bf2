// Pernek: a rift torn open before him (first technique) that kills every enemy touching it for
// four seconds; while it stands, the other side's first-technique button sends it over there. And a
// great kunai hurled along the facing side (second technique) while the world slows to half.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_technique_icons.h"
#include "game/art/great_kunai_art.h"
#include "game/art/rift_art.h"
#include "game/kits/pernek_kid_kunai.h"
#include "game/kits/pernek_riftra.h"
#include "game/kits/pernek_skill_button_1_left.h"
#include "game/kits/pernek_skill_button_1_right.h"
#include "game/kits/quillon_sword_object.h"
#include "game/kits/riftra.h"
#include "game/scenes/follow_x.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/slow_time_pieces.h"
#include "game/scenes/street_layout.h"

namespace dash::game {
namespace {

// Where the rift stands: this far from the fighter's middle, on either side.
constexpr float kRiftDistance = 1.8f;
constexpr float kKunaiSpeed = 11;
// The world's seconds the kunai's slowdown lasts (twice that in real time).
constexpr float kSlowdown = 0.8f;

void AddStates(AnimatorController& c) {
  c.State("PernekRiftra", 0.6f)
      .Event(0.03f, "MakeHandSealSound")
      .Event(0.05f, "StarUmbrixSkill")
      .Event(0.25f, "InitRiftra")
      .Event(0.6f, "FinishSkillAttack1");
  c.State("PernekKunai", 0.55f)
      .Event(0.04f, "StartWaterDragon")
      .Event(0.3f, "GenDragon")
      .Event(0.55f, "FinishSkillAttack2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("PernekRiftra", art::Motion::kCast);
  rig.SetMotion("PernekKunai", art::Motion::kThrow);
}

Prefab GreatKunai() {
  return {"PernekGreatKunai", [](GameObject& o) {
            MakeTechniqueBody(o, {1.3f, 0.4f});
            AnimatorController c;
            art::AddGreatKunaiStates(c);
            o.AddComponent<Animator>(std::move(c).Share());
            o.AddComponent<art::GreatKunaiArt>();
            o.AddComponent<QuillonSwordObject>().moveSpeed = kKunaiSpeed;
          }};
}

// A point on the street beside the fighter that goes along with him but never turns with him.
Transform& SidePoint(Runtime& rt, GameObject& f, const char* name, float offsetX) {
  GameObject& point = rt.CreateObject(name);
  point.transform().SetPosition({f.transform().position().x + offsetX, StreetLayout::kGroundY, 0});
  auto& follow = point.AddComponent<FollowX>();
  follow.target = &f.transform();
  follow.offsetX = offsetX;
  return point.transform();
}

GameObject& RiftObject(Runtime& rt, Transform& right, Transform& left) {
  GameObject& o = rt.CreateObject("Riftra");
  MakeTechniqueBody(o, {1.0f, 2.2f});
  o.GetComponent<BoxCollider2D>()->offset = {0, 1.1f};
  AnimatorController c;
  art::AddRiftStates(c);
  EventAt(c, "RiftraStart", 0, "SetNotHiding");
  EventAtEnd(c, "RiftraStart", "ChangeFromStartToLoop");
  EventAt(c, "RiftraEnd", 0, "SetIsHiding");
  EventAtEnd(c, "RiftraEnd", "Hide");
  EventAtEnd(c, "RiftraEndWithoutHide", "SwitchPosition");
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::RiftArt>();
  auto& rift = o.AddComponent<Riftra>();
  rift.riftraPointRight = &right;
  rift.riftraPointLeft = &left;
  o.SetActive(false);
  return o;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  Transform& right = SidePoint(rt, f, "RiftraPointRight", kRiftDistance);
  Transform& left = SidePoint(rt, f, "RiftraPointLeft", -kRiftDistance);
  auto& riftra = f.AddComponent<PernekRiftra>();
  riftra.nameState = "PernekRiftra";
  riftra.delayToReturnIdle = 0.15f;
  riftra.umbrixFire = &RiftObject(rt, right, left);
  riftra.umbrixPointRight = &KitAnchor(rt, f, "RiftraFront", {kRiftDistance, 0, 0});
  riftra.umbrixPointLeft = &KitAnchor(rt, f, "RiftraBack", {-kRiftDistance, 0, 0});
  riftra.riftraPointRight = &right;
  riftra.riftraPointLeft = &left;

  auto& kunai = f.AddComponent<PernekKidKunai>();
  kunai.nameState = "PernekKunai";
  kunai.delayToReturnIdle = kSlowdown;
  kunai.waterDragon = GreatKunai();
  kunai.waterDragonPoint = &KitAnchor(rt, f, "GreatKunaiPoint", {0.7f, 1.15f, 0});
  kunai.smallVeyl = &SlowTimeAura(rt, f, "KunaiSlowAura");
}

}  // namespace

KitParts RiftraKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kSkill1, art::RiftraIcon,
       UsePair<PernekSkillButton1Left, PernekSkillButton1Right>()},
      {TechniqueSlot::kSkill2, art::SlowKunaiIcon},
  };
  return kit;
}

}  // namespace dash::game
