/*
 * Turns a WalkerLook into an animated figure. The look is converted to a FigureStyle and handed to
 * the base rig, Start adds the street's rim light, and DefaultMotion picks a motion for each
 * animator state. MakeWalkerRig attaches the rig to an object, while WalkerPortrait paints a
 * single still pose without any rig.
 */
#include "game/art/walker_rig.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_builder.h"
#include "game/art/figure_painter.h"
#include "game/art/street_light.h"

namespace dash::game::art {

WalkerRig::WalkerRig() : WalkerRig(WalkerLook{}) {}

WalkerRig::WalkerRig(const WalkerLook& look) : FigureRig(true), look_(look) {
  SetStyle(FigureStyle::From(look_));
}

void WalkerRig::SetLook(const WalkerLook& look) {
  look_ = look;
  FigureStyle style = FigureStyle::From(look_);
  // A style made from a look alone knows nothing of the rim stored by Start, so it is put back
  // here; otherwise changing the look would lose it.
  style.rim = rim_;
  SetStyle(style);
}

void WalkerRig::Start() {
  FigureRig::Start();
  rim_ = StreetLight::EnemyRim();
  if (rim_ == style().rim) return;
  // Edits a copy of the current style instead of making one from the look, so its other values
  // stay as they are.
  FigureStyle rimmed = style();
  rimmed.rim = rim_;
  SetStyle(rimmed);
}

// Names are compared letter by letter, so "Dissappear" must keep this spelling to match its state.
// "Idle" and names not listed end in the guard motion.
FigureRig::MotionChoice WalkerRig::DefaultMotion(std::string_view state) const {
  if (state == "Running" || state == "Fly") return {Motion::kRun};
  if (state == "Attack") return {Motion::kStrike};
  if (state == "PrepareAttack") return {Motion::kStrike, 1};
  if (state == "Defend" || state == "Damaged" || state == "GetHit") return {Motion::kRecoil};
  if (state == "Dying" || state == "Explosion") return {Motion::kDying};
  if (state == "Stun") return {Motion::kStun};
  if (state == "Teleport" || state == "Dissappear") return {Motion::kVanish};
  if (state == "Appear") return {Motion::kAppear};
  if (state == "SkillAttack") return {Motion::kCast};
  if (state == "BossSkill") return {Motion::kBossSkill};
  if (state == "Enter") return {Motion::kEnter};
  if (state == "Jump") return {Motion::kLeap};
  if (state == "RealAttack") return {Motion::kAimDown};
  if (state == "Rush") return {Motion::kRush};
  return {Motion::kGuard};
}

WalkerRig& MakeWalkerRig(GameObject& obj, const WalkerLook& look) {
  return obj.AddComponent<WalkerRig>(look);
}

WalkerRig& MakeWalkerRig(GameObject& obj, int typeCode) {
  return MakeWalkerRig(obj, WalkerLook::ForType(typeCode));
}

Sprite WalkerPortrait(const WalkerLook& look) {
  FigureStyle style = FigureStyle::From(look);
  MeshBuilder b;
  b.SetDetailScale(FigurePainter::kDetail);
  // Mirrors in x, and must come before Paint to affect what it draws.
  b.Scale(-1, 1);
  // The pose is fixed at 0.25 of the guard motion and then adapted to the weapon; both calls must
  // name the same motion.
  FigurePainter::Paint(b, style,
                       PoseLibrary::ForWeapon(PoseLibrary::Pose(Motion::kGuard, 0.25f),
                                              Motion::kGuard, style.weapon));
  return MakeSprite(b.Build());
}

}  // namespace dash::game::art
