/*
 * Carries out a technique's kill on one target or on everything along a ray. Apply first checks
 * the target, then plays the sound, kills, and adds the impact, burst and trace. AlongRay feeds
 * each collider it hits through Apply, so both ways of killing follow the same rules and effects.
 * The sound and burst managers are optional, and a kill still counts without them.
 */
#include "game/feel/impact.h"
#include "game/skills/skill_kill.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/enemy_move.h"
#include "game/services/event_trace.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

bool SkillKill::Apply(GameObject& target) const {
  // Both the tag and the AbstractEnemy component are required, and a refusal comes before any
  // sound or effect, so callers may pass in whatever they touch.
  if (!target.CompareTag("Enemy")) return false;
  auto* contract = target.GetComponent<AbstractEnemy>();
  if (!contract) return false;
  if (SoundManager* manager = SoundManager::Instance.get()) {
    switch (sound) {
      case Sound::RandomHit:
        manager->MakeRandomHitSound();
        break;
      case Sound::Bomb:
        manager->MakeBombSound();
        break;
      case Sound::Kunai:
        manager->MakeKunaiSound();
        break;
      case Sound::None:
        break;
    }
  }
  if (stopWalking) {
    // The walk is switched off ahead of the death call; enemies without an EnemyMove simply skip
    // this.
    if (auto* walk = target.GetComponent<EnemyMove>()) walk->set_enabled(false);
  }
  // The name is read before the death: a kind may rename or remove itself while dying.
  const std::string killerName = killer ? killer->name() : std::string();
  if (force) {
    contract->DyingBySkill(force->x, force->y);
  } else {
    contract->DyingBySkill();
  }
  Impact::Struck(target, Impact::Blow::kTechnique);
  if (SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get()) {
    const Transform& at = target.transform();
    switch (burst) {
      case Burst::Random:
        fx->GenRandomEffect(target);
        break;
      case Burst::Hit1:
        fx->HitEffect1(at.position(), at.rotation());
        break;
      case Burst::Hit2:
        fx->HitEffect2(at.position(), at.rotation());
        break;
      case Burst::KunaiHit:
        fx->KunaiHitEffect(at.position(), at.rotation());
        break;
    }
  }
  EventTrace::Emit("technique_kill", {{"object", killerName}, {"how", how}});
  return true;
}

int SkillKill::AlongRay(Vec2 origin, Vec2 direction, float length,
                        std::vector<RaycastHit2D>& hits) const {
  // The caller's list is overwritten on each cast, so it holds only the latest hits.
  hits = Physics2D::RaycastAll(origin, direction, length);
  int killed = 0;
  for (const RaycastHit2D& hit : hits) {
    // Hits that Apply refuses are not counted: four hits of which one is a wall return 3 if the
    // rest are killed.
    if (hit.collider && Apply(hit.collider->gameObject())) ++killed;
  }
  return killed;
}

}  // namespace dash::game
