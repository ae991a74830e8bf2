#pragma once

#include "game/sound/sound_shaping.h"

// One recipe per sound effect of the game, named after the SoundManager field it fills. Every
// recipe ends normalised: the hits at the top level, everything else below them.
namespace dash::game::sound {

inline constexpr float kHitPeak = 0.95f;
// The loudness (see Loudness) no other effect exceeds; the hits sit above it.
inline constexpr float kEffectLoudness = 0.26f;

Signal Hit1();
Signal Hit2();
Signal Hit3();
Signal Skill();
Signal Miss();
Signal Fire();
Signal Teleport();
Signal Click();
Signal Kunai();
Signal YenthSkill();
Signal CoinSound();
Signal Skarn();
Signal Health();
Signal Reward();
Signal KunaiDrop();
Signal FennickSkill();
Signal KatumSound();
Signal VeylSound();
Signal FennickSkill2();
Signal SealSound();
Signal WaterSound();
Signal BombSound();
Signal WaterExplosion();
Signal HandSealSound();
Signal Umbrix();
Signal TorvinShadowClone();
Signal VenkoSkillSound();
Signal MirethSound();
Signal MirethSound2();
Signal ElkinVeylEffect();

}  // namespace dash::game::sound
