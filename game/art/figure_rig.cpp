/*
 * Turns the animator's state and time into a mesh and draws it. The state name picks a motion, by
 * override first and then by the subclass's default, and the clip gives its length, looping and
 * blow. That moment is rounded to a frame, whose key finds the mesh in the style's cache. A hold
 * swaps in a stored moment and transform when drawing, and lapses by time or by a change of state.
 * Pose and hand queries skip the rounding and the hold.
 */
#include "game/art/figure_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/art/figure_painter.h"
#include "game/art/figure_skeleton.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

// Events that mark the moment a blow lands or a thing leaves the hand.
bool IsBlowEvent(const std::string& f) {
  return f == "Attack" || f == "CastAttack" || f == "ThrowItem" || f == "Shoot" ||
         f == "AttackEffect" || f == "GenSkillObject";
}

// Packs the moment as digits of one number: 64 values for the variant, 4096 each for the frame
// count and frame, 256 for the blow. Two moments share a mesh when their keys match, so variants
// must stay within 0..63 and clips below 4096 frames to be told apart. A blow at 0.5 becomes step
// 32; 255 stands for no blow, out of reach of the real steps 0..64.
std::uint64_t MomentKey(Motion motion, int variant, int frames, int frame, float blow) {
  int blowStep = blow < 0 ? 255 : static_cast<int>(std::lround(blow * 64));
  std::uint64_t k = static_cast<std::uint64_t>(motion);
  k = k * 64 + static_cast<std::uint64_t>(variant & 63);
  k = k * 4096 + static_cast<std::uint64_t>(std::clamp(frames, 0, 4095));
  k = k * 4096 + static_cast<std::uint64_t>(std::clamp(frame, 0, 4095));
  k = k * 256 + static_cast<std::uint64_t>(blowStep & 255);
  return k;
}

}  // namespace

FigureRig::FigureRig(bool facesNegativeX) : facesNegativeX_(facesNegativeX) {
  sortingLayerName = "Character";
}

void FigureRig::SetStyle(const FigureStyle& style) {
  style_ = style;
  // The moment key holds nothing about the style, so a new style needs its own cache or the old
  // style's meshes would be drawn.
  cache_ = PoseMeshCache::For(style_);
}

void FigureRig::SetMotion(std::string state, Motion motion, int variant) {
  overrides_[std::move(state)] = {motion, variant};
}

FigureRig::MotionChoice FigureRig::MotionFor(std::string_view state) const {
  auto it = overrides_.find(std::string(state));
  if (it != overrides_.end()) return it->second;
  return DefaultMotion(state);
}

void FigureRig::Awake() { animator_ = GetComponent<Animator>(); }

FigureRig::Moment FigureRig::CurrentMoment() const {
  Moment m;
  Animator* anim = animator_ ? animator_ : GetComponent<Animator>();
  // Without an animator or a state, the subclass's choice for an empty name is shown at its very
  // start.
  if (!anim || anim->CurrentState().empty()) {
    m.choice = DefaultMotion("");
    return m;
  }
  const std::string& state = anim->CurrentState();
  m.choice = MotionFor(state);
  const AnimatorController& controller = anim->playback().controller();
  int index = controller.FindState(state);
  bool loops = PoseLibrary::Loops(m.choice.motion);
  if (index >= 0) {
    const AnimationClip& clip = controller.states[static_cast<size_t>(index)].clip;
    // The clip's own loop flag overrules the motion's; the motion's is used only when the
    // controller doesn't know the state.
    loops = clip.loop;
    m.length = clip.length > 0 ? clip.length : 1;
    // Only the first blow event counts. One at 0.3 s in a 0.6 s clip puts the blow at 0.5; with
    // none, it stays negative.
    for (const AnimationEvent& e : clip.events) {
      if (IsBlowEvent(e.function)) {
        m.blow = std::clamp(e.time / m.length, 0.0f, 1.0f);
        break;
      }
    }
  }
  float n = anim->NormalizedTime();
  // At a normalized time of 2.25 a loop shows 0.25, while a one-shot stays on its last pose at 1.
  m.u = loops ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
  return m;
}

const Mesh& FigureRig::MeshFor(const Moment& m) {
  if (!cache_) cache_ = PoseMeshCache::For(style_);
  const bool loops = PoseLibrary::Loops(m.choice.motion);
  const int frames = std::max(1, static_cast<int>(std::lround(m.length * kSamplesPerSecond)));
  // A loop has frames 0 to frames - 1, as its end is its start again; a one-shot also has frame
  // `frames`, so its final pose is reached. A 0.5 s clip has 15 frames: u = 0.5 gives frame 7 in a
  // loop and 8 in a one-shot.
  int frame = static_cast<int>(loops ? std::floor(m.u * frames) : std::lround(m.u * frames));
  frame = loops ? frame % frames : std::clamp(frame, 0, frames);
  const float u = static_cast<float>(frame) / static_cast<float>(frames);
  const Motion motion = m.choice.motion;
  const int variant = m.choice.variant;
  const float blow = m.blow;
  const FigureStyle& style = style_;
  // The builder borrows this call's locals by reference, so it must not be kept after Get returns.
  // It poses from the rounded `u`, which makes the mesh fit every time that falls on the same
  // frame.
  return cache_->Get(MomentKey(motion, variant, frames, frame, blow), [&] {
    FigurePose pose = PoseLibrary::Pose(motion, u, variant, blow);
    return FigurePainter::Paint(style, PoseLibrary::ForWeapon(pose, motion, style.weapon));
  });
}

const Mesh& FigureRig::PoseMesh(std::string_view state, float normalizedTime, float clipLength,
                                float blow) {
  Moment m;
  m.choice = MotionFor(state);
  m.length = clipLength > 0 ? clipLength : 1;
  m.blow = blow;
  // Infinity or NaN would survive the wrapping and give no usable frame number, so it counts as
  // the start.
  float n = std::isfinite(normalizedTime) ? normalizedTime : 0;
  m.u = PoseLibrary::Loops(m.choice.motion) ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
  return MeshFor(m);
}

FigurePose FigureRig::CurrentPose() const {
  Moment m = CurrentMoment();
  return PoseLibrary::ForWeapon(PoseLibrary::Pose(m.choice.motion, m.u, m.choice.variant, m.blow),
                                m.choice.motion, style_.weapon);
}

Vec2 FigureRig::HandPosition(bool front) const {
  const FigurePose pose = CurrentPose();
  const FigureSkeleton k = FigureSkeleton::Solve(FigureProportions::For(style_.build), pose);
  // As the painter places it: turned with the body about the hips, squashed, then scaled.
  const Vec2 hand = (front ? k.frontArm.end : k.backArm.end) - k.hip;
  // A positive turn runs anticlockwise: at 90 degrees a hand 0.5 in front of the hip ends up 0.5
  // above it.
  const float a = pose.bodyTurn * std::numbers::pi_v<float> / 180;
  Vec2 p = k.hip + Vec2{hand.x * std::cos(a) - hand.y * std::sin(a),
                        hand.x * std::sin(a) + hand.y * std::cos(a)};
  p.x *= pose.squash;
  p = p * style_.scale;
  if (facesNegativeX_) p.x = -p.x;
  return p;
}

bool FigureRig::Bounds(WorldBounds& out) const {
  // One box for every pose, so a figure never flickers in and out of view as it moves.
  Vec2 e = FigurePainter::Extent(style_);
  // The box is as wide to the left as to the right, so mirrored rigs need no case of their own.
  out = LocalBoxToWorld({-e.x, -FigurePainter::Depth(style_)}, {e.x, e.y});
  return true;
}

std::string FigureRig::StateNow() const {
  Animator* anim = animator_ ? animator_ : GetComponent<Animator>();
  return anim ? anim->CurrentState() : std::string();
}

void FigureRig::HoldPose(float seconds) {
  const double now = runtime().time().unscaledTime;
  if (poseHeld()) {
    // Measured from the hold's start, not from now: a 0.1 s hold begun at 10.0 and asked for 0.2 s
    // ends at 10.2, and a shorter request changes nothing.
    hold_.until = std::max(hold_.until, hold_.started + seconds);
    return;
  }
  // A hold from 10.0 to 10.1 blocks the next one until 10.2, even if a new state ended it early.
  // The initial -1 for both times gives no rest, so the first request passes.
  const bool resting = now < hold_.until + (hold_.until - hold_.started);
  if (resting || seconds <= 0) return;
  hold_ = {CurrentMoment(), StateNow(), LocalToWorld(), now, now + seconds};
}

bool FigureRig::poseHeld() const {
  return hold_.until > runtime().time().unscaledTime && hold_.state == StateNow();
}

void FigureRig::Draw(const DrawContext& ctx) {
  // Asked once, so that the mesh and the transform come both from the hold or both from the
  // present.
  const bool held = poseHeld();
  const Mesh& mesh = MeshFor(held ? hold_.moment : CurrentMoment());
  if (mesh.Empty()) return;
  Affine2D m = held ? hold_.localToWorld : LocalToWorld();
  // The flip stands on the right so that it acts in the figure's own frame, before the object's
  // placement.
  if (facesNegativeX_) m = m * Affine2D::Scaling(-1, 1);
  ctx.DrawMesh(mesh, m, color);
}

}  // namespace dash::game::art
