#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/view/renderer.h"

namespace dash {
class Animator;
}

namespace dash::game::art {

class PoseMeshCache;

// Base of the technique objects' pictures. Like the figure rigs it draws from its object's
// Animator: the current state picks one of the kind's looks, the time in the state the moment.
// Unturned it faces +x; a half-turn about the vertical axis mirrors it. Moments are sampled
// kSamplesPerSecond times a clip-second and each sampled picture is built once and shared by
// every object of the kind, so drawing costs a mesh submission, not a rebuild.
class TechniqueArt : public Renderer {
 public:
  static constexpr float kSamplesPerSecond = 30;

  struct Moment {
    int look = 0;         // index of the state among the kind's looks
    float u = 0;          // progress through the clip, 0..1 (wrapped for a loop)
    float stateTime = 0;  // seconds since the state began, every pass of a loop counted
    float length = 1;     // the clip's length, seconds
    int frame = 0;        // the sampled moment, 0..frames
    int frames = 1;       // samples in the clip
    float sampledU() const { return static_cast<float>(frame) / static_cast<float>(frames); }
  };

  // The moment shown now: the first look at its start when there is no Animator or the state
  // is not one of the kind's.
  Moment CurrentMoment() const;
  // Which look a state name shows; -1 for a name the kind does not draw.
  virtual int LookFor(std::string_view state) const = 0;

  void Awake() override;
  void Draw(const DrawContext& ctx) override;

 protected:
  explicit TechniqueArt(std::shared_ptr<PoseMeshCache> cache);

  // Clip length and looping of a look when there is no Animator to say.
  virtual float DefaultLength(int look) const = 0;
  virtual bool DefaultLoops(int look) const = 0;
  // Draws the moment, usually through Cached meshes and DrawLocal.
  virtual void DrawMoment(const DrawContext& ctx, const Moment& m) = 0;

  // The kind's shared mesh for `key`, built by `build` the first time. Draw it before the next
  // call: a full cache lets go of the least recently drawn picture.
  const Mesh& Cached(std::uint64_t key, const std::function<Mesh()>& build);
  static std::uint64_t Key(int look, int frames, int frame, std::uint32_t extra = 0);
  // Draws a mesh given in the object's own units, placed by `local` first.
  void DrawLocal(const DrawContext& ctx, const Mesh& mesh,
                 const Affine2D& local = Affine2D::Identity()) const;

 private:
  std::shared_ptr<PoseMeshCache> cache_;
  Animator* animator_ = nullptr;
};

}  // namespace dash::game::art
