#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash::game {

// Keeps a strip of identical tiles behind the fighter: extends it ahead as the fighter passes the
// outermost tile's centre and drops tiles more than one tile width away. One theme per scene.
class GeneratorBackgroundScript : public Behaviour {
 public:
  DASH_MESSAGES()

  // Scene: the tile template (carries a BackgroundScript or BackgroundDemoScript).
  Prefab background;
  // Scene: the fighter.
  Transform* player = nullptr;
  // Scene: the first tiles; the strip's tiles from then on.
  std::vector<GameObject*> currentBackgrounds;
  // Width of one tile in world units; measured from the first tile's picture on the first frame.
  float screenWidth = 11.15702f;
  // Scene: the height of new tiles.
  float backGroundY = 0;
  int typeBackground = 0;
  int numBackground = 7;
  // Scene: kept for the scene builders; the strip itself does not scale tiles.
  float scaleBackground = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void SetBackground();
  void GenerateBackgroundIfRequired();
  void AddBackgroundLeft(float minX);
  void AddBackgroundRight(float farhtestBackgroundEndX);
  float GetMinBackgroundPosition() const;
  float GetMaxBackgroundPosition() const;

 private:
  void AddBackgroundAt(float x);

  bool reportedMissingTemplate_ = false;
};

}  // namespace dash::game
