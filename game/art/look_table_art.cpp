/*
 * Serves a technique picture from a fixed table: a state name becomes a row index, and that index
 * then picks the length, the looping and the picture function. The span does not own the rows, so
 * the table must outlive the object.
 */
#include "game/art/look_table_art.h"

namespace dash::game::art {

LookTableArt::LookTableArt(std::shared_ptr<PoseMeshCache> cache, std::span<const Look> looks,
                           Vec2 boxMin, Vec2 boxMax)
    : TechniqueArt(std::move(cache)), looks_(looks), boxMin_(boxMin), boxMax_(boxMax) {}

int LookTableArt::LookFor(std::string_view state) const {
  for (std::size_t i = 0; i < looks_.size(); ++i) {
    if (state == looks_[i].state) return static_cast<int>(i);
  }
  return -1;
}

bool LookTableArt::Bounds(WorldBounds& out) const {
  out = LocalBoxToWorld(boxMin_, boxMax_);
  return true;
}

// `look` must be a real row: the cast would turn LookFor's -1 into a huge index.
float LookTableArt::DefaultLength(int look) const {
  return looks_[static_cast<std::size_t>(look)].length;
}

bool LookTableArt::DefaultLoops(int look) const {
  return looks_[static_cast<std::size_t>(look)].loops;
}

void LookTableArt::DrawMoment(const DrawContext& ctx, const Moment& m) {
  const Look& look = looks_[static_cast<std::size_t>(m.look)];
  // The key holds look, frame count and frame, so a picture may depend on nothing else.
  DrawLocal(ctx,
            Cached(Key(m.look, m.frames, m.frame), [&] { return look.picture(m.sampledU()); }));
}

void AddLookState(AnimatorController& c, std::span<const LookTableArt::Look> looks,
                  std::string_view state) {
  for (const LookTableArt::Look& look : looks) {
    if (state != look.state) continue;
    auto added = c.State(look.state, look.length);
    if (look.loops) added.Loop();
    if (c.defaultState.empty()) c.Default(look.state);
    return;
  }
}

}  // namespace dash::game::art
