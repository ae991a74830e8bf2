// Sorvat's summons: a whirl of wind that throws four staffs spinning out to both sides, and a
// third technique on its own button that raises four columns of fire round him.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "game/art/fighter_rig.h"
#include "game/art/summon_art.h"
#include "game/art/summon_technique_icons.h"
#include "game/kits/sorvat_deft_skill.h"
#include "game/kits/sorvat_skill3.h"
#include "game/kits/sorvat_stick.h"
#include "game/kits/sumon_object.h"
#include "game/kits/sumon_object2.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/skill_button.h"

namespace dash::game {
namespace {

constexpr float kStaffSpeed = 4.5f;
constexpr float kFireX[] = {-2.6f, -1.3f, 1.3f, 2.6f};

void AddStates(AnimatorController& c) {
  c.State("SorvatStaffs", 1.3f)
      .Event(0.05f, "MakeWindSound")
      .Event(0.15f, "Sumon")
      .Event(1.25f, "FinishSkillAttack2Side");
  c.State("SorvatFires", 1.3f)
      .Event(0.02f, "StartSumonSkill")
      .Event(0.2f, "Sumon")
      .Event(1.2f, "FinishSumonSkill")
      .Event(1.2f, "ActiveSumonSkillButton");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("SorvatStaffs", art::Motion::kSpread);
  rig.SetMotion("SorvatFires", art::Motion::kSeal);
}

// `endCall`: what its clip calls at its end, if anything.
GameObject& Summoned(Runtime& rt, const char* name, const char* look, Transform* parent,
                     const char* endCall = nullptr) {
  GameObject& o = rt.CreateObject(name, parent);
  AnimatorController c;
  art::AddSummonState(c, look);
  if (endCall) EventAtEnd(c, look, endCall);
  o.AddComponent<Animator>(std::move(c).Share());
  o.AddComponent<art::SummonArt>();
  return o;
}

// The whirl with its four staffs, two flying each way at two heights.
GameObject& StaffSummon(Runtime& rt) {
  // It puts itself away when its clip ends, should the fighter's clip not get to it (a fall).
  GameObject& whirl = Summoned(rt, "SorvatStaffs", "SummonSwirl", nullptr, "Hide");
  whirl.AddComponent<SumonObject2>();
  auto& sticks = whirl.AddComponent<SorvatStick>();
  const float at[4][2] = {{0.5f, 0.6f}, {0.5f, 1.4f}, {-0.5f, 0.6f}, {-0.5f, 1.4f}};
  for (const auto& [x, y] : at) {
    GameObject& staff = Summoned(rt, "Staff", "Staff", &whirl.transform());
    staff.set_tag("Skill");
    staff.AddComponent<Rigidbody2D>().set_isKinematic(true);
    staff.AddComponent<BoxCollider2D>(Vec2{1.6f, 0.35f}, Vec2{}, true);
    staff.transform().SetLocalPosition({x, y, 0});
    if (x < 0) staff.transform().SetLocalRotation(Rotation::Euler(0, 180, 0));
    staff.AddComponent<SumonObject>().moveSpeedX = kStaffSpeed;
    GameObject& place = rt.CreateObject("StaffPlace", &whirl.transform());
    place.transform().SetLocalPosition({x, y, 0});
    sticks.sticks.push_back(&staff);
    sticks.stickOrigionalTransforms.push_back(&place.transform());
  }
  whirl.SetActive(false);
  return whirl;
}

GameObject& FireColumn(Runtime& rt) {
  GameObject& fire = Summoned(rt, "FireColumn", "FireColumn", nullptr, "Hide");
  fire.set_tag("Skill");
  fire.AddComponent<Rigidbody2D>().set_isKinematic(true);
  fire.AddComponent<BoxCollider2D>(Vec2{1.1f, 2.2f}, Vec2{0, 1.1f}, true);
  fire.AddComponent<SumonObject2>();
  fire.SetActive(false);
  return fire;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& staffs = f.AddComponent<SorvatDeftSkill>();
  staffs.nameState = "SorvatStaffs";
  staffs.delayToReturnIdle = 0.15f;
  staffs.woodJustsu = &StaffSummon(rt);

  auto& fires = f.AddComponent<SorvatSkill3>();
  fires.nameState = "SorvatFires";
  fires.delayToReturnIdle = 0.15f;
  for (float x : kFireX) {
    fires.fires.push_back(&FireColumn(rt));
    fires.firesPoint.push_back(&KitAnchor(rt, f, "FirePoint", {x, 0, 0}));
  }
}

// The fires' own button: a tap the technique accepts plays its clip.
void WireFires(SkillButton& button, GameObject& f) {
  auto* fires = f.GetComponent<SorvatSkill3>();
  if (!fires) return;
  fires->skillButton = &button;
  button.skillScript = fires;
  button.gameObject().GetComponent<Button>()->AddListener([fires, &button, &f] {
    if (!button.isActive || !button.CanUseSkill()) return;
    if (!fires->UseSumonSkill()) return;
    if (auto* animator = f.GetComponent<Animator>()) animator->Play(fires->nameState);
  });
}

}  // namespace

KitParts StaffsAndFiresKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kTwoSide, art::SpinningStaffsIcon}};
  kit.scriptButton = ScriptButton{art::FourFiresIcon, WireFires};
  // The staffs and the fire columns keep killing what walks in: worth raising for one enemy.
  kit.uses.twoSide.crowd = kit.uses.script.crowd = 1;
  return kit;
}

}  // namespace dash::game
