#pragma once

namespace dash {
class GameObject;
}

namespace dash::game {

// How the game answers a blow, beyond the rules: a kill holds the struck enemy's and the
// fighter's poses a moment (hit-stop), heavy moments shake the picture, hits and hurts buzz the
// pad or the phone, and the combo count follows the hits. None of it touches the time scale, a
// tap, a position or a random number: a seeded run plays the same with all of it on or off.
class Impact {
 public:
  enum class Blow { kStrike, kTechnique };

  // Real seconds a kill holds its figures: a strike's (or a kunai's), a technique's, a boss's.
  static constexpr float kStrikeHold = 0.07f;
  static constexpr float kTechniqueHold = 0.12f;
  static constexpr float kBossHold = 0.3f;

  // The fighter's strike, kunai or technique reached `enemy`: one more hit of the combo, and a
  // hold when that blow killed it.
  static void Struck(GameObject& enemy, Blow blow);
  // A boss fell: the longest hold and the heaviest shake.
  static void BossFinished(GameObject& boss);
  // Something blew up in the street.
  static void Explosion();
  // A blow cost the fighter health.
  static void FighterHurt();
  // The fighter's strike reached nobody.
  static void Missed();
};

}  // namespace dash::game
