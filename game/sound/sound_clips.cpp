/*
 * Builds the game's effect clips and music loop from synthesis recipes and hands them to a
 * SoundManager. A table ties each effect's name and recipe to its field, and both the constructor
 * and Effects() walk it. The finished set is shared by the process: it comes from a worker's
 * future if SynthesiseInBackground() started one, otherwise from a static built on first use.
 * Start the worker before anything calls Shared() or IfReady(), or a second set is made. Install()
 * then copies the clips and sets up the music source.
 */
#include "game/sound/sound_clips.h"

#include <chrono>
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/thread_priority.h"
#include "game/sound/effect_recipes.h"
#include "game/sound/music_track.h"
#include "game/sound/sound_manager.h"

namespace dash::game {
namespace {

// One table names and builds every clip, so none can be forgotten or built under another name.
struct Slot {
  // Becomes the clip's own name through ToClip, not just a label for the table.
  const char* name;
  synth::Signal (*recipe)();
  // A pointer to member, so one table serves every SoundClips object: the constructor writes
  // through it and Effects() reads through it.
  SoundClipSet::Clip SoundClipSet::*clip;
};

// The order here is the order Effects() returns, so a new effect goes at the same place as its
// field in SoundClipSet. A field without a row would stay null, and PlayAudioClip would then play
// nothing for it.
constexpr Slot kSlots[] = {
    {"hit1", sound::Hit1, &SoundClipSet::hit1},
    {"hit2", sound::Hit2, &SoundClipSet::hit2},
    {"hit3", sound::Hit3, &SoundClipSet::hit3},
    {"skill", sound::Skill, &SoundClipSet::skill},
    {"miss", sound::Miss, &SoundClipSet::miss},
    {"fire", sound::Fire, &SoundClipSet::fire},
    {"teleport", sound::Teleport, &SoundClipSet::teleport},
    {"click", sound::Click, &SoundClipSet::click},
    {"kunai", sound::Kunai, &SoundClipSet::kunai},
    {"yenthSkill", sound::YenthSkill, &SoundClipSet::yenthSkill},
    {"coinSound", sound::CoinSound, &SoundClipSet::coinSound},
    {"skarn", sound::Skarn, &SoundClipSet::skarn},
    {"health", sound::Health, &SoundClipSet::health},
    {"reward", sound::Reward, &SoundClipSet::reward},
    {"kunaiDrop", sound::KunaiDrop, &SoundClipSet::kunaiDrop},
    {"fennickSkill", sound::FennickSkill, &SoundClipSet::fennickSkill},
    {"katumSound", sound::KatumSound, &SoundClipSet::katumSound},
    {"veylSound", sound::VeylSound, &SoundClipSet::veylSound},
    {"fennickSkill2", sound::FennickSkill2, &SoundClipSet::fennickSkill2},
    {"sealSound", sound::SealSound, &SoundClipSet::sealSound},
    {"waterSound", sound::WaterSound, &SoundClipSet::waterSound},
    {"bombSound", sound::BombSound, &SoundClipSet::bombSound},
    {"waterExplosion", sound::WaterExplosion, &SoundClipSet::waterExplosion},
    {"handSealSound", sound::HandSealSound, &SoundClipSet::handSealSound},
    {"umbrix", sound::Umbrix, &SoundClipSet::umbrix},
    {"torvinShadowClone", sound::TorvinShadowClone, &SoundClipSet::torvinShadowClone},
    {"venkoSkillSound", sound::VenkoSkillSound, &SoundClipSet::venkoSkillSound},
    {"mirethSound", sound::MirethSound, &SoundClipSet::mirethSound},
    {"mirethSound2", sound::MirethSound2, &SoundClipSet::mirethSound2},
    {"elkinVeylEffect", sound::ElkinVeylEffect, &SoundClipSet::elkinVeylEffect},
};

}  // namespace

SoundClips::SoundClips() {
  for (const Slot& slot : kSlots) this->*slot.clip = synth::ToClip(slot.name, slot.recipe());
  // Music has no row in kSlots because it is not part of SoundClipSet; Install() puts it on an
  // audio source instead.
  music = synth::ToClip("music", sound::MusicLoop());
}

namespace {

// Holds an invalid future until SynthesiseInBackground() assigns it, so valid() doubles as the
// record that a worker was started. It is read and assigned without a lock, so these functions
// belong on one thread.
std::shared_future<std::shared_ptr<const SoundClips>>& Worker() {
  static std::shared_future<std::shared_ptr<const SoundClips>> worker;
  return worker;
}

}  // namespace

const SoundClips& SoundClips::Shared() {
  // get() blocks until the worker has finished. The reference stays good because the static future
  // keeps the set alive.
  if (Worker().valid()) return *Worker().get();
  static const SoundClips clips;
  return clips;
}

void SoundClips::SynthesiseInBackground() {
  if (Worker().valid()) return;
  // Synthesis touches nothing but its own buffers, so it may run beside the frame loop.
  Worker() = std::async(std::launch::async, [] {
               // Comes first so that the whole synthesis runs at the lower priority.
               LowerThisThreadsPriority();
               return std::shared_ptr<const SoundClips>(std::make_shared<SoundClips>());
             }).share();
}

// Without a worker this builds the set in line on the first call and never returns null.
const SoundClips* SoundClips::IfReady() {
  if (!Worker().valid()) return &Shared();
  // A zero wait only polls, so the calling frame is not held up.
  if (Worker().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return Worker().get().get();
}

// Stays true after the worker is done, since get() leaves a shared_future valid.
bool SoundClips::InBackground() { return Worker().valid(); }

std::vector<SoundClips::Clip> SoundClips::Effects() const {
  std::vector<Clip> out;
  for (const Slot& slot : kSlots) out.push_back(this->*slot.clip);
  return out;
}

void SoundClips::Install(SoundManager& manager) const {
  // Copies the shared pointers of the base part only; the samples themselves stay shared.
  static_cast<SoundClipSet&>(manager) = *this;

  GameObject& object = manager.gameObject();
  if (object.IsBeingDestroyed()) return;
  AudioSource* source = manager.musicSource();
  const bool added = source == nullptr;
  if (added) source = &object.AddComponent<AudioSource>();
  // Must be read before the assignment below, which would make the two clips equal.
  const bool changed = source->clip != music;
  source->clip = music;
  source->loop = true;
  source->playOnAwake = true;
  manager.ApplyMusicVolume();
  // Inside a scene build the source's own enable hook starts the music (after the manager's
  // create hook has had its say); installed later, the manager's switch decides here.
  if (manager.runtime().building() || !source->isActiveAndEnabled()) return;
  if (manager.isMusicEnable) {
    // Installing the same set again leaves a playing track alone: added and changed are both false
    // and isPlaying() is true, so the loop does not restart.
    if (added || changed || !source->isPlaying()) source->Play();
  } else {
    // The same state StopMusic() leaves, so PlayMusic() can switch the source on later.
    source->set_enabled(false);
  }
}

}  // namespace dash::game
