#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// The game's physics layers, by number.
struct GameLayers {
  static constexpr int kPlayer = 8;
  static constexpr int kEnemy = 9;
  static constexpr int kDissapear = 10;
};

// Names the layers and sets which pairs collide: enemies walk through each other and through the
// fighter (they fight, they do not shove), and the dying ("Dissapear") touch only the ground and
// the street's edges, so a thrown body never knocks anyone over.
void SetUpGameLayers(Runtime& runtime);

}  // namespace dash::game
