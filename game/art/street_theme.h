#pragma once

#include <string_view>
#include <vector>

#include "engine/view/sprite.h"

namespace dash::game::art {

// Background tiles: one picture per theme, all kStreetTileWidth x kStreetTileHeight units,
// centred on the origin, whose left and right edges join seamlessly. The street's walking line
// (where feet stand) is kStreetGroundY above the tile's centre, so a tile placed at
// y = groundY - kStreetGroundY puts the street under figures standing on groundY.
inline constexpr int kStreetThemeCount = 7;
inline constexpr float kStreetTileWidth = 18;
inline constexpr float kStreetTileHeight = 10;
inline constexpr float kStreetGroundY = -3.2f;

// 0 dusk village, 1 bamboo forest, 2 harbour at night, 3 blossom temple, 4 desert fort,
// 5 snowy pass, 6 neon city. Other indices wrap around. Built once, then shared.
Sprite StreetTheme(int index);
std::vector<Sprite> StreetThemes();
std::string_view StreetThemeName(int index);

}  // namespace dash::game::art
