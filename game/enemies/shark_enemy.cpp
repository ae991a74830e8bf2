#include "game/enemies/shark_enemy.h"

#include "game/enemies/shark.h"

namespace dash::game {

const MessageTable& SharkEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<SharkEnemy>(&AbstractEnemy::Messages(), {});
  return table;
}

void SharkEnemy::Awake() {
  AbstractEnemy::Awake();
  shark_ = GetComponent<Shark>();
}

// A freezing technique holds nothing in the water: it cuts the shark like any other.
void SharkEnemy::Stun() { Cut("stun"); }
void SharkEnemy::Dying() { Cut("blow"); }
void SharkEnemy::DyingBySkill() { Cut("skill"); }
void SharkEnemy::DyingBySkill(float /*xForce*/, float /*yForce*/) { Cut("skill"); }
void SharkEnemy::DyingByFennickSkill() { Cut("skill"); }

void SharkEnemy::Cut(const char* how) {
  if (isDie) return;
  isDie = true;
  if (shark_) shark_->Cut(how);
}

}  // namespace dash::game
