#include "game/sound/sound_clips.h"

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "game/sound/effect_recipes.h"
#include "game/sound/music_track.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

// One table drives both the building and the installing, so a clip cannot be built and then
// forgotten, or installed under another field's name.
struct Slot {
  const char* name;
  synth::Signal (*recipe)();
  SoundClips::Clip SoundClips::*clips;
  SoundManager::Clip SoundManager::*manager;
};

constexpr Slot kSlots[] = {
    {"hit1", sound::Hit1, &SoundClips::hit1, &SoundManager::hit1},
    {"hit2", sound::Hit2, &SoundClips::hit2, &SoundManager::hit2},
    {"hit3", sound::Hit3, &SoundClips::hit3, &SoundManager::hit3},
    {"skill", sound::Skill, &SoundClips::skill, &SoundManager::skill},
    {"miss", sound::Miss, &SoundClips::miss, &SoundManager::miss},
    {"fire", sound::Fire, &SoundClips::fire, &SoundManager::fire},
    {"teleport", sound::Teleport, &SoundClips::teleport, &SoundManager::teleport},
    {"click", sound::Click, &SoundClips::click, &SoundManager::click},
    {"kunai", sound::Kunai, &SoundClips::kunai, &SoundManager::kunai},
    {"yenthSkill", sound::YenthSkill, &SoundClips::yenthSkill, &SoundManager::yenthSkill},
    {"coinSound", sound::CoinSound, &SoundClips::coinSound, &SoundManager::coinSound},
    {"skarn", sound::Skarn, &SoundClips::skarn, &SoundManager::skarn},
    {"health", sound::Health, &SoundClips::health, &SoundManager::health},
    {"reward", sound::Reward, &SoundClips::reward, &SoundManager::reward},
    {"kunaiDrop", sound::KunaiDrop, &SoundClips::kunaiDrop, &SoundManager::kunaiDrop},
    {"fennickSkill", sound::FennickSkill, &SoundClips::fennickSkill, &SoundManager::fennickSkill},
    {"katumSound", sound::KatumSound, &SoundClips::katumSound, &SoundManager::katumSound},
    {"veylSound", sound::VeylSound, &SoundClips::veylSound, &SoundManager::veylSound},
    {"fennickSkill2", sound::FennickSkill2, &SoundClips::fennickSkill2,
     &SoundManager::fennickSkill2},
    {"sealSound", sound::SealSound, &SoundClips::sealSound, &SoundManager::sealSound},
    {"waterSound", sound::WaterSound, &SoundClips::waterSound, &SoundManager::waterSound},
    {"bombSound", sound::BombSound, &SoundClips::bombSound, &SoundManager::bombSound},
    {"waterExplosion", sound::WaterExplosion, &SoundClips::waterExplosion,
     &SoundManager::waterExplosion},
    {"handSealSound", sound::HandSealSound, &SoundClips::handSealSound,
     &SoundManager::handSealSound},
    {"umbrix", sound::Umbrix, &SoundClips::umbrix, &SoundManager::umbrix},
    {"torvinShadowClone", sound::TorvinShadowClone, &SoundClips::torvinShadowClone,
     &SoundManager::torvinShadowClone},
    {"venkoSkillSound", sound::VenkoSkillSound, &SoundClips::venkoSkillSound,
     &SoundManager::venkoSkillSound},
    {"mirethSound", sound::MirethSound, &SoundClips::mirethSound, &SoundManager::mirethSound},
    {"mirethSound2", sound::MirethSound2, &SoundClips::mirethSound2, &SoundManager::mirethSound2},
    {"elkinVeylEffect", sound::ElkinVeylEffect, &SoundClips::elkinVeylEffect,
     &SoundManager::elkinVeylEffect},
};

}  // namespace

SoundClips::SoundClips() {
  for (const Slot& slot : kSlots) this->*slot.clips = synth::ToClip(slot.name, slot.recipe());
  music = synth::ToClip("music", sound::MusicLoop());
}

const SoundClips& SoundClips::Shared() {
  static const SoundClips clips;
  return clips;
}

std::vector<SoundClips::Clip> SoundClips::Effects() const {
  std::vector<Clip> out;
  for (const Slot& slot : kSlots) out.push_back(this->*slot.clips);
  return out;
}

void SoundClips::Install(SoundManager& manager) const {
  for (const Slot& slot : kSlots) manager.*slot.manager = this->*slot.clips;

  GameObject& object = manager.gameObject();
  if (object.IsBeingDestroyed()) return;
  AudioSource* source = manager.musicSource();
  const bool added = source == nullptr;
  if (added) source = &object.AddComponent<AudioSource>();
  const bool changed = source->clip != music;
  source->clip = music;
  source->loop = true;
  source->playOnAwake = true;
  // Inside a scene build the source's own enable hook starts the music (after the manager's
  // create hook has had its say); installed later, the manager's switch decides here.
  if (manager.runtime().building() || !source->isActiveAndEnabled()) return;
  if (manager.isMusicEnable) {
    if (added || changed || !source->isPlaying()) source->Play();
  } else {
    source->set_enabled(false);
  }
}

}  // namespace dash::game
