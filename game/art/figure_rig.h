#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/view/renderer.h"
#include "game/art/figure_style.h"
#include "game/art/pose_library.h"

namespace dash {
class Animator;
}

namespace dash::game::art {

class PoseMeshCache;

// Draws a vector figure posed from its object's Animator: the current state picks a movement,
// the time in the state picks the moment. Poses are sampled 30 times a clip-second and their
// meshes are built once per style. Base of FighterRig and WalkerRig.
class FigureRig : public Renderer {
 public:
  static constexpr float kSamplesPerSecond = 30;

  // The movement a state name shows; unknown names fall back to the rig's standing pose.
  struct MotionChoice {
    Motion motion = Motion::kIdle;
    int variant = 0;
  };

  // Draws `state` as `motion` (kit states, entrances, techniques).
  void SetMotion(std::string state, Motion motion, int variant = 0);
  MotionChoice MotionFor(std::string_view state) const;

  // The mesh drawn for `state` at `normalizedTime` of a clip of `clipLength` seconds whose blow
  // is at `blow` (fraction; negative: the movement's usual moment). Local units, unmirrored.
  const Mesh& PoseMesh(std::string_view state, float normalizedTime, float clipLength = 1,
                       float blow = -1);
  // The pose the figure shows now.
  FigurePose CurrentPose() const;
  // Where the front (or back) hand is now, in the object's own units (feet at the origin): where
  // a beam or a thrown thing leaves from.
  Vec2 HandPosition(bool front = true) const;

  // Hit-stop: the figure goes on being drawn as it stands now, where it stands now, for
  // `seconds` of real time, while the game itself plays on. A heavier hold asked for during one
  // lengthens it to its own length; after a hold the figure moves for as long again before the
  // next, so a technique killing a crowd one by one never freezes its fighter. A new state (a
  // tap's dash, a fall) lets go at once, so the picture never lags behind what the player did.
  // Drawing only: nothing the game reads changes.
  void HoldPose(float seconds);
  bool poseHeld() const;

  const FigureStyle& style() const { return style_; }
  void SetStyle(const FigureStyle& style);

  void Awake() override;
  bool Bounds(WorldBounds& out) const override;
  void Draw(const DrawContext& ctx) override;

 protected:
  // Mirrored rigs draw facing -x in their own frame.
  explicit FigureRig(bool facesNegativeX);
  virtual MotionChoice DefaultMotion(std::string_view state) const = 0;

 private:
  struct Moment {
    MotionChoice choice;
    float u = 0;
    float length = 1;
    float blow = -1;
  };
  Moment CurrentMoment() const;
  const Mesh& MeshFor(const Moment& m);

  // The held moment, its state and its place, from `started` to `until` (unscaled seconds).
  struct Hold {
    Moment moment;
    std::string state;
    Affine2D localToWorld;
    double started = -1;
    double until = -1;
  };
  std::string StateNow() const;

  FigureStyle style_;
  Hold hold_;
  std::shared_ptr<PoseMeshCache> cache_;
  std::unordered_map<std::string, MotionChoice> overrides_;
  Animator* animator_ = nullptr;
  bool facesNegativeX_;
};

}  // namespace dash::game::art
