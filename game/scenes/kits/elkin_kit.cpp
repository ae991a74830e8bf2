// Elkin: a cold beam thrown out along the facing side (two-sided technique). Everything it touches
// freezes where it stands; a moment later the beam flares up white-hot and kills everything on its
// line, the frozen ones included.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_builder.h"
#include "engine/core/runtime.h"
#include "game/art/energy_beam_art.h"
#include "game/art/fighter_rig.h"
#include "game/art/guard_icons.h"
#include "game/kits/elkin_veyl_object.h"
#include "game/kits/elkin_veyl_script.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {
namespace {

constexpr float kBeamLength = 5.5f;
// How long the beam freezes before it flares up, and how long the flare kills.
constexpr float kFreezeSeconds = 0.9f;
constexpr float kBlastSeconds = 0.35f;
// Where the beam leaves the hands.
constexpr Vec3 kBeamStart{0.45f, 1.0f, 0};

void AddStates(AnimatorController& c) {
  // The beam's object ends the technique; the pose holds until then.
  c.State("ElkinVeyl", 1.6f)
      .Event(0.03f, "MakeLightingSound")
      .Event(0.12f, "SetUsingSkill")
      .Event(0.12f, "GenVeyl");
}

void SetMotions(art::FighterRig& rig) { rig.SetMotion("ElkinVeyl", art::Motion::kCast); }

GameObject& Beam(Runtime& rt, GameObject& f, ElkinVeylScript& script) {
  GameObject& beam = rt.CreateObject("ElkinVeylBeam", &f.transform());
  beam.transform().SetLocalPosition(kBeamStart);
  AnimatorController c;
  c.State("Beam", kFreezeSeconds).Event(0.0f, "MakeElkinSound").Next("BeamBlast");
  EventAtEnd(c, "Beam", "Explosion");
  c.State("BeamBlast", kBlastSeconds).Event(0.05f, "MakeSnakeSound");
  EventAtEnd(c, "BeamBlast", "FinishSkill");
  EventAtEnd(c, "BeamBlast", "Hide");
  c.Default("Beam");
  beam.AddComponent<Animator>(std::move(c).Share());
  auto& art = beam.AddComponent<art::EnergyBeamArt>();
  art.length = kBeamLength;
  art.sortingOrder = 6;  // over the fighter's hands
  auto& object = beam.AddComponent<ElkinVeylObject>();
  object.script = Ref<ElkinVeylScript>(&script);
  beam.SetActive(false);
  return beam;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& veyl = f.AddComponent<ElkinVeylScript>();
  veyl.nameState = "ElkinVeyl";
  veyl.delayToReturnIdle = 0.15f;
  veyl.length = kBeamLength;
  veyl.rayOrigion = &KitAnchor(rt, f, "VeylRayOrigin", kBeamStart);
  veyl.veylEffect = &Beam(rt, f, veyl);
}

}  // namespace

KitParts ElkinKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {
      {TechniqueSlot::kTwoSide, [] { return art::GuardIcon(art::GuardGlyph::kFreezeBeam); }},
  };
  return kit;
}

}  // namespace dash::game
