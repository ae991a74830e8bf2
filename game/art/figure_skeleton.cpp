/*
 * Works out joint positions from a pose's angles and a build's lengths. The legs are solved first
 * about a hip at the origin, because the lower foot decides the hip's height; they are then moved
 * there, and torso, head and arms are built up from the hip. Turn, squash and scale are left to
 * the caller.
 */
#include "game/art/figure_skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dash::game::art {
namespace {

constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
// Height of the ankle joint above the sole.
constexpr float kAnkleHeight = 0.075f;

// Both angles are absolute, so callers add the bend to the upper angle for elbows and subtract it
// for knees.
FigureSkeleton::Limb SolveLimb(Vec2 root, float upperDeg, float lowerDeg, float upperLen,
                               float lowerLen) {
  FigureSkeleton::Limb l;
  l.root = root;
  l.upperDeg = upperDeg;
  l.lowerDeg = lowerDeg;
  l.joint = root + FigureSkeleton::Direction(upperDeg) * upperLen;
  l.end = l.joint + FigureSkeleton::Direction(lowerDeg) * lowerLen;
  return l;
}

}  // namespace

// 0 degrees gives (0, -1), straight down, and 90 gives (1, 0), straight ahead.
Vec2 FigureSkeleton::Direction(float degrees) {
  return {std::sin(degrees * kRad), -std::cos(degrees * kRad)};
}

FigureSkeleton FigureSkeleton::Solve(const FigureProportions& p, const FigurePose& pose) {
  FigureSkeleton s;
  // Legs first, from a hip at the origin, to find how high the hip must be.
  const Vec2 frontHipOffset{p.hipWidth * 0.5f, 0}, backHipOffset{-p.hipWidth * 0.5f, 0};
  Limb front = SolveLimb(frontHipOffset, pose.frontLeg.upper,
                         pose.frontLeg.upper - pose.frontLeg.bend, p.thigh, p.shin);
  Limb back = SolveLimb(backHipOffset, pose.backLeg.upper, pose.backLeg.upper - pose.backLeg.bend,
                        p.thigh, p.shin);
  float hipY = p.thigh + p.shin + kAnkleHeight;
  // Foot heights are negative here. With ankles at -0.85 and -0.7 the hip goes to 0.925, which
  // leaves the lower ankle 0.075 above the ground. The root offset comes afterwards, so it can
  // still lift a grounded figure.
  if (pose.grounded) hipY = kAnkleHeight - std::min(front.end.y, back.end.y);
  s.hip = Vec2{0, hipY} + pose.root;
  for (Limb* l : {&front, &back}) {
    l->root += s.hip;
    l->joint += s.hip;
    l->end += s.hip;
  }
  s.frontLeg = front;
  s.backLeg = back;

  s.torsoDeg = pose.torso;
  // The torso is measured from straight up, hence the plus on the cosine, unlike Direction.
  const Vec2 up{std::sin(pose.torso * kRad), std::cos(pose.torso * kRad)};
  const Vec2 forward{up.y, -up.x};
  s.chest = s.hip + up * (p.torso * 0.62f);
  s.neck = s.hip + up * p.torso;
  s.headDeg = pose.torso + pose.head;
  const Vec2 headUp{std::sin(s.headDeg * kRad), std::cos(s.headDeg * kRad)};
  s.head = s.neck + headUp * (p.headRadius * 0.92f);

  const Vec2 shoulder = s.hip + up * (p.torso - 0.08f);
  // Arm angles ride on the torso's: with torso 10, upper 10 and bend 20, the upper arm lies at 20
  // degrees and the forearm at 40.
  s.frontArm =
      SolveLimb(shoulder + forward * 0.03f, pose.torso + pose.frontArm.upper,
                pose.torso + pose.frontArm.upper + pose.frontArm.bend, p.upperArm, p.forearm);
  s.backArm = SolveLimb(shoulder - forward * 0.05f, pose.torso + pose.backArm.upper,
                        pose.torso + pose.backArm.upper + pose.backArm.bend, p.upperArm, p.forearm);
  return s;
}

}  // namespace dash::game::art
