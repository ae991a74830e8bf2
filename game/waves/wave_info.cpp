/*
 * Decides how many enemies a level holds and which type comes next, using a table, divisibility of
 * the level number and random draws. Size and type come from separate rules that must agree:
 * levels that yield type 10 have a wave of one. NextLevel has to run between levels so that the
 * quota counters start at zero.
 */
#include "game/waves/wave_info.h"

#include "engine/services/random.h"
#include "game/data/data_script.h"
#include "game/services/platform.h"

namespace dash::game {

WaveInfo::WaveInfo(int startLevel) : currentLevel(startLevel) {
  // Levels 13, 14 and those from 22 on are absent and use the formulas. The zero for level 5 makes
  // Spawner::NextLevel step straight from 4 to 6 in the normal mode.
  tblLevel_numEnemy = {{1, 4},  {2, 5},  {3, 5},  {4, 6},  {5, 0},  {6, 6},  {7, 1},
                       {8, 2},  {9, 3},  {10, 7}, {11, 6}, {12, 6}, {15, 5}, {16, 1},
                       {17, 3}, {18, 6}, {19, 5}, {20, 8}, {21, 7}};
}

void WaveInfo::NextLevel() {
  ++currentLevel;
  type1Count = 0;
  type2Count = 0;
  type3Count = 0;
  count = 0;
}

int WaveInfo::GetNumEnemyInWave() { return GetNumEnemyInWave(IsRandomMode(), GameRandom()); }

int WaveInfo::GetNumEnemyInWave(bool randomMode, Random& random) const {
  const int level = currentLevel;
  if (randomMode) {
    if (level % 8 == 0) return 1;
    if (level <= 9) return random.RangeInclusive(5, 7);
    if (level <= 19) return random.RangeInclusive(7, 9);
    if (level <= 29) return random.RangeInclusive(9, 11);
    return random.RangeInclusive(12, 13);
  }
  if (auto it = tblLevel_numEnemy.find(level); it != tblLevel_numEnemy.end()) return it->second;
  // Tested before the rule for 15, so level 30 has one enemy while level 45 has 8 or 9.
  // AutomaticType uses the same order.
  if (level % 6 == 0 && level > 20) return 1;
  if (level % 15 == 0) {
    if (level <= 24) return random.RangeInclusive(6, 7);
    return random.Value() < 0.5f ? 8 : 9;
  }
  if (level <= 19) return random.RangeInclusive(6, 7);
  if (level <= 29) return random.RangeInclusive(9, 11);
  return random.RangeInclusive(12, 13);
}

int WaveInfo::GetRandomTypeEnemyInLevel() {
  switch (currentLevel) {
    case 1:
    case 2:
    case 3:
      return 1;
    case 4:
    case 5:
      return 2;
    case 6: {
      // One draw split at 0.1 and 0.5 gives type 5 in 10% of cases, type 2 in 40% and type 1 in
      // half.
      float v = GameRandom().Value();
      if (v < 0.1f) return 5;
      if (v < 0.5f) return 2;
      return 1;
    }
    case 7:
    case 8:
    case 9:
      return 3;
    case 10:
      return 8;
    case 11:
      // The third argument must equal the level's size in the table, here 6, for the quota to come
      // out exactly.
      return GetRandomTypeSpecial(3, 1, 6, 1);
    case 12:
      return GetRandomTypeSpecial(3, 2, 6, 2);
    case 13:
    case 14:
      return 4;
    case 15:
      return 6;
    case 16:
      return 10;
    case 17:
      return 5;
    case 18:
      return 9;
    case 19:
      return 6;
    case 20:
      return 8;
    case 21:
      return GetRandomTypeSpecial(3, 2, 7, 3);
    case 22:
      return 10;
    default:
      if (currentLevel % 10 == 0) return 8;
      if (currentLevel % 7 == 0) return 9;
      return GameRandom().Value() < 0.3f ? 2 : 1;
  }
}

int WaveInfo::GetRandomTypeSpecial(int type1, int type2, int n, int n1) {
  if (type1Count >= n1) {
    ++type2Count;
    return type2;
  }
  // With n = 6 and n1 = 1, five draws of type2 use up its share, so the sixth call must return
  // type1.
  if (type2Count >= n - n1) {
    ++type1Count;
    return type1;
  }
  if (GameRandom().Value() < 0.4f) {
    ++type1Count;
    return type1;
  }
  ++type2Count;
  return type2;
}

namespace {
// The odd/even mix shared by the automatic and the random-mode rules.
int MixedType(int level, float v) {
  if (level % 2 != 0) {
    if (v < 0.25f) return 2;
    if (v < 0.5f) return 6;
    if (v < 0.75f) return 3;
    return 9;
  }
  if (v < 0.3f) return 1;
  if (v < 0.5f) return 4;
  if (v < 0.75f) return 3;
  return 5;
}
}  // namespace

bool WaveInfo::IsRandomMode() {
  return DataScript::Instance && DataScript::Instance->GetRandomMode();
}

int WaveInfo::AutomaticType(int level, float v) {
  if (level % 6 == 0) return 10;
  if (level % 15 == 0) return 8;
  return MixedType(level, v);
}

int WaveInfo::RandomModeType(int level, float v) {
  // Must match the size rule of the random mode, which gives multiples of 8 a single enemy.
  if (level % 8 == 0) return 10;
  if (level % 15 == 0) return 8;
  return MixedType(level, v);
}

}  // namespace dash::game
