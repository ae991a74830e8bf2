/*
 * Turns an Animator's state and time into a sampled moment of a look and hands it to the subclass
 * to draw. Draw asks CurrentMoment for the moment, and DrawMoment can then fetch meshes through
 * Cached under a Key and submit them with DrawLocal.
 */
#include "game/art/technique_art.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {

TechniqueArt::TechniqueArt(std::shared_ptr<PoseMeshCache> cache) : cache_(std::move(cache)) {
  sortingLayerName = "Effect";
}

// A look may sit on a child placed or scaled apart from the object whose animator drives it.
void TechniqueArt::Awake() { animator_ = gameObject().GetComponentInParent<Animator>(); }

TechniqueArt::Moment TechniqueArt::CurrentMoment() const {
  Moment m;
  Animator* anim = animator_ ? animator_ : GetComponent<Animator>();
  int look = -1;
  float normalized = 0;
  bool loops = DefaultLoops(0);
  m.length = DefaultLength(0);
  if (anim && !anim->CurrentState().empty()) {
    look = LookFor(anim->CurrentState());
    if (look >= 0) {
      const AnimatorController& controller = anim->playback().controller();
      int index = controller.FindState(anim->CurrentState());
      loops = DefaultLoops(look);
      m.length = DefaultLength(look);
      if (index >= 0) {
        const AnimationClip& clip = controller.states[static_cast<size_t>(index)].clip;
        loops = clip.loop;
        if (clip.length > 0) m.length = clip.length;
      }
      normalized = anim->NormalizedTime();
    }
  }
  m.look = std::max(look, 0);
  if (!std::isfinite(normalized) || normalized < 0) normalized = 0;
  // Taken before wrapping: at normalized 2.25 in a 2-second loop, stateTime is 4.5 while u is
  // 0.25.
  m.stateTime = normalized * m.length;
  m.u = loops ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
  m.frames = std::max(1, static_cast<int>(std::lround(m.length * kSamplesPerSecond)));
  // A loop rounds down and stays below frames, since its end is its start again. A one-shot rounds
  // to the nearest and can reach frames, its final pose: with 15 frames and u = 0.99, a loop shows
  // 14, a one-shot 15.
  int frame = static_cast<int>(loops ? std::floor(m.u * m.frames) : std::lround(m.u * m.frames));
  m.frame = loops ? frame % m.frames : std::clamp(frame, 0, m.frames);
  return m;
}

void TechniqueArt::Draw(const DrawContext& ctx) { DrawMoment(ctx, CurrentMoment()); }

const Mesh& TechniqueArt::Cached(std::uint64_t key, const std::function<Mesh()>& build) {
  return cache_->Get(key, build);
}

// Packs 8 bits of look, 12 of frames, 12 of frame and 32 of extra. Frame counts above 4095 are
// clamped and would share keys.
std::uint64_t TechniqueArt::Key(int look, int frames, int frame, std::uint32_t extra) {
  std::uint64_t k = static_cast<std::uint64_t>(look & 255);
  k = k * 4096 + static_cast<std::uint64_t>(std::clamp(frames, 0, 4095));
  k = k * 4096 + static_cast<std::uint64_t>(std::clamp(frame, 0, 4095));
  k = (k << 32) | extra;
  return k;
}

void TechniqueArt::DrawLocal(const DrawContext& ctx, const Mesh& mesh,
                             const Affine2D& local) const {
  if (mesh.Empty()) return;
  ctx.DrawMesh(mesh, LocalToWorld() * local, color);
}

}  // namespace dash::game::art
