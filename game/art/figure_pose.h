#pragma once

#include "engine/core/vec.h"

namespace dash::game::art {

// A two-joint limb. Angles in degrees, measured from straight down, positive towards the
// figure's front (+x). `bend` folds the lower part: forwards for arms (elbows), backwards for
// legs (knees).
struct LimbPose {
  float upper = 0;
  float bend = 0;
};

// One posture of a figure that faces +x, plus the decorations drawn with it.
struct FigurePose {
  Vec2 root{};           // hip offset from where the legs put it
  bool grounded = true;  // lift or lower the hips so the lower foot stands on y = 0
  float bodyTurn = 0;    // whole figure about the hips, degrees, + tips it backwards
  float torso = 0;       // lean from vertical, + forwards
  float head = 0;        // nod relative to the torso, + forwards
  float breathe = 0;     // 0..1 chest swell
  LimbPose frontArm{10, 20}, backArm{-10, 20};  // relative to the torso
  LimbPose frontLeg{8, 6}, backLeg{-8, 6};      // relative to vertical
  float weapon = 120;                           // weapon direction relative to the forearm
  float squash = 1;                             // horizontal scale of the whole figure (vanishing)
  bool visible = true;

  // Decorations.
  float slash = -1;      // slash arc progress 0..1; negative: none
  int slashKind = 0;     // 0 horizontal cut, 1 rising, 2 falling, 3 thrust, 4 spin
  float speedLines = 0;  // 0..1
  float phase = 0;       // free-running 0..1 for looping decorations
  float dizzy = -1;      // stars over the head, phase 0..1; negative: none
  float smoke = -1;      // smoke puff progress 0..1; negative: none
  float dust = -1;       // dust at the feet progress 0..1
  float scarfWave = 0;   // 0..1 how far the scarf and headband tails stream back
  float glow = -1;       // light gathering in the front hand, 0..1; negative: none
  float backGlow = -1;   // the same in the back hand
  float impact = -1;     // a hit flash at the front foot, 0..1; negative: none
  float fallLines = 0;   // 0..1 streaks above a figure dropping from the sky
  float sealRing = -1;   // a glowing seal drawn on the ground, 0..1; negative: none
  bool kunaiInBackHand = false;
  Vec2 smokeAt{};            // where the smoke puff sits, from its usual place at the hips
  float bowDraw = -1;        // bow string pulled to the back hand, 0..1; negative: at rest
  bool arrowNocked = false;  // an arrow on a drawn bow string

  static FigurePose Lerp(const FigurePose& a, const FigurePose& b, float t);
};

}  // namespace dash::game::art
