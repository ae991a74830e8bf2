#include "app/run_setup.h"

#include <vector>

#include "engine/core/runtime.h"
#include "game/fighter/health.h"
#include "game/scenes/enemy_templates.h"
#include "game/waves/spawner.h"

namespace dash::app {

void RunSetup::OnSceneLoaded(int /*sceneIndex*/) {
  game::Spawner* spawner = game::Spawner::instance.get();
  if (!spawner) return;
  if (level_ > 0) spawner->waveInfo.currentLevel = level_;
  if (crowd_ <= 0) return;
  spawner->set_enabled(false);
  // The first nine kinds in turn (the ordinary ones, as in the frame benchmark), on both sides, a
  // little apart, each facing the fighter.
  constexpr size_t kKinds = 9;
  const std::vector<Prefab> templates = game::EnemyTemplates();
  for (int i = 0; i < crowd_; ++i) {
    const float side = i % 2 ? -1.0f : 1.0f;
    const Rotation facing = side < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    runtime().Instantiate(templates[static_cast<size_t>(i) % kKinds],
                          {side * (1.5f + 0.05f * static_cast<float>(i)), -0.1f, 0}, facing);
  }
}

void RunSetup::Update() {
  if (crowd_ <= 0 || !game::Health::Instance) return;
  game::Health::Instance->canGetHit = false;
  game::Health::Instance->invisibleTime = 10;
}

}  // namespace dash::app
