/*
 * Keeps a row of background tiles around the player by adding tiles at its ends and destroying
 * those left behind. Awake draws one theme index, Start applies it to the scene's tiles and
 * measures the tile width, and each fixed step then compares the player's x with the tile centres.
 * The tile list and the width are shared by these steps, so the measuring has to come before the
 * width is used for placing.
 */
#include "game/waves/generator_background_script.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/view/sprite_renderer.h"
#include "game/services/platform.h"

namespace dash::game {

const MessageTable& GeneratorBackgroundScript::Messages() {
  static const MessageTable table = MessageTable::Of<GeneratorBackgroundScript>(
      &Behaviour::Messages(), {{"SetBackground", &GeneratorBackgroundScript::SetBackground}});
  return table;
}

void GeneratorBackgroundScript::Awake() {
  numBackground = 7;
  typeBackground = GameRandom().RangeInclusive(0, numBackground - 1);
}

void GeneratorBackgroundScript::Start() {
  SetBackground();
  if (currentBackgrounds.empty() || !currentBackgrounds.front()) return;
  const auto* picture = currentBackgrounds.front()->GetComponent<SpriteRenderer>();
  WorldBounds bounds;
  // Without a picture of positive width the preset width stays in use.
  if (picture && picture->Bounds(bounds) && bounds.size().x > 0) screenWidth = bounds.size().x;
}

void GeneratorBackgroundScript::FixedUpdate() { GenerateBackgroundIfRequired(); }

void GeneratorBackgroundScript::SetBackground() {
  for (GameObject* tile : currentBackgrounds) {
    if (tile) tile->SendMessage("SetSprite", typeBackground);
  }
}

void GeneratorBackgroundScript::GenerateBackgroundIfRequired() {
  if (!player) return;
  const float x = player->position().x;
  // The loops below dereference each entry, so null ones must go first.
  std::erase(currentBackgrounds, nullptr);
  if (currentBackgrounds.empty()) {
    // Every tile was dropped (the fighter jumped far): lay a new one under the fighter.
    AddBackgroundAt(x);
    return;
  }
  // Tiles are only noted here, because erasing from the list would break the loop over it.
  std::vector<GameObject*> dropped;
  for (GameObject* tile : currentBackgrounds) {
    const float tileX = tile->transform().position().x;
    if (tileX < x - screenWidth || tileX > x + screenWidth) dropped.push_back(tile);
  }
  // Both ends are taken while the list still holds a tile; an empty list would give infinity. With
  // width 10, tiles at 0 and 10 and the player at 10.5, the tile at 0 is dropped and one is added
  // at 20.
  const float minX = GetMinBackgroundPosition();
  const float maxX = GetMaxBackgroundPosition();
  if (x < minX) AddBackgroundLeft(minX);
  if (x > maxX) AddBackgroundRight(maxX);
  for (GameObject* tile : dropped) {
    std::erase(currentBackgrounds, tile);
    runtime().Destroy(*tile);
  }
}

void GeneratorBackgroundScript::AddBackgroundLeft(float minX) {
  AddBackgroundAt(minX - screenWidth);
}

void GeneratorBackgroundScript::AddBackgroundRight(float farhtestBackgroundEndX) {
  AddBackgroundAt(farhtestBackgroundEndX + screenWidth);
}

void GeneratorBackgroundScript::AddBackgroundAt(float x) {
  if (!background) {
    // This can be reached on each fixed step, so the flag limits the message to one.
    if (!reportedMissingTemplate_)
      LogLine("background: no tile template; the strip stays as it is");
    reportedMissingTemplate_ = true;
    return;
  }
  GameObject& tile = runtime().Instantiate(background, {x, backGroundY, 0});
  tile.SendMessage("SetSprite", typeBackground);
  currentBackgrounds.push_back(&tile);
}

float GeneratorBackgroundScript::GetMinBackgroundPosition() const {
  float minX = std::numeric_limits<float>::infinity();
  for (GameObject* tile : currentBackgrounds) {
    if (tile) minX = std::min(minX, tile->transform().position().x);
  }
  return minX;
}

float GeneratorBackgroundScript::GetMaxBackgroundPosition() const {
  float maxX = -std::numeric_limits<float>::infinity();
  for (GameObject* tile : currentBackgrounds) {
    if (tile) maxX = std::max(maxX, tile->transform().position().x);
  }
  return maxX;
}

}  // namespace dash::game
