#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/view/sprite.h"
#include "engine/render/mesh.h"
#include "game/art/technique_art.h"

namespace dash {
class MeshBuilder;
}  // namespace dash

namespace dash::game::art {

// A technique object's picture given as one drawing function: each look (an animation state of
// the object) is drawn by `draw(builder, look, u)` with u the progress through its clip, in the
// object's own units facing +x. The pictures of one sketch are built once per sampled moment and
// shared by every object that shows it, like the other technique pictures.
struct Sketch {
  struct Look {
    std::string state;
    float length = 0.5f;
    bool loops = false;
  };
  std::string name;  // one shared picture cache per name
  std::vector<Look> looks;
  std::function<void(MeshBuilder&, int look, float u)> draw;
  Vec2 boundsMin{-1, -1}, boundsMax{1, 1};
};

class SketchArt : public TechniqueArt {
 public:
  explicit SketchArt(Sketch sketch);

  int LookFor(std::string_view state) const override;
  bool Bounds(WorldBounds& out) const override;

 protected:
  float DefaultLength(int look) const override;
  bool DefaultLoops(int look) const override;
  void DrawMoment(const DrawContext& ctx, const Moment& m) override;

 private:
  Sketch sketch_;
};

// Adds the sketch's looks as states (the first is the default when none is set yet).
void AddSketchStates(AnimatorController& controller, const Sketch& sketch);

}  // namespace dash::game::art

namespace dash::game::art {

// A technique button's symbol drawn by `shape` in the technique icons' look (cream on transparent
// with a soft dark shadow, about 1 unit across): `shape(builder, main, accent)` draws with the two
// colours it is given, once for the shadow and once in cream and `accent`.
Sprite SketchIcon(const std::function<void(MeshBuilder&, Color main, Color accent)>& shape,
                  Color accent);

}  // namespace dash::game::art
