/*
 * Turns a sketch, a drawing function plus a list of looks, into a playable technique picture. A
 * state name is matched to its place in the list, and that index then picks the length, the
 * looping and the picture. A moment is drawn through the cache, so the drawing function runs only
 * for a moment the cache cannot supply. Button icons take a shorter path and are built straight
 * into a sprite.
 */
#include "game/art/sketch_art.h"

#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_builder.h"
#include "game/art/pose_mesh_cache.h"

namespace dash::game::art {
namespace {

// The map lives as long as the program and never drops an entry. The cache key holds only look and
// frame numbers, so two different drawings must not use the same name.
std::shared_ptr<PoseMeshCache> CacheFor(const std::string& name) {
  static std::map<std::string, std::shared_ptr<PoseMeshCache>> caches;
  auto& cache = caches[name];
  if (!cache) cache = std::make_shared<PoseMeshCache>();
  return cache;
}

}  // namespace

// The base class is initialised before sketch_, so the name is read before the sketch is moved
// from.
SketchArt::SketchArt(Sketch sketch) : TechniqueArt(CacheFor(sketch.name)), sketch_(std::move(sketch)) {}

int SketchArt::LookFor(std::string_view state) const {
  for (size_t i = 0; i < sketch_.looks.size(); ++i) {
    if (sketch_.looks[i].state == state) return static_cast<int>(i);
  }
  return -1;
}

float SketchArt::DefaultLength(int look) const {
  return look < static_cast<int>(sketch_.looks.size()) ? sketch_.looks[look].length : 0.5f;
}

bool SketchArt::DefaultLoops(int look) const {
  return look < static_cast<int>(sketch_.looks.size()) && sketch_.looks[look].loops;
}

bool SketchArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld(sketch_.boundsMin, sketch_.boundsMax);
  return true;
}

void SketchArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  if (!sketch_.draw) return;
  DrawLocal(ctx, Cached(Key(m.look, m.frames, m.frame), [&] {
              MeshBuilder b;
              b.SetDetailScale(110);
              sketch_.draw(b, m.look, m.sampledU());
              return b.Build();
            }));
}

void AddSketchStates(AnimatorController& c, const Sketch& sketch) {
  for (const Sketch::Look& look : sketch.looks) {
    auto state = c.State(look.state, look.length);
    if (look.loops) state.Loop();
  }
  // front() needs at least one look, hence the second test.
  if (c.defaultState.empty() && !sketch.looks.empty()) c.Default(sketch.looks.front().state);
}

}  // namespace dash::game::art

namespace dash::game::art {

Sprite SketchIcon(const std::function<void(MeshBuilder&, Color, Color)>& shape, Color accent) {
  constexpr Color kInk = Color::Hex(0x1A1726);
  constexpr Color kCream = Color::Hex(0xFFF4DC);
  MeshBuilder b;
  b.SetDetailScale(200);
  const Color shadow = kInk.WithAlpha(0.45f);
  b.Push();
  b.Translate(0.03f, -0.05f);
  // The shadow goes first so that the cream shape, drawn after Pop at the unshifted place, lies
  // over it.
  shape(b, shadow, shadow);
  b.Pop();
  shape(b, kCream, Color::Lerp(kCream, accent, 0.55f));
  return MakeSprite(b.Build());
}

}  // namespace dash::game::art
