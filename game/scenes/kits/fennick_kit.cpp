// Fennick: a charge in a cloud of dust that flings every enemy on its way off the street (first
// technique), and the vanishing kick (second technique): the fighter seals, vanishes, dashes to its
// facing side, kicks every enemy in reach into the air and, when the kick hit, drops back in from
// above with a ground blast; and the gate stance (two-sided technique): until its countdown ends
// every tap is a long, fast dash ending in a strike of longer reach.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/art/fighter_rig.h"
#include "game/art/fire_bomb_art.h"
#include "game/art/ground_blast_art.h"
#include "game/art/summon_icons.h"
#include "game/art/sweep_icons.h"
#include "game/art/technique_icons.h"
#include "game/fighter/counter_script.h"
#include "game/kits/fennick_attack_control.h"
#include "game/kits/fennick_skill.h"
#include "game/kits/fennick_skill2.h"
#include "game/kits/fennick_skill3.h"
#include "game/kits/fennick_skill_end_object.h"
#include "game/scenes/kits/countdown_display.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/sweep_kit_pieces.h"
#include "game/skills/one_time_effect.h"

namespace dash::game {
namespace {

// How high above the fighter the landing starts its fall.
constexpr float kDropHeight = 5;

constexpr float kChargeReach = 1.5f;
// The stance lasts five counted seconds.
constexpr int kGateCountFrom = 6;

void AddStates(AnimatorController& c) {
  c.State("FennickGate", 0.8f)
      .Event(0.05f, "MakeHandSealSound")
      .Event(0.3f, "BuffSpeed")
      .Event(0.7f, "FinishOpenGate");
  c.State("FennickCharge", 0.7f)
      .Event(0.04f, "ChangeToSkillMove")
      .Event(0.05f, "ShowDustEffect")
      .Event(0.55f, "StopSkillMove")
      .Event(0.7f, "FinishSkillAttack1");
  c.State("Fennick3", 0.3f)
      .Event(0.02f, "Start3Gate")
      .Event(0.05f, "MakeSealSound")
      .Event(0.28f, "Step1");
  c.State("FennickDissappear", 0.3f).Event(0.2f, "Step2");
  c.State("FennickKick", 0.5f)
      .Event(0.22f, "CastKickAttack")
      .Event(0.25f, "MakeSound")
      .Event(0.5f, "FinishFennickSkill2");
  c.State("Dissappear", 0.3f);
  c.State("Skill3JumpOut", 0.45f)
      .Event(0.3f, "EnableCanGetHit")
      .Event(0.45f, "FinishFennickSkill2");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("FennickCharge", art::Motion::kCharge);
  rig.SetMotion("Fennick3", art::Motion::kSeal);
  rig.SetMotion("FennickDissappear", art::Motion::kVanish);
  rig.SetMotion("FennickKick", art::Motion::kFlyingKick);
  rig.SetMotion("Dissappear", art::Motion::kVanish);
  rig.SetMotion("Skill3JumpOut", art::Motion::kJumpOut);
  rig.SetMotion("FennickGate", art::Motion::kSeal);
}

// The blast on the ground where the fighter lands: a child at its feet that hides itself when its
// clip ends.
GameObject& GroundBlast(Runtime& rt, GameObject& f) {
  GameObject& blast = rt.CreateObject("GroundBlast", &f.transform());
  AnimatorController c;
  art::AddGroundBlastStates(c);
  EventAtEnd(c, "Blast", "Hide");
  blast.AddComponent<Animator>(std::move(c).Share());
  blast.AddComponent<art::GroundBlastArt>();
  blast.AddComponent<OneTimeEffect>();
  blast.SetActive(false);
  return blast;
}

// The landing: a burning comet that falls from above the fighter onto the street.
GameObject& Landing(Runtime& rt, GameObject& f, GameObject& blast) {
  GameObject& landing = rt.CreateObject("FennickLanding");
  auto& body = landing.AddComponent<Rigidbody2D>();
  body.set_gravityScale(4);
  landing.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}, true);
  auto& end = landing.AddComponent<FennickSkillEndObject>();
  end.groundExplosionEffect = &blast;
  end.origionalPosision = &KitAnchor(rt, f, "LandingStart", {0, kDropHeight, 0});
  GameObject& comet = rt.CreateObject("Comet", &landing.transform());
  comet.transform().SetLocalRotation(Rotation::Euler(0, 0, -90));
  AnimatorController c;
  art::AddFireBombStates(c);
  comet.AddComponent<Animator>(std::move(c).Share());
  comet.AddComponent<art::FireBombArt>();
  landing.SetActive(false);
  return landing;
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& charge = f.AddComponent<FennickSkill2>();
  charge.nameState = "FennickCharge";
  charge.delayToReturnIdle = 0.15f;
  charge.skillLength = kChargeReach;
  charge.deltaXMoveSkill = 4.5f;
  charge.slowSpeed = 2;
  charge.dustEffect = &GroundCloud(rt, "FennickDust", 1.3f);
  charge.dustTransform = &KitAnchor(rt, f, "DustPoint", {-0.3f, 0, 0});
  SweepAura(rt, f).Show("FennickCharge", art::SweepLook::kDustCloud, kChargeReach);
  auto& kick = f.AddComponent<FennickSkill3>();
  kick.nameState = "Fennick3";
  kick.actionStateName = "FennickKick";
  kick.delayToReturnIdle = 0.15f;
  kick.fastMoveSpeed = 22;
  kick.distanceFastMove = 4.5f;
  kick.fastMoveAttackLength = 0.5f;
  kick.effect = &Landing(rt, f, GroundBlast(rt, f));

  auto& gate = f.AddComponent<FennickSkill>();
  gate.nameState = "FennickGate";
  gate.delayToReturnIdle = 0.15f;
  SweepAura(rt, f, "OpenGateAura").Show("FennickGate", art::SweepLook::kComboAura, 1);
}

// The stance's countdown under the score, with the gate's glow on the fighter while it counts.
void BuildInterface(Runtime& rt, GameObject& f, Transform& root) {
  auto* gate = f.GetComponent<FennickSkill>();
  if (!gate) return;
  CounterScript& count = CountdownDisplay(rt, root, "GateCountdown",
                                          art::SummonIcon(art::SummonGlyph::kGate), kGateCountFrom);
  count.fennickSkill = Ref<Behaviour>(gate);
  count.effect = &StanceAura(rt, f, "FennickGateAura");
  gate->counter = &count.gameObject();
}

}  // namespace

KitParts FennickKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  kit.strike = Use<FennickAttackControl>();
  kit.buttons = {
      {TechniqueSlot::kSkill1, [] { return art::SweepIcon(art::SweepGlyph::kCharge); }},
      {TechniqueSlot::kSkill2, [] { return art::TechniqueIcon(art::TechniqueGlyph::kVanishKick); }},
      {TechniqueSlot::kTwoSide, [] { return art::SummonIcon(art::SummonGlyph::kGate); }},
  };
  return kit;
}

}  // namespace dash::game
