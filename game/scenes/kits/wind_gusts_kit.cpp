// Zyna's two-sided technique: two gusts of wind rise at once, one on each side, and whatever walks
// into them dies where it stands while they whirl.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/released_technique_icons.h"
#include "game/kits/zyna_center_skill.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/released_objects.h"

namespace dash::game {
namespace {

// Far enough out that the gusts meet the enemies that close in, near enough to cover a strike's
// reach on each side.
constexpr float kGustDistance = 1.7f;

void AddStates(AnimatorController& c) {
  c.State("ZynaCenter", 0.9f)
      .Event(0.25f, "InitWind")
      .Event(0.3f, "MakeSwordSound")
      .Event(0.9f, "FinishSkillAttack2Side");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("ZynaCenter", art::Motion::kSpread); }

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& gusts = f.AddComponent<ZynaCenterSkill>();
  gusts.nameState = "ZynaCenter";
  gusts.delayToReturnIdle = 0.15f;
  gusts.pointLeft = &KitAnchor(rt, f, "WindPointLeft", {-kGustDistance, 0, 0});
  gusts.pointRight = &KitAnchor(rt, f, "WindPointRight", {kGustDistance, 0, 0});
  gusts.windLeft = &WindGustObject(rt, "WindLeft");
  gusts.windRight = &WindGustObject(rt, "WindRight");
}

}  // namespace

KitParts WindGustsKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kTwoSide, art::WindGustsIcon}};
  return kit;
}

}  // namespace dash::game
