#include "game/scenes/persistent_objects.h"

#include "engine/core/runtime.h"
#include "game/data/data_script.h"
#include "game/services/admob_manager.h"
#include "game/services/game_service.h"
#include "game/sound/sound_clips.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void AddPersistentObjects(Runtime& runtime) {
  // The store first: the sound manager reads its switches when it is created.
  runtime.CreateObject("DataScript").AddComponent<DataScript>();
  GameObject& sound = runtime.CreateObject("SoundManager");
  SoundClips::Shared().Install(sound.AddComponent<SoundManager>());
  runtime.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  runtime.CreateObject("GameService").AddComponent<GameService>();
}

}  // namespace dash::game
