#include "game/scenes/enemy_templates.h"

#include <utility>

#include "engine/core/game_object.h"
#include "game/scenes/bird_templates.h"
#include "game/scenes/boss_templates.h"
#include "game/scenes/component_templates.h"
#include "game/scenes/walker_templates.h"
#include "game/services/platform.h"
#include "game/waves/spawner.h"

namespace dash::game {
namespace {

// The wave tables know nine enemy codes; there are more kinds than codes. A code whose kinds are
// related (walkers that differ in one habit, the two teleporters, the two entrances, the two
// bird bombs) draws one of them each time, so every kind comes in the waves at the levels that
// draw its code. The draw uses the game's seeded random numbers: a seed replays the same street.
struct Choice {
  float share;
  Prefab kind;
};

Prefab OneOf(const char* name, std::vector<Choice> choices, int fromLevel = 1) {
  return {name, [choices = std::move(choices), fromLevel](GameObject& root) {
            const Spawner* spawner = Spawner::instance.get();
            const int level = spawner ? spawner->waveInfo.currentLevel : fromLevel;
            // Before `fromLevel` only the first kind comes: the first levels teach the basics.
            std::size_t pick = 0;
            if (level >= fromLevel) {
              float v = GameRandom().Value();
              while (pick + 1 < choices.size() && v >= choices[pick].share) {
                v -= choices[pick].share;
                ++pick;
              }
            }
            choices[pick].kind.build(root);
          }};
}

}  // namespace

std::vector<Prefab> EnemyTemplates() {
  std::vector<Prefab> t;
  // 1: the plain walker; from level 4 now and then one that hesitates or dashes through.
  t.push_back(OneOf("SoundNinja",
                    {{0.6f, PlainWalker(1)}, {0.2f, HesitatingWalker()}, {0.2f, FastAttackWalker()}},
                    4));
  // 2: steps in and shoots (its big bird grows likelier from level 31, as the tables expect); from
  // level 12, one in five instead stops short and lets a shark go. Code 2 comes four times at 12 and
  // at 21 and two or three times in a later odd level, so such a level sees a shark or none; the
  // first levels, the even ones and the boss levels see none.
  t.push_back(OneOf("SandNinja", {{0.8f, EnteringShooter()}, {0.2f, SharkCaller()}},
                    kFirstSharkLevel));
  // 3: the teleporters: Dovik, and the walker that blinks to the far side.
  t.push_back(OneOf("Dovik", {{0.5f, Dovik()}, {0.5f, TeleportingWalker()}}));
  // 4: the mid-height code: drops in from above, or steps out of smoke.
  t.push_back(OneOf("MidNinja", {{0.7f, MidNinja()}, {0.3f, SmokeNinja()}}));
  // 5: the hesitant brute.
  t.push_back(Ondrel());
  // 6: the bird tamer, the other mid-height code.
  t.push_back(VenkoNinja());
  // 7: never drawn by the tables; a dash-through walker keeps the slot valid.
  t.push_back(FastAttackWalker());
  // 8: the fast-paced code: bomb birds.
  t.push_back(OneOf("BombBird", {{0.7f, MultiHitBombBird()}, {0.3f, FlyingBomb()}}));
  // 9: the rusher.
  t.push_back(Uldro());
  // 10: the boss code; the spawner replaces it with one of BossIds(), so this stays unused.
  t.push_back(BossWalker());
  for (Prefab& boss : BossTemplates()) t.push_back(std::move(boss));
  return t;
}

std::vector<int> BossIds() {
  std::vector<int> ids;
  for (std::size_t i = 0; i < BossTemplates().size(); ++i) ids.push_back(11 + static_cast<int>(i));
  return ids;
}

}  // namespace dash::game
