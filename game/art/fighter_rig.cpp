/*
 * Maps animator state names to figure movements and turns a fighter's look into the style the rig
 * draws. The look is kept beside the style derived from it, so the constructor and SetLook replace
 * both together. FighterPortrait needs no rig: it paints a single idle pose into a sprite.
 */
#include "game/art/fighter_rig.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "game/art/figure_painter.h"

namespace dash::game::art {

FighterRig::FighterRig() : FighterRig(FighterLook{}) {}

FighterRig::FighterRig(const FighterLook& look) : FigureRig(false), look_(look) {
  SetStyle(FigureStyle::From(look_));
}

void FighterRig::SetLook(const FighterLook& look) {
  look_ = look;
  SetStyle(FigureStyle::From(look_));
}

FigureRig::MotionChoice FighterRig::DefaultMotion(std::string_view state) const {
  if (state == "Move") return {Motion::kMove};
  if (state == "Die") return {Motion::kDie};
  if (state == "Throw") return {Motion::kThrow};
  if (state == "FastMove") return {Motion::kFastMove};
  if (state == "Defend") return {Motion::kDefend};
  if (state.starts_with("Attack") && state.size() > 6) {
    int n = 0;
    auto digits = state.substr(6);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole suffix must be a number from 1 up, so "Attack0" or "Attack2x" ends as idle.
    // "Attack6" gives (6 - 1) % 4 = 1, the same strike as "Attack2".
    if (error == std::errc() && end == digits.data() + digits.size() && n >= 1) {
      return {Motion::kAttack, (n - 1) % 4};
    }
  }
  if (state == "Appear" || state == "WaterAppear") return {Motion::kAppear};
  if (state == "Dissappear" || state == "FennickDissappear") return {Motion::kVanish};
  // Tested before the "Skill" prefix, which would match it too.
  if (state == "Skill3JumpOut") return {Motion::kJumpOut};
  if (state.starts_with("Skill")) return {Motion::kCast};
  return {Motion::kIdle};
}

FighterRig& MakeFighterRig(GameObject& obj, const FighterLook& look) {
  return obj.AddComponent<FighterRig>(look);
}

Sprite FighterPortrait(const FighterLook& look) {
  FigureStyle style = FigureStyle::From(look);
  FigurePose pose =
      PoseLibrary::ForWeapon(PoseLibrary::Pose(Motion::kIdle, 0.25f), Motion::kIdle, style.weapon);
  pose.speedLines = 0;
  return MakeSprite(FigurePainter::Paint(style, pose));
}

}  // namespace dash::game::art
