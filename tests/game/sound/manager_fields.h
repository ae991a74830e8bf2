/*
 * Pairs each listed clip field of the sound manager with its name and fills those fields with
 * placeholder clips carrying the same names. A recorded play shows its clip's name, so tests can
 * trace a sound back to the field it came from.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/sound/sound_manager.h"

namespace dash::test {

// The member pointer lets a loop read or write the same field on any manager, as in
// manager.*f.field.
struct ClipField {
  const char* name;
  game::SoundManager::Clip game::SoundManager::*field;
};

// The manager's 30 clip fields in their declared order.
inline const std::array<ClipField, 30>& ManagerClipFields() {
  using M = game::SoundManager;
  // The order matters, as SoundClipsTest compares this table with Effects() index by index. Fewer
  // than 30 rows would still compile and leave null entries at the end.
  static const std::array<ClipField, 30> fields = {{
      {"hit1", &M::hit1},
      {"hit2", &M::hit2},
      {"hit3", &M::hit3},
      {"skill", &M::skill},
      {"miss", &M::miss},
      {"fire", &M::fire},
      {"teleport", &M::teleport},
      {"click", &M::click},
      {"kunai", &M::kunai},
      {"yenthSkill", &M::yenthSkill},
      {"coinSound", &M::coinSound},
      {"skarn", &M::skarn},
      {"health", &M::health},
      {"reward", &M::reward},
      {"kunaiDrop", &M::kunaiDrop},
      {"fennickSkill", &M::fennickSkill},
      {"katumSound", &M::katumSound},
      {"veylSound", &M::veylSound},
      {"fennickSkill2", &M::fennickSkill2},
      {"sealSound", &M::sealSound},
      {"waterSound", &M::waterSound},
      {"bombSound", &M::bombSound},
      {"waterExplosion", &M::waterExplosion},
      {"handSealSound", &M::handSealSound},
      {"umbrix", &M::umbrix},
      {"torvinShadowClone", &M::torvinShadowClone},
      {"venkoSkillSound", &M::venkoSkillSound},
      {"mirethSound", &M::mirethSound},
      {"mirethSound2", &M::mirethSound2},
      {"elkinVeylEffect", &M::elkinVeylEffect},
  }};
  return fields;
}

// A quiet placeholder clip, so a test can tell by name which field was played.
inline std::shared_ptr<const AudioClip> NamedClip(std::string name, float seconds = 0.1f) {
  // The length is cut to whole samples, so 0 seconds gives a clip without samples.
  return std::make_shared<const AudioClip>(
      std::move(name), std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.1f));
}

inline void FillWithNamedClips(game::SoundManager& manager) {
  for (const ClipField& f : ManagerClipFields()) manager.*f.field = NamedClip(f.name);
}

}  // namespace dash::test
