/*
 * Computes the body pose of each special enemy movement from the clip's progress u, keeping no
 * state between calls. A movement builds a few key poses, usually by copying one and changing some
 * joints, lets PoseKeys::Sample blend them at u, then sets effects such as glow, dust or speed
 * lines on the blended result. Movements with a blow first warp u, so the key times below can stay
 * written around the fixed blow constants whatever moment the caller asks for. BossSkill does this
 * once for its variants and hands the warped u on.
 */
#include "game/art/enemy_poses.h"

#include <algorithm>
#include <cmath>

#include "game/art/pose_keys.h"

namespace dash::game::art {
namespace {

using Ease = PoseKeys::Ease;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Fract(float v) { return v - std::floor(v); }
// The phase is a fraction of a cycle, so 0.25 gives the quarter-shifted partner that Rush uses
// beside the plain wave.
float Wave(float u, float phase = 0) { return PoseKeys::Wave(u, phase); }

// The walkers' standing guard (as PoseLibrary draws "Idle").
FigurePose Ready() {
  FigurePose p = PoseKeys::Stance();
  p.torso = 12;
  p.frontArm = {52, 40};
  p.weapon = 30;
  p.root.y = -0.03f;
  p.scarfWave = 0.2f;
  return p;
}

// One running stride at phase s (-1..1) of the step.
FigurePose Stride(float s, float lift) {
  FigurePose p = Ready();
  p.torso = 10;
  // The legs swing 30 degrees to opposite sides, and lift shares 40 degrees of extra knee bend
  // between them: lift 0.1 bends the front knee 20 and the back knee 52. The arms below swing
  // against the leg of their own side.
  p.frontLeg = {30 * s, 16 + 40 * lift};
  p.backLeg = {-30 * s, 16 + 40 * (1 - lift)};
  p.frontArm = {40 - 16 * s, 44};
  p.backArm = {16 * s - 8, 60};
  return p;
}

// Variant 0 of BossSkill: wind up, coil, then a long straight stab. The clip ends in a relaxed
// lunge, not back in the guard.
FigurePose Thrust(float u) {
  FigurePose ready = Ready();
  FigurePose wind = ready;
  wind.torso = -14;
  wind.head = -4;
  wind.frontArm = {-62, 104};
  wind.weapon = 64;
  wind.backArm = {84, 16};
  wind.frontLeg = {34, 46};
  wind.backLeg = {-22, 20};
  wind.root.y = -0.02f;
  FigurePose coil = wind;
  coil.torso = -18;
  coil.frontArm = {-70, 110};
  coil.root = {-0.08f, -0.08f};
  coil.frontLeg = {40, 64};
  coil.backLeg = {-30, 40};
  FigurePose hit = PoseKeys::Lunge();
  hit.torso = 32;
  hit.head = -12;
  hit.frontLeg = {70, 74};
  hit.backLeg = {-60, 4};
  // Arm angles add to the torso's lean and 90 is level: 32 + 60 comes to 92. Changing hit.torso
  // therefore tilts the thrust unless this angle changes with it.
  hit.frontArm = {60, 0};  // level with the ground: a straight thrust
  hit.weapon = 0;
  hit.backArm = {-76, 14};
  hit.root = {0.22f, -0.08f};
  FigurePose settle = hit;
  settle.torso = 22;
  settle.frontArm = {62, 18};
  settle.weapon = 16;
  const float b = EnemyPoses::kBossSkillBlow;
  // The coil is reached at 0.56 and the hit at 0.6, so the whole stab takes 0.04 of the clip; the
  // hit is then held to 0.82 so that it can be read.
  FigurePose p = PoseKeys::Sample({{0, ready},
                                   {0.3f, wind, Ease::kOut},
                                   {b - 0.04f, coil},
                                   {b, hit, Ease::kIn},
                                   {0.82f, hit},
                                   {1, settle}},
                                  u);
  if (u < b) {
    // The glow starts at 0.15 and is full at the blow; at u = 0.375 it is half. From the blow on
    // it is no longer set.
    p.glow = Clamp01((u - 0.15f) / (b - 0.15f));
    // The weapon trembles with the gathered strength.
    p.frontArm.upper += 2 * Wave(u * 11) * Clamp01(u / b);
  }
  // The slash runs from 0.57 to 0.9, starting just before the blow so that the streak is already
  // showing when the weapon lands: at u = 0.6 it is about 0.09 through.
  if (u >= b - 0.03f && u <= b + 0.3f) {
    p.slash = (u - (b - 0.03f)) / 0.33f;
    p.slashKind = 3;
  }
  p.scarfWave = 0.4f + 0.6f * Clamp01(u / b);
  return p;
}

// Variant 1 of BossSkill: both hands gather strength at the hip, then push it forward.
FigurePose Cast(float u) {
  FigurePose ready = Ready();
  FigurePose gather = ready;
  gather.torso = -10;
  gather.head = 6;
  gather.frontArm = {-36, 96};
  gather.backArm = {-46, 104};
  gather.weapon = 150;
  gather.frontLeg = {34, 52};
  gather.backLeg = {-30, 40};
  gather.root.y = -0.08f;
  FigurePose push = PoseKeys::Lunge();
  push.torso = 18;
  push.head = -6;
  push.frontArm = {80, 0};
  push.backArm = {70, 8};
  push.weapon = 170;
  push.root.x = 0.12f;
  const float b = EnemyPoses::kBossSkillBlow;
  // The push runs from 0.58 to 0.66, so the blow at 0.6 falls early in the movement, not at full
  // stretch.
  FigurePose p = PoseKeys::Sample({{0, ready},
                                   {0.35f, gather, Ease::kOut},
                                   {b - 0.02f, gather},
                                   {b + 0.06f, push, Ease::kIn},
                                   {1, push}},
                                  u);
  // The glow is full at the blow and stays on both hands until 0.75, past the end of the push.
  if (u < b + 0.15f) {
    const float g = Clamp01(u / b);
    p.glow = g;
    p.backGlow = g;
  }
  // The ring's progress is full at 0.7 and holds until 0.85, after which -1 takes its place.
  p.sealRing = u < b + 0.25f ? Clamp01(u / (b + 0.1f)) : -1;
  p.phase = u;
  p.scarfWave = 0.3f + 0.7f * Clamp01(u / b);
  return p;
}

// Variant 2 of BossSkill: hands joined in a seal, then both arms thrown up at the blow and kept
// there to the end.
FigurePose Seal(float u) {
  FigurePose ready = Ready();
  FigurePose seal = ready;
  seal.torso = 4;
  seal.head = 10;
  seal.frontArm = {42, 112};
  seal.backArm = {52, 106};
  seal.weapon = 160;
  seal.frontLeg = {26, 34};
  seal.backLeg = {-22, 28};
  seal.root.y = -0.05f;
  FigurePose call = seal;
  call.torso = -10;
  call.head = -24;
  call.frontArm = {160, 6};
  call.backArm = {150, 10};
  call.weapon = 170;
  call.frontLeg = {22, 10};
  call.backLeg = {-22, 8};
  call.root.y = 0.04f;
  const float b = EnemyPoses::kBossSkillBlow;
  FigurePose p = PoseKeys::Sample(
      {{0, ready}, {0.25f, seal, Ease::kOut}, {b - 0.05f, seal}, {b, call, Ease::kIn}, {1, call}},
      u);
  // Unlike Cast, the ring stays at full once the blow has come. It starts at once while the glow
  // waits until 0.15, so at u = 0.3 the ring is at 0.5 and the glow at about 0.33.
  p.sealRing = Clamp01(u / b);
  if (u > 0.15f) {
    p.glow = Clamp01((u - 0.15f) / (b - 0.15f));
    p.backGlow = p.glow;
  }
  p.phase = u;
  p.scarfWave = 0.3f + 0.5f * Clamp01(u);
  return p;
}

}  // namespace

FigurePose EnemyPoses::BossSkill(int variant, float u, float blow) {
  // After this line u = 0.6 is the moment of the blow for every variant. With blow = 0.3, the
  // clip's progress 0.3 arrives in the variants as 0.6.
  u = PoseKeys::Warp(Clamp01(u), blow, kBossSkillBlow);
  switch (variant) {
    case 1:
      return Cast(u);
    case 2:
      return Seal(u);
    case 3:
      // Release has its blow at 0.5, so the shared 0.6 is mapped onto it here. The -1 tells
      // Release to keep its authored timing; passing blow on would shift the moment twice.
      return Release(PoseKeys::Warp(u, kBossSkillBlow, kReleaseBlow), -1);
    default:
      return Thrust(u);
  }
}

FigurePose EnemyPoses::Enter(float u) {
  // Two strides forward out of the cloud it came in, then the guard.
  constexpr float kFrom = -0.75f;
  // The first two strides put opposite legs forward, and the third is a shorter one that leads
  // into the guard.
  FigurePose a = Stride(1, 0.1f), b = Stride(-1, 0.9f), c = Stride(0.6f, 0.2f);
  a.root.x = kFrom;
  b.root.x = kFrom * 0.55f;
  c.root.x = kFrom * 0.15f;
  // The first stride is held until 0.35 while the smoke grows, then the figure walks up from 0.75
  // behind its place.
  FigurePose p = PoseKeys::Sample({{0, a}, {0.35f, a}, {0.55f, b}, {0.75f, c}, {1, Ready()}}, u);
  // Up to 0.85 this equals 0.15 + u, so the cloud is half through its course when the first step
  // begins. It stays at kFrom and does not follow the walker.
  p.smoke = 0.15f + 0.85f * Clamp01(u / 0.85f);
  p.smokeAt = {kFrom, 0};
  p.phase = u;
  return p;
}

FigurePose EnemyPoses::Drop(float u) {
  // A tucked forward flip on the way down, a crouched landing on one hand, then the guard.
  FigurePose tuck;
  tuck.torso = 20;
  tuck.head = 14;
  tuck.frontLeg = {80, 130};
  tuck.backLeg = {66, 120};
  tuck.frontArm = {60, 90};
  tuck.backArm = {70, 80};
  tuck.weapon = 60;
  FigurePose open;
  open.torso = -6;
  open.head = 10;
  open.frontLeg = {20, 30};
  open.backLeg = {-12, 40};
  open.frontArm = {150, 30};
  open.backArm = {-140, 20};
  open.weapon = 40;
  FigurePose land;
  land.torso = 38;
  land.head = -26;
  land.frontLeg = {78, 120};
  land.backLeg = {-4, 104};
  land.frontArm = {-80, 20};
  land.backArm = {60, 6};
  land.weapon = 70;
  land.scarfWave = 0.9f;
  constexpr float kFlip = 0.4f, kTouch = 0.58f;
  FigurePose p = PoseKeys::Sample({{0, tuck},
                                   {kFlip, tuck},
                                   {kTouch - 0.06f, open, Ease::kOut},
                                   {kTouch, land, Ease::kIn},
                                   {0.78f, land},
                                   {1, Ready()}},
                                  u);
  // The full turn fits inside the time the tuck is held. At kFlip it has reached -360, which looks
  // the same as no turn, so leaving the value unset afterwards causes no jump.
  if (u < kFlip) p.bodyTurn = -360 * PoseKeys::Apply(Ease::kSmooth, u / kFlip);
  if (u < kTouch) {
    // In the air the hips keep their standing height, so the flip turns clear of the street.
    p.grounded = false;
    p.fallLines = 1;
    p.scarfWave = 0.1f;
  }
  // The dust starts at the touch and stops at 0.95: at u = 0.78 it is about 0.48.
  if (u >= kTouch) p.dust = Clamp01((u - kTouch) / 0.4f) * 0.95f;
  p.phase = u;
  return p;
}

FigurePose EnemyPoses::Leap(float u) {
  FigurePose crouch = Ready();
  crouch.torso = 34;
  crouch.head = -18;
  crouch.frontLeg = {58, 118};
  crouch.backLeg = {-6, 96};
  crouch.frontArm = {-60, 30};
  crouch.backArm = {-70, 24};
  crouch.weapon = 60;
  FigurePose spring;
  spring.torso = 4;
  spring.head = -20;
  spring.frontLeg = {6, 4};
  spring.backLeg = {-14, 10};
  spring.frontArm = {150, 14};
  spring.backArm = {130, 20};
  spring.weapon = 20;
  spring.root.y = 0.06f;
  FigurePose tuck;
  tuck.torso = 14;
  tuck.head = 10;
  tuck.frontLeg = {86, 136};
  tuck.backLeg = {30, 100};
  tuck.frontArm = {70, 20};
  tuck.backArm = {50, 60};
  tuck.weapon = 0;
  // The clip ends in the tuck, still in the air, with no landing. The root rises only to 0.06
  // here, so the height of the jump is not part of this pose.
  FigurePose p = PoseKeys::Sample({{0, Ready()},
                                   {0.3f, crouch, Ease::kOut},
                                   {0.45f, spring, Ease::kIn},
                                   {0.8f, tuck, Ease::kOut},
                                   {1, tuck}},
                                  u);
  if (u > 0.3f && u < 0.7f) p.dust = (u - 0.3f) / 0.4f;
  if (u >= 0.4f) p.fallLines = 0;
  p.scarfWave = u < 0.4f ? 0.3f : 0.1f;
  return p;
}

FigurePose EnemyPoses::AimDown(float u, float blow) {
  const float b = kAimDownBlow;
  u = PoseKeys::Warp(Clamp01(u), blow, b);
  // Hanging in the air, bent over the bow; the aim runs 45 degrees down and forward.
  constexpr float kTorso = 24, kAim = 45;
  // The upper arm's angle is the aim less the torso's lean, 45 - 24 = 21, which keeps the bow on
  // the 45 degree line. Change the lean through kTorso so that both arms follow.
  FigurePose hang;
  hang.torso = kTorso;
  hang.head = 16;
  hang.frontLeg = {70, 120};
  hang.backLeg = {-20, 90};
  hang.frontArm = {kAim - kTorso, 0};
  hang.weapon = 0;
  FigurePose rest = hang;
  rest.backArm = {kAim - kTorso + 6, 40};  // the back hand on the string by the bow
  FigurePose drawn = hang;
  drawn.backArm = {kAim + 180 - kTorso - 10, 176};  // the string pulled to the cheek
  drawn.head = 20;
  FigurePose loose = hang;
  loose.backArm = {kAim + 180 - kTorso + 30, 120};  // the hand flies back off the string
  loose.torso = kTorso - 6;
  loose.frontLeg = {60, 110};
  FigurePose p = PoseKeys::Sample({{0, rest},
                                   {b - 0.05f, drawn, Ease::kOut},
                                   {b, drawn},
                                   {b + 0.12f, loose, Ease::kOut},
                                   {1, loose}},
                                  u);
  // The string is fully drawn at 0.5 and held until the blow at 0.55. Draw and arrow both end at
  // that same instant, so the arrow is never drawn on a slack string after the shot.
  p.bowDraw = u < b ? Clamp01(u / (b - 0.05f)) : 0;
  p.arrowNocked = u < b;
  if (u < b) p.glow = 0.3f + 0.7f * Clamp01(u / b);
  p.scarfWave = 0.3f;
  p.phase = u;
  return p;
}

FigurePose EnemyPoses::Rush(int variant, float u) {
  // The two waves are a quarter cycle apart: s swings the legs and c bends the knee of the leg
  // coming forward. Both make whole cycles over u, so the run loops without a jump.
  const float s = Wave(u), c = Wave(u, 0.25f);
  FigurePose p;
  p.torso = variant == 1 ? 42 : 46;
  p.head = variant == 1 ? -24 : 14;  // the horned head lowered like a bull's
  p.frontLeg = {62 * s + 8, 34 + 60 * std::max(0.0f, c)};
  p.backLeg = {-62 * s + 8, 34 + 60 * std::max(0.0f, -c)};
  if (variant == 1) {
    p.frontArm = {-60, 22};
    p.backArm = {40, 50};
    p.weapon = 80;
  } else {
    // Both arms swung back, the axe trailing: the horns lead the charge.
    p.frontArm = {-78 - 12 * s, 30};
    p.backArm = {-64 + 12 * s, 40};
    p.weapon = 110;
  }
  // The absolute value gives two rises per cycle, one for each step, between -0.1 and -0.05.
  p.root.y = -0.1f + 0.05f * std::abs(c);
  p.speedLines = 1;
  p.scarfWave = 1;
  p.dust = u;
  p.phase = u;
  return p;
}

FigurePose EnemyPoses::RushWindUp(float u) {
  // Head down, the back foot scraping the street twice, then low and set.
  FigurePose low = Ready();
  low.torso = 32;
  low.head = 18;
  low.frontLeg = {34, 40};
  low.backLeg = {-20, 20};
  low.frontArm = {-20, 50};
  low.backArm = {-30, 50};
  low.weapon = 60;
  low.root.y = -0.06f;
  FigurePose scrape = low;
  scrape.backLeg = {-52, 30};
  FigurePose set = low;
  set.torso = 40;
  set.frontLeg = {48, 84};
  set.backLeg = {-40, 40};
  set.root.y = -0.14f;
  set.frontArm = {-46, 40};
  // Alternating low and scrape gives the two scrapes, at 0.3 and 0.56; the set pose is held from
  // 0.85 on.
  FigurePose p = PoseKeys::Sample({{0, Ready()},
                                   {0.15f, low, Ease::kOut},
                                   {0.3f, scrape},
                                   {0.42f, low},
                                   {0.56f, scrape},
                                   {0.7f, low},
                                   {0.85f, set, Ease::kOut},
                                   {1, set}},
                                  u);
  // Fract(u * 4) starts again at 0.25 and 0.5, so each scrape gets a puff of its own: 0.2 at u =
  // 0.3 and 0.24 at u = 0.56.
  if ((u > 0.22f && u < 0.42f) || (u > 0.48f && u < 0.7f)) p.dust = Fract(u * 4);
  if (u > 0.8f) p.root.x += 0.01f * Wave(u * 12);  // straining to go
  p.scarfWave = 0.4f;
  return p;
}

FigurePose EnemyPoses::DashStrike(float u) {
  FigurePose crouch = Ready();
  crouch.torso = 30;
  crouch.head = -14;
  crouch.frontLeg = {50, 96};
  crouch.backLeg = {-24, 70};
  crouch.frontArm = {-80, 40};
  crouch.weapon = 70;
  crouch.backArm = {60, 60};
  crouch.root.y = -0.1f;
  FigurePose dash;
  dash.torso = 46;
  dash.head = -26;
  dash.frontLeg = {72, 84};
  dash.backLeg = {-66, 10};
  dash.frontArm = {-72, 18};
  dash.weapon = 84;
  dash.backArm = {50, 40};
  dash.root.y = -0.2f;
  // The dash pose is held to the end and lies close to Rush variant 1 (torso 46 against 42, head
  // -26 against -24), which the fast attacker shows in its "Rush" state. Change the two together.
  FigurePose p = PoseKeys::Sample(
      {{0, Ready()}, {0.3f, crouch, Ease::kOut}, {0.42f, dash, Ease::kIn}, {1, dash}}, u);
  if (u >= 0.38f) {
    p.speedLines = 1;
    p.scarfWave = 1;
    p.dust = Fract(u * 2);
  }
  p.phase = u * 2;
  return p;
}

FigurePose EnemyPoses::Hesitate(float u) {
  // Weight back, weapon lowered, the free hand rubbing the back of the head, glancing about.
  FigurePose p = Ready();
  // Both waves have the same period; the shift of 0.2 keeps the head from moving in step with the
  // torso.
  const float s = Wave(u), slow = Wave(u, 0.2f);
  p.torso = -6 + 2 * s;
  p.head = 8 * slow - 4;
  p.frontArm = {18, 20};
  p.weapon = 30;  // lowered, pointing at the street ahead
  p.backArm = {221 + 5 * Wave(u * 2), -35};
  p.frontLeg = {22, 14};
  p.backLeg = {-14, 24};
  p.root.x = -0.04f * s;
  p.root.y = -0.02f;
  // Brings the wave from -1..1 into 0..1.
  p.breathe = 0.5f + 0.5f * s;
  p.phase = u;
  p.scarfWave = 0.15f;
  return p;
}

FigurePose EnemyPoses::BlowDart(float u, float blow) {
  const float b = kBlowDartBlow;
  u = PoseKeys::Warp(Clamp01(u), blow, b);
  // The tube levelled at the mask with both hands, a breath drawn, then the puff.
  FigurePose aim = Ready();
  aim.torso = 4;
  aim.head = 0;
  aim.frontArm = {72, 56};
  aim.backArm = {40, 120};
  aim.weapon = -38;
  aim.frontLeg = {30, 24};
  aim.backLeg = {-26, 16};
  FigurePose breathe = aim;
  breathe.torso = -2;
  breathe.breathe = 1;
  breathe.root.x = -0.04f;
  FigurePose puff = aim;
  puff.torso = 10;
  puff.root.x = 0.04f;
  puff.breathe = 0;
  // The breath fills slowly from 0.25 to 0.51 and is let out by 0.55, while the body rocks from
  // -0.04 to 0.04; this contrast makes the puff readable.
  FigurePose p = PoseKeys::Sample({{0, Ready()},
                                   {0.25f, aim, Ease::kOut},
                                   {b - 0.04f, breathe},
                                   {b, puff, Ease::kIn},
                                   {0.8f, aim},
                                   {1, aim}},
                                  u);
  p.scarfWave = 0.3f;
  return p;
}

FigurePose EnemyPoses::Release(float u, float blow) {
  const float b = kReleaseBlow;
  u = PoseKeys::Warp(Clamp01(u), blow, b);
  FigurePose wind = Ready();
  wind.torso = -14;
  wind.head = -8;
  wind.backArm = {-150, 40};
  wind.frontArm = {80, 30};
  wind.frontLeg = {36, 34};
  wind.backLeg = {-20, 20};
  FigurePose release = PoseKeys::Lunge();
  release.torso = 22;
  release.head = -16;
  release.backArm = {150, 0};
  release.frontArm = {-20, 40};
  release.weapon = 60;
  FigurePose follow = release;
  follow.backArm = {110, 10};
  follow.torso = 16;
  // With b = 0.5 the arm is fully back at 0.375 and throws at 0.5; the rest of the clip only lets
  // the arm sink.
  FigurePose p = PoseKeys::Sample(
      {{0, Ready()}, {b * 0.75f, wind, Ease::kOut}, {b, release, Ease::kIn}, {1, follow}}, u);
  // The glow marks what the back hand holds, so it grows to the blow and is not set once the thing
  // has left.
  if (u < b) p.backGlow = Clamp01(u / b);
  p.scarfWave = 0.6f;
  return p;
}

}  // namespace dash::game::art
