#include "game/bot/bot_player.h"

#include <cmath>
#include <cstdio>

#include "engine/ads/local_ad_service.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/health.h"
#include "game/fighter/move_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/services/platform.h"

namespace dash::game {
namespace {
// A human needs a moment between two taps; so does the bot.
constexpr int kFramesBetweenTaps = 6;
constexpr float kEnemyHalfWidth = 0.35f;

int FieldInt(const std::string& line, const char* key) {
  std::string k = std::string("\"") + key + "\":";
  size_t at = line.find(k);
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + k.size());
}
bool IsEvent(const std::string& line, const char* name) {
  return line.find(std::string("\"event\":\"") + name + "\"") != std::string::npos;
}
}  // namespace

void BotPlayer::OnEvent(const std::string& line) {
  if (IsEvent(line, "enemy_died")) ++stats_.kills;
  if (IsEvent(line, "fighter_died")) ++stats_.deaths;
  if (IsEvent(line, "pickup") && line.find("\"kind\":\"coin\"") != std::string::npos) {
    stats_.coins += FieldInt(line, "value");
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
  AttackScript* attack = AttackScript::Instance.get();
  if (!attack || !attack->canAttack || !attack->canClick || attack->isFightingWithBoss) return;
  if (Health::Instance && Health::Instance->isDie) return;
  if (GameManager::Instance()->gameState != GameState::Game) return;

  float fighterX = attack->transform().position().x;
  float reach = DetectorCollision::widthBound + attack->attackLength + kEnemyHalfWidth;
  if (attack->moveScript) reach += attack->moveScript->distanceMove;
  GameObject* nearest = nullptr;
  float best = 1e9f;
  for (GameObject* e : runtime.FindGameObjectsWithTag("Enemy")) {
    float d = std::abs(e->transform().position().x - fighterX);
    if (d < best) {
      best = d;
      nearest = e;
    }
  }
  if (!nearest || best > reach) return;
  const float w = static_cast<float>(runtime.input().screenWidth());
  const float h = static_cast<float>(runtime.input().screenHeight());
  bool right = nearest->transform().position().x > fighterX;
  Tap(runtime, right ? w * 0.75f : w * 0.25f, h * 0.6f);
}

std::string BotPlayer::SummaryJson(uint64_t frames, double simulatedPerRealSecond) const {
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "{\"score\":%d,\"level\":%d,\"kills\":%d,\"deaths\":%d,\"coins\":%d,\"taps\":%d,"
                "\"frames\":%llu,\"simulated_per_real_second\":%.1f}",
                stats_.score, stats_.levelReached, stats_.kills, stats_.deaths, stats_.coins,
                stats_.taps, static_cast<unsigned long long>(frames), simulatedPerRealSecond);
  return buf;
}

}  // namespace dash::game
