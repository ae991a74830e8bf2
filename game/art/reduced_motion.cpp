#include "game/art/reduced_motion.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/view/particle_system.h"
#include "game/data/player_settings.h"

namespace dash::game::art {
namespace {
constexpr float kFewer = 0.5f, kSlower = 0.6f, kFainter = 0.6f;
}

bool ReducedMotion() { return PlayerSettings::Current().reducedMotion; }

void FlashPart(ParticleSystem& part) {
  if (ReducedMotion()) part.count = 0;
}

void SoftenBurst(GameObject& root) {
  if (!ReducedMotion()) return;
  for (ParticleSystem* p : root.GetComponents<ParticleSystem>()) {
    p->count = static_cast<int>(std::ceil(static_cast<float>(p->count) * kFewer));
    p->minSpeed *= kSlower;
    p->maxSpeed *= kSlower;
    p->startColor = p->startColor.WithAlpha(p->startColor.a * kFainter);
  }
}

}  // namespace dash::game::art
