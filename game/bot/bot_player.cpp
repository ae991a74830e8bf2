#include "game/bot/bot_player.h"

#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "engine/ads/local_ad_service.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/bosses/arrow_script.h"
#include "game/bosses/move_list_controller.h"
#include "game/data/data_script.h"
#include "game/enemies/bombird_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/kunai_button.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/riftra.h"
#include "game/kits/tap_steered.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/services/platform.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/skills/skill_button.h"

namespace dash::game {
namespace {
// A human needs a moment between two taps; so does the bot.
constexpr int kFramesBetweenTaps = 6;
constexpr float kEnemyHalfWidth = 0.35f;
// How far a technique kills when its kit does not say: a side technique along its side, the
// two-sided one (and a script technique) round the fighter.
constexpr float kTechniqueReach = 6.5f;
constexpr float kTwoSideReach = 3.2f;
constexpr float kKunaiReach = 9;
// A frame's walk below this is standing still; above the longest one it is a jump.
constexpr float kStandingStill = 0.004f;
constexpr float kLongestStep = 0.5f;
// What a dash toward an enemy walking away must have to spare to still reach it.
constexpr float kChaseMargin = 0.3f;
// A technique is kept for this many enemies, unless its kit says otherwise.
constexpr int kCrowd = 2;
// An enemy this close is about to strike: a cast that leaves that side open waits.
constexpr float kAboutToStrike = 1.4f;

// The enemies on each side of the fighter within `reach`, and the nearest distance on each side.
struct Street {
  int left = 0, right = 0;
  float nearestLeft = 1e9f, nearestRight = 1e9f;
};
Street Look(Runtime& runtime, float fighterX, float reach) {
  Street s;
  for (GameObject* e : runtime.FindGameObjectsWithTag("Enemy")) {
    float dx = e->transform().position().x - fighterX;
    if (std::abs(dx) > reach) continue;
    if (dx < 0) {
      ++s.left;
      s.nearestLeft = std::min(s.nearestLeft, -dx);
    } else {
      ++s.right;
      s.nearestRight = std::min(s.nearestRight, dx);
    }
  }
  return s;
}

// How fast (units per second) the enemy walks away from the fighter: 0 if it comes nearer, stands,
// or was not seen a frame ago.
float SpeedAway(GameObject& enemy, float fighterX,
                const std::unordered_map<uint64_t, float>& lastX) {
  auto was = lastX.find(enemy.id());
  const float dt = Time::deltaTime();
  if (was == lastX.end() || dt <= 0) return 0;
  const float x = enemy.transform().position().x;
  const float step = x - was->second;
  // A jump (a teleport, a wrap-around) is no walk.
  if (std::abs(step) < kStandingStill || std::abs(step) > kLongestStep) return 0;
  return (step > 0) == (x > fighterX) ? std::abs(step) / dt : 0;
}

// A technique button on screen whose cooldown is over (a side button, or a script technique's).
bool Ready(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  if (auto* side = o->GetComponent<AbstractButtonSkill>()) {
    return side->isActive && side->CanUseSkill();
  }
  auto* script = o->GetComponent<SkillButton>();
  return script && script->isActive && script->CanUseSkill();
}

int FieldInt(const std::string& line, const char* key) {
  std::string k = std::string("\"") + key + "\":";
  size_t at = line.find(k);
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + k.size());
}
bool HowIs(const std::string& line, const char* how) {
  return line.find(std::string("\"how\":\"") + how + "\"") != std::string::npos;
}
bool IsEvent(const std::string& line, const char* name) {
  return line.find(std::string("\"event\":\"") + name + "\"") != std::string::npos;
}
}  // namespace

void BotPlayer::OnEvent(const std::string& line) {
  if (IsEvent(line, "kunai_hit")) {
    kunaiHitId_ = FieldInt(line, "id");
    kunaiHitFrame_ = FieldInt(line, "frame");
  }
  if (IsEvent(line, "technique_started")) techniqueRunning_ = true;
  if (IsEvent(line, "technique_finished") || IsEvent(line, "technique_cancelled")) {
    techniqueRunning_ = false;
  }
  if (IsEvent(line, "enemy_died")) {
    ++stats_.kills;
    // A kunai kills in the frame it hits; a bird it only pushed back may explode later.
    if (FieldInt(line, "id") == kunaiHitId_ && FieldInt(line, "frame") == kunaiHitFrame_) {
      ++stats_.kunaiKills;
    } else if (HowIs(line, "skill") || HowIs(line, "fennick") ||
               (techniqueRunning_ && HowIs(line, "strike"))) {
      ++stats_.techniqueKills;
    }
  }
  if (IsEvent(line, "fighter_died")) ++stats_.deaths;
  if (IsEvent(line, "pickup") && line.find("\"kind\":\"coin\"") != std::string::npos) {
    stats_.coins += FieldInt(line, "value");
  }
  if (IsEvent(line, "boss_sequence") && line.find("\"result\":\"won\"") != std::string::npos) {
    ++stats_.bossesWon;
  }
  if (IsEvent(line, "level_started")) {
    int level = FieldInt(line, "level");
    if (level > stats_.levelReached) stats_.levelReached = level;
  }
}

void BotPlayer::Tap(Runtime& runtime, float x, float y) {
  runtime.input().QueueTap({x, y});
  cooldownFrames_ = kFramesBetweenTaps;
  ++stats_.taps;
}

bool BotPlayer::Press(Runtime& runtime, const char* name) {
  GameObject* o = runtime.Find(name);
  if (!o || !o->activeInHierarchy()) return false;
  auto* rect = o->GetComponent<RectTransform>();
  if (!rect) return false;
  Vec2 at = runtime.System<UiSystem>().ScreenCenterOf(*rect);
  Tap(runtime, at.x, at.y);
  return true;
}

const TechniqueUses& BotPlayer::Uses(Runtime& runtime) {
  if (usesScene_ != runtime.activeSceneIndex()) {
    usesScene_ = runtime.activeSceneIndex();
    const FighterDescription* fighter = FighterOfScene(usesScene_);
    uses_ = fighter ? fighter->kit().uses : TechniqueUses{};
  }
  return uses_;
}

// The best ready technique for the street as it stands: the one that kills the most, when that
// is at least the crowd it is kept for, and never one that leaves the fighter open to a blow
// about to land on a side it does not cover.
bool BotPlayer::UseTechnique(Runtime& runtime, float fighterX) {
  const TechniqueUses& uses = Uses(runtime);
  struct Choice {
    const char* button = nullptr;
    int kills = 0;
  } best;
  auto consider = [&](const char* button, const TechniqueUse& use, bool twoSided, bool right) {
    if (!Ready(runtime.Find(button))) return;
    const bool both = twoSided || use.bothSides;
    const Street in = Look(runtime, fighterX,
                           use.reach > 0 ? use.reach
                           : twoSided    ? kTwoSideReach
                                         : kTechniqueReach);
    int kills = both ? in.left + in.right : right ? in.right : in.left;
    if (use.kills > 0) kills = std::min(kills, use.kills);
    if (kills < (use.crowd > 0 ? use.crowd : kCrowd) || kills <= best.kills) return;
    if (!use.guarded && !both) {
      const float behind = right ? in.nearestLeft : in.nearestRight;
      if (behind <= kAboutToStrike) return;
    }
    best = {button, kills};
  };
  consider("ButtonSkill2Side", uses.twoSide, true, true);
  consider("ScriptSkillButton", uses.script, true, true);
  for (bool right : {false, true}) {
    consider(right ? "ButtonSkill1Right" : "ButtonSkill1Left", uses.skill1, false, right);
    consider(right ? "ButtonSkill2Right" : "ButtonSkill2Left", uses.skill2, false, right);
  }
  if (!best.button || !Press(runtime, best.button)) return false;
  ++stats_.techniques;
  return true;
}

// A kunai only where it beats the next strike: for a shot in flight beyond the dash, or for an
// enemy beyond the dash while the strike is wanted on the other side. A kit whose kunai buttons
// strike at a distance presses them for any enemy beyond the dash.
bool BotPlayer::UseKunai(Runtime& runtime, float fighterX, float dashReach) {
  // The run's own count, as the kunai label shows it: the save is not the game's to ask each frame.
  if (GameManagerTest::instance && GameManagerTest::instance->currentKunai <= 0) return false;
  if (ThrowScript::Instance && !ThrowScript::Instance->canThrow) return false;
  const Street near = Look(runtime, fighterX, dashReach);
  for (bool right : {false, true}) {
    float nearest = 1e9f;
    bool shot = false;
    for (GameObject* e : runtime.FindGameObjectsWithTag("Enemy")) {
      const float dx = e->transform().position().x - fighterX;
      if ((dx > 0) != right) continue;
      const float d = std::abs(dx);
      if (d < nearest) {
        nearest = d;
        shot = e->GetComponent<BombirdEnemy>() != nullptr;
      }
    }
    if (nearest > kKunaiReach || nearest <= dashReach) continue;
    const bool strikeWantedBehind = right ? near.left > 0 : near.right > 0;
    if (!shot && !strikeWantedBehind && !Uses(runtime).kunaiStrikes) continue;
    const char* name = right ? "KunaiRight" : "KunaiLeft";
    GameObject* o = runtime.Find(name);
    auto* button = o ? o->GetComponent<KunaiButton>() : nullptr;
    if (!button || !button->isActive || !button->CanUseKunai()) continue;
    if (!Press(runtime, name)) return false;
    ++stats_.kunai;
    return true;
  }
  return false;
}

bool BotPlayer::MoveRift(Runtime& runtime, float fighterX) {
  GameObject* o = runtime.Find("Riftra");
  const Riftra* rift = o ? o->GetComponent<Riftra>() : nullptr;
  if (!rift || rift->isHiding) return false;
  const Street near = Look(runtime, fighterX, kTechniqueReach);
  const bool onRight = rift->IsActiveOnRight();
  if ((onRight ? near.right : near.left) > 0 || (onRight ? near.left : near.right) == 0) {
    return false;
  }
  return Press(runtime, onRight ? "ButtonSkill1Left" : "ButtonSkill1Right");
}

bool BotPlayer::SteerTechnique(Runtime& runtime) {
  AttackScript* attack = AttackScript::Instance.get();
  if (!attack || !attack->directionControl) return false;
  bool steering = false;
  for (TapSteered* t : attack->gameObject().GetComponents<TapSteered>()) {
    steering = steering || t->TakesTaps();
  }
  if (!steering) return false;
  const Street near = Look(runtime, attack->transform().position().x, kTechniqueReach);
  if (near.left + near.right == 0) return true;
  const bool right = near.nearestRight <= near.nearestLeft;
  if ((attack->directionControl->currentDirection == "right") == right) return true;
  const float w = static_cast<float>(runtime.input().screenWidth());
  const float h = static_cast<float>(runtime.input().screenHeight());
  Tap(runtime, right ? w * 0.75f : w * 0.25f, h * 0.6f);
  return true;
}

bool BotPlayer::PlayBossSequence(Runtime& runtime) {
  MoveListController* moves = MoveListController::instance.get();
  if (!moves || !moves->gameObject().activeInHierarchy()) return false;
  if (!moves->canPress) return true;
  const int step = moves->currentStep;
  if (step < 0 || step >= moves->numArrow || step >= static_cast<int>(moves->arrows.size())) {
    return true;
  }
  bool right = moves->arrows[static_cast<std::size_t>(step)]->currentDirection == "right";
  if (mistakes_.Value() < options_.arrowErrorRate) right = !right;
  const float w = static_cast<float>(runtime.input().screenWidth());
  const float h = static_cast<float>(runtime.input().screenHeight());
  Tap(runtime, right ? w * 0.75f : w * 0.25f, h * 0.6f);
  ++stats_.arrows;
  return true;
}

// Presses the first visible, usable button whose object has one of the given names.
bool BotPlayer::HandleMenus(Runtime& runtime) {
  GameManager* gm = GameManager::Instance();
  GameState state = gm->gameState;
  if (state != GameState::Continue && state != GameState::GameOver) return false;
  const char* names[] = {"No", "Replay"};
  for (const char* name : names) {
    GameObject* o = runtime.Find(name);
    if (!o) continue;
    auto* button = o->GetComponent<Button>();
    auto* rect = o->GetComponent<RectTransform>();
    if (!button || !rect || !button->interactable) continue;
    Vec2 at = runtime.System<UiSystem>().ScreenCenterOf(*rect);
    Tap(runtime, at.x, at.y);
    return true;
  }
  return true;
}

void BotPlayer::Think(Runtime& runtime) {
  if (GameManagerTest::instance) {
    stats_.score = std::max(stats_.score, GameManagerTest::instance->score);
  }
  // Where every enemy stood a frame ago, to tell the ones walking away from the fighter.
  const std::unordered_map<uint64_t, float> previousX = std::exchange(lastEnemyX_, {});
  for (GameObject* e : runtime.FindGameObjectsWithTag("Enemy")) {
    lastEnemyX_[e->id()] = e->transform().position().x;
  }
  if (cooldownFrames_ > 0) {
    --cooldownFrames_;
    return;
  }
  // A full-screen ad covers the game: close it as a player would.
  if (AdService* ads = GameAds(); ads && ads->IsShowingFullScreen()) {
    if (auto* local = dynamic_cast<LocalAdService*>(ads)) {
      Vec2 close = local->CloseControlPosition();
      Tap(runtime, close.x, close.y);
    }
    return;
  }
  if (HandleMenus(runtime)) return;
  if (PlayBossSequence(runtime)) return;
  if (options_.techniques && SteerTechnique(runtime)) return;
  AttackScript* attack = AttackScript::Instance.get();
  if (!attack || !attack->canAttack || !attack->canClick || attack->isFightingWithBoss) return;
  if (Health::Instance && Health::Instance->isDie) return;
  if (GameManager::Instance()->gameState != GameState::Game) return;

  float fighterX = attack->transform().position().x;
  float reach = DetectorCollision::widthBound + attack->attackLength + kEnemyHalfWidth;
  float dashSeconds = 0;
  if (attack->moveScript) {
    reach += attack->moveScript->distanceMove;
    if (attack->moveScript->moveSpeed > 0) {
      dashSeconds = attack->moveScript->distanceMove / attack->moveScript->moveSpeed;
    }
  }
  GameObject* nearest = nullptr;
  float best = 1e9f;
  for (GameObject* e : runtime.FindGameObjectsWithTag("Enemy")) {
    float d = std::abs(e->transform().position().x - fighterX);
    // One walking away gains ground while the dash runs: a dash that only just reached it when it
    // stood falls short and misses, the next one too, and the chase never ends. Taps for it wait
    // until the dash reaches it with room to spare; farther off it walks on to the wrap-around
    // point and comes back in from its side.
    const float away = SpeedAway(*e, fighterX, previousX);
    if (away > 0 && d > reach - away * dashSeconds - kChaseMargin) continue;
    if (d < best) {
      best = d;
      nearest = e;
    }
  }
  // A hurt fighter drinks a health item, as a player watching the bar would.
  if (HealthBarScript* bar = HealthBarScript::instance.get();
      bar && bar->current_Health <= 1 && bar->current_Health < bar->max_Health &&
      DataScript::Instance && DataScript::Instance->GetNumItemHealth() > 0 &&
      Press(runtime, "HealthItemButton")) {
    return;
  }
  if (options_.techniques) {
    if (MoveRift(runtime, fighterX)) return;
    const bool busy =
        ControllerUseSkill::Instance && ControllerUseSkill::Instance->IsUsingOneSkill();
    if (!busy && (UseTechnique(runtime, fighterX) || UseKunai(runtime, fighterX, reach))) {
      return;
    }
  }
  if (!nearest || best > reach) return;
  const float w = static_cast<float>(runtime.input().screenWidth());
  const float h = static_cast<float>(runtime.input().screenHeight());
  bool right = nearest->transform().position().x > fighterX;
  Tap(runtime, right ? w * 0.75f : w * 0.25f, h * 0.6f);
}

std::string BotPlayer::SummaryJson(uint64_t frames, double simulatedPerRealSecond) const {
  char buf[400];
  std::snprintf(buf, sizeof buf,
                "{\"score\":%d,\"level\":%d,\"kills\":%d,\"deaths\":%d,\"coins\":%d,\"taps\":%d,"
                "\"techniques\":%d,\"kunai\":%d,\"technique_kills\":%d,\"kunai_kills\":%d,"
                "\"arrows\":%d,\"bosses_won\":%d,\"frames\":%llu,"
                "\"simulated_per_real_second\":%.1f}",
                stats_.score, stats_.levelReached, stats_.kills, stats_.deaths, stats_.coins,
                stats_.taps, stats_.techniques, stats_.kunai, stats_.techniqueKills,
                stats_.kunaiKills, stats_.arrows, stats_.bossesWon,
                static_cast<unsigned long long>(frames), simulatedPerRealSecond);
  return buf;
}

}  // namespace dash::game
