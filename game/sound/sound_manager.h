#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/sound/sound_clip_set.h"

namespace dash::game {

// Plays the music and every sound effect, and keeps the two player switches (effects, music) in
// step with the store. The player's effects and music levels (PlayerSettings) scale what plays
// under the switches. Lives for the whole app; a manager in a later scene removes itself. The
// music is an AudioSource on the same object, playing while that source is switched on.
class SoundManager : public Behaviour, public SoundClipSet {
 public:
  DASH_MESSAGES()

  static inline Ref<SoundManager> Instance;
  // The 30 clips (hit1 ... elkinVeylEffect) come from SoundClipSet.

  bool isSoundEnable = true;
  bool isMusicEnable = true;

  void Awake() override;
  void OnApplicationQuit() override;

  // A fresh "One shot audio" object playing `clip`, gone once the clip has played (it survives
  // scene loads meanwhile). Null when there is no clip to play.
  AudioSource* PlayAudioClip(Clip clip, Vec3 position, float volume);
  // Both play only while effects are on: at the origin at full volume, or here at `volume`.
  void MakeNormalSound(Clip clip);
  void MakeSound(Clip clip, float volume);

  void MakeClickSound();
  void MakeRandomHitSound();
  void MakeHit1Sound();
  void MakeHit2Sound();
  void MakeHit3Sound();
  void MakeSkillSound();
  void MakeMissSound();
  void MakeTeleportSound();
  void MakeFireSound();
  void MakeKunaiSound();
  void MakeYenthSkillSound();
  void MakeCoinSound();
  void MakeSkarnSound();
  void MakeHealthSound();
  void MakeCongratuationSound();
  void MakeKunaiDropSound();
  void MakeFennickSkillSound();
  void MakeKatunSound();
  void MakeVeylSound();
  void MakeFennickSkill2();
  void MakeSealSound();
  void MakeWaterSound();
  void MakeWaterExplosionSound();
  void MakeBombSound();
  void MakeHandSealSound();
  void MakeUmbrixSound();
  void MakeCloneSound();
  void MakeVenkoSound();
  void MakeMirethSound();
  void MakeMirethSound2();
  void MakeElkinVeylEffect();

  void OnOffMusic();
  void OnOffSound();
  void TurnOnMusic();
  void TurnOffMusic();
  void TurnOnSound();
  void TurnOffSound();
  void StopMusic();
  void PlayMusic();
  void SaveSoundInfo();
  // The music plays at the player's music level (PlayerSettings); called when it changes.
  void ApplyMusicVolume();

  // The music source on this object, if the scene gave it one.
  AudioSource* musicSource() const { return GetComponent<AudioSource>(); }
};

}  // namespace dash::game
