/*
 * Creates the app-wide objects in a fixed order, data store first, then builds a canvas with one
 * hidden line of text for save notices. Each service gets an object of its own, while the clip
 * installer and the away-mute share the sound manager's. The notice component gets a pointer to
 * the text it is to fill.
 */
#include "game/scenes/persistent_objects.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/ui_style.h"
#include "game/data/data_script.h"
#include "game/data/save_notice.h"
#include "game/services/admob_manager.h"
#include "game/services/game_service.h"
#include "game/sound/away_music_mute.h"
#include "game/sound/sound_clips.h"
#include "game/sound/sound_clips_installer.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void AddPersistentObjects(Runtime& runtime) {
  // The store first: the sound manager reads its switches when it is created.
  runtime.CreateObject("DataScript").AddComponent<DataScript>();
  GameObject& sound = runtime.CreateObject("SoundManager");
  SoundManager& manager = sound.AddComponent<SoundManager>();
  // The clips are either installed before this function goes on, or left to an installer component
  // on the manager's own object.
  if (SoundClips::InBackground()) {
    sound.AddComponent<SoundClipsInstaller>();
  } else {
    SoundClips::Shared().Install(manager);
  }
  sound.AddComponent<AwayMusicMute>();
  runtime.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  runtime.CreateObject("GameService").AddComponent<GameService>();

  // Above every scene's interface, under the score of a run.
  GameObject& notice = runtime.CreateObject("SaveNotice");
  notice.AddComponent<Canvas>().sortingOrder = 50;
  notice.AddComponent<RectTransform>();
  GameObject& line = runtime.CreateObject("SaveNoticeLine", &notice.transform());
  line.AddComponent<RectTransform>().Anchor({0.5f, 1}).At({0, -118}).Size({780, 36});
  // A dark strip keeps the line readable over any title or street.
  Image& strip = line.AddComponent<Image>();
  strip.color = Color::Black().WithAlpha(0.6f);
  // This canvas sorts above the scenes' interfaces, so a strip that took presses would keep them
  // from buttons beneath it.
  strip.raycastTarget = false;
  GameObject& words = runtime.CreateObject("SaveNoticeText", &line.transform());
  words.AddComponent<RectTransform>().Stretch();
  Text& text = words.AddComponent<Text>("", 24);
  text.bold = true;
  text.color = art::UiStyle::kGold;
  text.shadow = Color::Black().WithAlpha(0.7f);
  // Only the line and its text are hidden; the root stays active, so the component added to it
  // next is not held back until a first showing.
  line.SetActive(false);
  notice.AddComponent<SaveNotice>().label = &text;
}

}  // namespace dash::game
