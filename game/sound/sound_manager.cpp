/*
 * Plays effects and controls the music for the whole app through the one manager held in Instance.
 * Effect methods pass a clip to MakeNormalSound or MakeSound, which test the effects switch before
 * PlayAudioClip creates a short-lived object for it. Music is a single source on the manager's own
 * object, started and stopped by enabling and disabling it. Awake loads both switches from
 * DataScript when it exists, and the methods that change a switch write both back through
 * SaveSoundInfo.
 */
#include "game/sound/sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/data/player_settings.h"
#include "game/services/platform.h"
#include "game/sound/away_music_mute.h"

namespace dash::game {

// Maps message names to methods, on top of Behaviour's table. The keys must match what senders use
// letter for letter, including spellings such as MakeCongratuationSound and MakeKatunSound.
const MessageTable& SoundManager::Messages() {
  static const MessageTable table = MessageTable::Of<SoundManager>(
      &Behaviour::Messages(),
      {
          {"MakeClickSound", &SoundManager::MakeClickSound},
          {"MakeRandomHitSound", &SoundManager::MakeRandomHitSound},
          {"MakeHit1Sound", &SoundManager::MakeHit1Sound},
          {"MakeHit2Sound", &SoundManager::MakeHit2Sound},
          {"MakeHit3Sound", &SoundManager::MakeHit3Sound},
          {"MakeSkillSound", &SoundManager::MakeSkillSound},
          {"MakeMissSound", &SoundManager::MakeMissSound},
          {"MakeTeleportSound", &SoundManager::MakeTeleportSound},
          {"MakeFireSound", &SoundManager::MakeFireSound},
          {"MakeKunaiSound", &SoundManager::MakeKunaiSound},
          {"MakeYenthSkillSound", &SoundManager::MakeYenthSkillSound},
          {"MakeCoinSound", &SoundManager::MakeCoinSound},
          {"MakeSkarnSound", &SoundManager::MakeSkarnSound},
          {"MakeHealthSound", &SoundManager::MakeHealthSound},
          {"MakeCongratuationSound", &SoundManager::MakeCongratuationSound},
          {"MakeKunaiDropSound", &SoundManager::MakeKunaiDropSound},
          {"MakeFennickSkillSound", &SoundManager::MakeFennickSkillSound},
          {"MakeKatunSound", &SoundManager::MakeKatunSound},
          {"MakeVeylSound", &SoundManager::MakeVeylSound},
          {"MakeFennickSkill2", &SoundManager::MakeFennickSkill2},
          {"MakeSealSound", &SoundManager::MakeSealSound},
          {"MakeWaterSound", &SoundManager::MakeWaterSound},
          {"MakeWaterExplosionSound", &SoundManager::MakeWaterExplosionSound},
          {"MakeBombSound", &SoundManager::MakeBombSound},
          {"MakeHandSealSound", &SoundManager::MakeHandSealSound},
          {"MakeUmbrixSound", &SoundManager::MakeUmbrixSound},
          {"MakeCloneSound", &SoundManager::MakeCloneSound},
          {"MakeVenkoSound", &SoundManager::MakeVenkoSound},
          {"MakeMirethSound", &SoundManager::MakeMirethSound},
          {"MakeMirethSound2", &SoundManager::MakeMirethSound2},
          {"MakeElkinVeylEffect", &SoundManager::MakeElkinVeylEffect},
          {"OnOffMusic", &SoundManager::OnOffMusic},
          {"OnOffSound", &SoundManager::OnOffSound},
          {"TurnOnMusic", &SoundManager::TurnOnMusic},
          {"TurnOffMusic", &SoundManager::TurnOffMusic},
          {"TurnOnSound", &SoundManager::TurnOnSound},
          {"TurnOffSound", &SoundManager::TurnOffSound},
          {"StopMusic", &SoundManager::StopMusic},
          {"PlayMusic", &SoundManager::PlayMusic},
          {"SaveSoundInfo", &SoundManager::SaveSoundInfo},
      });
  return table;
}

// The first manager claims Instance and survives scene loads. A later one returns before it reads
// the store or touches the music volume.
void SoundManager::Awake() {
  if (!Instance) {
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
  } else if (Instance.get() != this) {
    // The first manager keeps playing; make sure this one's music never starts.
    if (AudioSource* source = musicSource()) source->set_enabled(false);
    runtime().Destroy(gameObject());
    return;
  }
  // Stored switches replace the scene's values, and this has to happen before the music test
  // below.
  if (DataScript* store = DataScript::Instance.get()) {
    isSoundEnable = store->IsSoundEnable();
    isMusicEnable = store->IsMusicEnable();
  } else {
    // No store yet (a scene built without one): the scene's switches stand.
    LogLine("chua tao ");
  }
  // Only the off case needs work: with music on, the source keeps the enabled state the scene gave
  // it.
  if (!isMusicEnable) StopMusic();
  // Runs even with music off, so the level is already right when PlayMusic() enables the source.
  ApplyMusicVolume();
}

// The switches are public fields, so this also keeps a value that was set without going through
// one of the methods that save.
void SoundManager::OnApplicationQuit() { SaveSoundInfo(); }

// Does not test isSoundEnable; its callers here do. Each effect gets its own object, so effects
// can overlap and musicSource() never finds one of them. The returned source goes away with that
// object, so do not hold on to it past the clip's length.
AudioSource* SoundManager::PlayAudioClip(Clip clip, Vec3 position, float volume) {
  // A field that has not been filled ends here in silence, so effects may be requested before
  // SoundClips::Install() has run.
  if (!clip || clip->IsEmpty()) return nullptr;
  GameObject& holder = runtime().CreateObject("One shot audio");
  holder.transform().SetPosition(position);
  AudioSource& source = holder.AddComponent<AudioSource>();
  // Copied and not moved, because the clip's length is still needed below.
  source.clip = clip;
  // The player's effects level scales every effect under the switch.
  source.set_volume(volume * PlayerSettings::Current().effectsVolume);
  source.Play();
  // The clip's length is the delay before the holder is removed, so nobody has to clean up after
  // an effect.
  runtime().Destroy(holder, clip->Length());
  // So an effect started just before a scene change is heard to its end.
  runtime().DontDestroyOnLoad(holder);
  return &source;
}

void SoundManager::MakeNormalSound(Clip clip) {
  if (isSoundEnable) PlayAudioClip(std::move(clip), Vec3{0, 0, 0}, 1.0f);
}

// Volume is the effect's own level, which PlayAudioClip multiplies by the player's: 0.6 with an
// effects level of 0.5 plays at 0.3.
void SoundManager::MakeSound(Clip clip, float volume) {
  if (isSoundEnable) PlayAudioClip(std::move(clip), transform().position(), volume);
}

void SoundManager::MakeClickSound() { MakeNormalSound(click); }

void SoundManager::MakeRandomHitSound() {
  // The draw comes before MakeSound tests the switch, so a value is taken from GameRandom() even
  // with effects off.
  switch (GameRandom().RangeInclusive(1, 3)) {
    case 1:
      MakeSound(hit1, 1.0f);
      break;
    case 2:
      // Keep these three levels in step with MakeHit1Sound to MakeHit3Sound below, which repeat
      // them.
      MakeSound(hit2, 0.6f);
      break;
    default:
      MakeSound(hit3, 1.0f);
      break;
  }
}

// In this run of one-line methods the hit, skill and fire clips play from the manager's position
// at their own levels, and the rest play from the origin at full volume.
void SoundManager::MakeHit1Sound() { MakeSound(hit1, 1.0f); }
void SoundManager::MakeHit2Sound() { MakeSound(hit2, 0.6f); }
void SoundManager::MakeHit3Sound() { MakeSound(hit3, 1.0f); }
void SoundManager::MakeSkillSound() { MakeSound(skill, 1.0f); }
void SoundManager::MakeMissSound() { MakeNormalSound(miss); }
void SoundManager::MakeTeleportSound() { MakeNormalSound(teleport); }
void SoundManager::MakeFireSound() { MakeSound(fire, 0.5f); }
void SoundManager::MakeKunaiSound() { MakeNormalSound(kunai); }
void SoundManager::MakeYenthSkillSound() { MakeNormalSound(yenthSkill); }
void SoundManager::MakeCoinSound() { MakeNormalSound(coinSound); }
void SoundManager::MakeSkarnSound() { MakeNormalSound(skarn); }
void SoundManager::MakeHealthSound() { MakeNormalSound(health); }
void SoundManager::MakeCongratuationSound() { MakeNormalSound(reward); }
void SoundManager::MakeKunaiDropSound() { MakeNormalSound(kunaiDrop); }
void SoundManager::MakeFennickSkillSound() { MakeNormalSound(fennickSkill); }
void SoundManager::MakeKatunSound() { MakeNormalSound(katumSound); }
void SoundManager::MakeVeylSound() { MakeNormalSound(veylSound); }
void SoundManager::MakeFennickSkill2() { MakeNormalSound(fennickSkill2); }
void SoundManager::MakeSealSound() { MakeNormalSound(sealSound); }
void SoundManager::MakeWaterSound() { MakeNormalSound(waterSound); }
void SoundManager::MakeWaterExplosionSound() { MakeNormalSound(waterExplosion); }
void SoundManager::MakeBombSound() { MakeNormalSound(bombSound); }
void SoundManager::MakeHandSealSound() { MakeNormalSound(handSealSound); }
void SoundManager::MakeUmbrixSound() { MakeNormalSound(umbrix); }
void SoundManager::MakeCloneSound() { MakeNormalSound(torvinShadowClone); }
void SoundManager::MakeVenkoSound() { MakeNormalSound(venkoSkillSound); }
void SoundManager::MakeMirethSound() { MakeNormalSound(mirethSound); }
void SoundManager::MakeMirethSound2() { MakeNormalSound(mirethSound2); }
void SoundManager::MakeElkinVeylEffect() { MakeNormalSound(elkinVeylEffect); }

void SoundManager::OnOffMusic() {
  // Depends on the effects switch, not the music one, so the click is heard for both directions of
  // the music toggle.
  MakeNormalSound(click);
  // Flipped before the branch because PlayMusic() returns at once while the flag is false.
  isMusicEnable = !isMusicEnable;
  if (isMusicEnable) {
    PlayMusic();
  } else {
    StopMusic();
  }
  SaveSoundInfo();
}

void SoundManager::OnOffSound() {
  isSoundEnable = !isSoundEnable;
  // After the flip, so the click is heard only when effects were just switched on.
  MakeNormalSound(click);
  SaveSoundInfo();
}

void SoundManager::TurnOnMusic() {
  // Set first, or PlayMusic() would refuse to start.
  isMusicEnable = true;
  PlayMusic();
  SaveSoundInfo();
}

void SoundManager::TurnOffMusic() {
  isMusicEnable = false;
  StopMusic();
  SaveSoundInfo();
}

void SoundManager::TurnOnSound() {
  // Set before the click, which would otherwise be silenced by the switch.
  isSoundEnable = true;
  MakeNormalSound(click);
  SaveSoundInfo();
}

void SoundManager::TurnOffSound() {
  isSoundEnable = false;
  MakeNormalSound(click);
  SaveSoundInfo();
}

// Leaves isMusicEnable alone, so a caller can pause the music and later call PlayMusic() without
// losing the player's choice.
void SoundManager::StopMusic() {
  if (AudioSource* source = musicSource()) source->set_enabled(false);
}

void SoundManager::PlayMusic() {
  // Makes the call harmless for a player who has turned music off: the source stays disabled.
  if (!isMusicEnable) return;
  if (AudioSource* source = musicSource()) source->set_enabled(true);
}

// Changes only the level, never whether the source is enabled. Without a source it does nothing,
// and SoundClips::Install() calls it again once it has added one.
void SoundManager::ApplyMusicVolume() {
  AudioSource* source = musicSource();
  if (!source) return;
  // While the player is away the music stays silent; it comes back at the level set here.
  if (auto* mute = GetComponent<AwayMusicMute>(); mute && mute->silenced()) {
    // Setting the source's volume here would break the silence, so the new level is left with the
    // mute to restore.
    mute->SetReturnVolume(PlayerSettings::Current().musicVolume);
    return;
  }
  source->set_volume(PlayerSettings::Current().musicVolume);
}

// Writes both switches together, whichever one changed. Without a store nothing is written, and
// the values last only as long as this manager.
void SoundManager::SaveSoundInfo() {
  if (DataScript* store = DataScript::Instance.get())
    store->SaveSoundInfo(isSoundEnable, isMusicEnable);
}

}  // namespace dash::game
