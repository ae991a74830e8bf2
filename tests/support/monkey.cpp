/*
 * Plays the real game scenes with seeded random input and collects a line of text for each check
 * that fails. Play launches a world and runs it in segments; within a frame, input goes through
 * the SDL bridge first and the world steps after it. At the end of a segment held gestures are let
 * go, then the save, the back key and the menu panels are tested. Launch rebuilds the store, world
 * and bridge together, while the random generator and the frame count carry on across relaunches,
 * so one sequence of draws covers the whole run.
 */
#include "tests/support/monkey.h"

#include <SDL.h>
#include <sqlite3.h>

#include <fstream>
#include <map>

#include "engine/core/time.h"
#include "engine/host/save_upkeep.h"
#include "engine/host/sdl_input_bridge.h"
#include "engine/input/input_recording.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/game_state.h"
#include "game/menus/menu_screen_script.h"
#include "game/scenes/game_scenes.h"
#include "tests/support/sim_world.h"

namespace dash::test {
namespace {

// The keys whose values must survive a quit and a relaunch exactly.
std::map<std::string, std::string> Snapshot(const KeyValueStore& store) {
  // Two snapshots hold the same set of keys whatever the store contains, which is why Relaunch can
  // look up each old key in the new one with at().
  std::map<std::string, std::string> values;
  for (const char* key :
       {"coin", "kunai", "life", "health", "itemHealth", "itemMana", "highScore", "currentId",
        "randomMode", "soundOn", "musicOn", "dailyReward", "currentDayReward", "hasPlayTutorial"}) {
    values[key] = std::to_string(store.GetInt(key));
  }
  for (int id = 0; id < 40; ++id) values[std::to_string(id)] = store.GetString(std::to_string(id));
  return values;
}

// Opens its own read-only connection and returns the first row of SQLite's integrity report, which
// is "ok" for a sound file. A failed prepare or step gives "cannot open" too.
std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  // SQLite can hand back a handle even when opening fails, so the close runs on both paths.
  sqlite3_close_v2(db);
  return result;
}

// rfind with position 0 can match at the start alone, so this is a prefix test: "Day" accepts
// "Day3" but not "Monday".
bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes) {
    if (name.rfind(p, 0) == 0) return true;
  }
  return false;
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {}
Monkey::~Monkey() {
  // The bridge was built on the world's input, so it goes before the world. The destructor lives
  // here because the header has just forward declarations of both types.
  bridge_.reset();
  world_.reset();
}

void Monkey::Launch(int scene) {
  // Relaunches reopen this same file, which is how progress carries from one world to the next.
  OpenResult opened = SqliteStore::Open(options_.saveFolder / "save.db");
  store_ = std::move(opened.store);
  // Adding the frame count gives each later world its own repeatable seed: seed 7 relaunched after
  // 1200 frames uses 1207.
  world_ = std::make_unique<SimWorld>(options_.seed + frames_);
  Runtime& rt = world_->rt();
  rt.SetService<KeyValueStore>(store_);
  rt.System<SaveUpkeep>();
  game::InstallGameScenes(rt);
  width_ = 1280;
  height_ = 720;
  // Positions pass through unchanged, and the viewport reads width_ and height_ at each call, so a
  // resize during play needs no new bridge.
  bridge_ = std::make_unique<SdlInputBridge>(
      rt.input(),
      [](float x, float y) {
        return ViewportPoint{x, y, true};
      },
      [this] {
        return Viewport{0, 0, width_, height_};
      });
  rt.input().SetObservers(
      [this](const Input::Event& e) {
        recording_ += InputRecorder::Line(world_->rt().frameCount() - segmentStart_, e);
      },
      [this](int w, int h) {
        recording_ += InputRecorder::ScreenLine(world_->rt().frameCount() - segmentStart_, w, h);
      });
  // A new world has seen no press, so a gesture begun in the old one must not send its release
  // here.
  heldFrames_ = 0;
  dragging_ = secondFinger_ = false;
  world_->Load(scene);
  // Noting the scene now keeps Play from taking a launch for a scene change made by the game.
  loadedScene_ = scene;
}

void Monkey::Relaunch() {
  // Taken before the quit notice and compared after the new scene has loaded, so a listed value
  // altered by quitting or by starting up counts as a change too.
  const auto before = Snapshot(*store_);
  world_->rt().NotifyApplicationQuit();
  bridge_.reset();
  world_.reset();
  // Launch opens the file before it assigns store_, so without this reset the old store would
  // still be held during the opening.
  store_.reset();
  Launch(random_.Range(0, game::LastGameScene() + 1));
  // A later problem replaces an earlier one, so a changed key wins over a bad status, and that
  // over the integrity result. The text waits here for Check.
  relaunchProblem_.clear();
  const std::string integrity = IntegrityOf(options_.saveFolder / "save.db");
  if (integrity != "ok") relaunchProblem_ = "save file damaged after a relaunch: " + integrity;
  if (store_->status() != SaveStatus::kSaved) relaunchProblem_ = "save not usable after a relaunch";
  const auto after = Snapshot(*store_);
  for (const auto& [key, value] : before) {
    if (after.at(key) != value) {
      relaunchProblem_ =
          "save changed over a relaunch: " + key + " " + value + " -> " + after.at(key);
    }
  }
}

void Monkey::Frame() {
  RandomInput();
  world_->Step(1);
  ++frames_;
  // The player confirmed quitting: the app ends, and they start it again.
  if (world_->rt().quitRequested()) Relaunch();
}

// Starts at most one new gesture per frame, or carries on the one in progress. The order of the
// draws is part of what a seed means: an added or removed draw changes the input that follows it.
void Monkey::RandomInput() {
  auto event = [this](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e = event(type);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    // SDL_Event is a union, so a motion event gets its position through its own member.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    }
    bridge_->Handle(e);
  };
  auto key = [&](SDL_Keycode code) {
    SDL_Event e = event(SDL_KEYDOWN);
    e.key.keysym.sym = code;
    bridge_->Handle(e);
    e.type = SDL_KEYUP;
    bridge_->Handle(e);
  };
  auto finger = [&](Uint32 type, SDL_FingerID id) {
    SDL_Event e = event(type);
    e.tfinger.fingerId = id;
    // SDL expresses touch positions as fractions of the window, not pixels. Each call draws a new
    // point, so a finger lifts somewhere other than where it landed.
    e.tfinger.x = random_.Value();
    e.tfinger.y = random_.Value();
    bridge_->Handle(e);
  };
  const int x = random_.Range(0, width_), y = random_.Range(0, height_);
  if (heldFrames_ > 0) {
    if (dragging_) mouse(SDL_MOUSEMOTION, x, y);
    // A tap sets the counter to 1, so its release comes one frame after the press. While the
    // counter runs, the return below keeps other gestures from starting.
    if (--heldFrames_ == 0) {
      mouse(SDL_MOUSEBUTTONUP, x, y);
      if (secondFinger_) finger(SDL_FINGERUP, 2);
      dragging_ = secondFinger_ = false;
    }
    return;
  }
  // The limits below are cumulative thousandths: rolls 60 to 99 tap a button, which is 4% of free
  // frames, and rolls from 142 up do nothing.
  const int roll = random_.Range(0, 1000);
  if (roll < 60) {  // a tap anywhere
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    heldFrames_ = 1;
  } else if (roll < 100) {  // a tap on a button that is showing
    std::vector<Vec2> buttons;
    UiSystem& ui = world_->rt().System<UiSystem>();
    world_->rt().ForEachActiveComponent([&](Behaviour& c) {
      if (auto* b = dynamic_cast<Button*>(&c); b && b->interactable) {
        if (auto* rect = b->gameObject().GetComponent<RectTransform>()) {
          buttons.push_back(ui.ScreenCenterOf(*rect));
        }
      }
    });
    // An empty list would leave no index to draw.
    if (buttons.empty()) return;
    const Vec2 at =
        buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
    // The bridge takes output pixels from the top; the interface counts from the bottom.
    mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at.x), height_ - static_cast<int>(at.y));
    heldFrames_ = 1;
  } else if (roll < 110) {  // a double tap in one frame
    // Both taps finish before the world steps, so heldFrames_ stays 0 and no release is left over.
    for (int i = 0; i < 2; ++i) {
      mouse(SDL_MOUSEBUTTONDOWN, x, y);
      mouse(SDL_MOUSEBUTTONUP, x, y);
    }
  } else if (roll < 118) {  // a hold
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    heldFrames_ = random_.Range(10, 90);
  } else if (roll < 126) {  // a drag
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    dragging_ = true;
    heldFrames_ = random_.Range(5, 40);
  } else if (roll < 131) {  // the back key
    key(SDLK_AC_BACK);
  } else if (roll < 136) {  // a finger, then a second one while it is down
    // Finger 1 is lifted at once; finger 2 and the mouse press below stay down until the countdown
    // releases both.
    finger(SDL_FINGERDOWN, 1);
    finger(SDL_FINGERDOWN, 2);
    finger(SDL_FINGERMOTION, 2);
    finger(SDL_FINGERUP, 1);
    secondFinger_ = true;
    heldFrames_ = random_.Range(2, 20);
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
  } else if (roll < 138) {  // the window changes size
    static constexpr int kSizes[][2] = {{1280, 720}, {640, 360}, {1920, 1080}, {800, 1200}, {1, 1}};
    const auto& size = kSizes[random_.Range(0, 5)];
    // The fields, the renderer and the input must agree on the size, since the bridge's viewport
    // and later random points use the fields. At 1 x 1 each random mouse point is 0, 0 until the
    // next resize or relaunch.
    width_ = size[0];
    height_ = size[1];
    world_->render->Resize(width_, height_);
    world_->rt().input().SetScreenSize(width_, height_);
  } else if (roll < 142) {  // desktop keys: strikes, reload, kit keys
    static constexpr SDL_Keycode kKeys[] = {SDLK_LEFT,  SDLK_RIGHT, SDLK_r, SDLK_t,
                                            SDLK_SPACE, SDLK_s,     SDLK_z, SDLK_ESCAPE};
    key(kKeys[random_.Range(0, 8)]);
  }
}

void Monkey::Fail(std::vector<std::string>& failures, int segment, const std::string& what) {
  std::string line = "seed " + std::to_string(options_.seed) + " segment " +
                     std::to_string(segment) + " scene " +
                     std::to_string(world_->rt().activeSceneIndex()) + ": " + what;
  if (!options_.recordings.empty()) {
    // The name holds seed and segment, so a second failure in one segment rewrites the same file
    // with the input recorded so far.
    const auto file = options_.recordings / ("monkey-" + std::to_string(options_.seed) + "-" +
                                             std::to_string(segment) + ".rec");
    std::ofstream(file) << "# dashblade input 1\n" << recording_;
    line += " (input kept in " + file.string() + ")";
  }
  failures.push_back(line);
}

// Applies just to a run in the Game state; elsewhere it returns without a failure. It sends back
// through the bridge, expects Paused two frames later, then clicks Resume and expects Game again.
void Monkey::CheckBackKey(std::vector<std::string>& failures) {
  auto* run = game::GameManagerTest::instance.get();
  if (!run || game::GameManager::Instance()->gameState != game::GameState::Game) return;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  bridge_->Handle(e);
  e.type = SDL_KEYUP;
  bridge_->Handle(e);
  world_->Step(2);
  if (game::GameManager::Instance()->gameState != game::GameState::Paused) {
    failures.push_back("the back key did not pause the run");
    return;
  }
  // The button must also be active in the hierarchy, as an object found by name may still be
  // hidden.
  GameObject* resume = world_->rt().Find("Resume");
  if (!resume || !resume->activeInHierarchy()) {
    failures.push_back("paused with no resume button showing");
    return;
  }
  world_->Click(*resume);
  world_->Step(2);
  if (game::GameManager::Instance()->gameState != game::GameState::Game) {
    failures.push_back("the resume button did not resume the run (state " +
                       std::string(game::GameStateName(game::GameManager::Instance()->gameState)) +
                       ", time scale " + std::to_string(Time::timeScale()) + ", screen " +
                       std::to_string(width_) + "x" + std::to_string(height_) + ")");
  }
}

// Tries to get back to the main panel as a player would, one button or Escape at a time. Up to 12
// attempts leave room for panels that open over each other.
void Monkey::CheckPanelsClose(std::vector<std::string>& failures) {
  auto* menu = game::MenuScreenScript::Instance.get();
  if (!menu || !menu->mainPanel) return;
  for (int attempt = 0; attempt < 12 && !menu->mainPanel->activeInHierarchy(); ++attempt) {
    Button* closer = nullptr;
    world_->rt().ForEachActiveComponent([&](Behaviour& c) {
      auto* b = dynamic_cast<Button*>(&c);
      if (b && b->interactable &&
          StartsWithAny(b->gameObject().name(), {"Close", "No", "Ok", "Back", "Day"})) {
        // Later matches overwrite earlier ones, so the last one visited is clicked.
        closer = b;
      }
    });
    if (closer) {
      world_->Click(closer->gameObject());
    } else {
      world_->Press(Key::Escape);
    }
    world_->Step(3);
    // This must come before the loop reads menu again, because menu was taken from the menu scene.
    if (world_->rt().activeSceneIndex() != game::kMenuScene) return;  // a button started a run
  }
  if (menu->mainPanel->activeInHierarchy()) return;
  std::string open;
  // Labels for the failure text; a null panel is skipped.
  const std::pair<const char*, GameObject*> panels[] = {
      {"daily", menu->dailyWindown},        {"shop", menu->shopWindow},
      {"comeback", menu->combackPanel},     {"quit", menu->quitPanel},
      {"settings", menu->settingWindow},    {"select", menu->selectCharPanel},
      {"freecoins", menu->freeCoinPanel},   {"style", menu->selectSkillPanel},
      {"offline", menu->stateNetworkPopup}, {"soon", menu->comingSoonPanel}};
  for (const auto& [name, panel] : panels) {
    if (panel && panel->activeInHierarchy()) open += std::string(" ") + name;
  }
  if (!menu->canExit) open += " (back key off)";
  failures.push_back("a menu panel could not be closed (showing:" + open + ")");
}

// Sends the releases that RandomInput still owes and steps once so the world takes them in. That
// step and those of the checks are not added to frames_.
void Monkey::ReleaseGestures() {
  SDL_Event e{};
  if (heldFrames_ > 0) {
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    bridge_->Handle(e);
  }
  if (secondFinger_) {
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 2;
    bridge_->Handle(e);
  }
  heldFrames_ = 0;
  dragging_ = secondFinger_ = false;
  world_->Step(1);
}

void Monkey::Check(std::vector<std::string>& failures, int segment) {
  // A player lifts their fingers before pressing back or a button.
  ReleaseGestures();
  // The checks add bare texts here, and Fail then puts seed, segment and scene in front of each.
  std::vector<std::string> found;
  if (!relaunchProblem_.empty()) found.push_back(relaunchProblem_);
  relaunchProblem_.clear();
  if (store_->status() != SaveStatus::kSaved) found.push_back("the save stopped saving");
  CheckBackKey(found);
  CheckPanelsClose(found);
  for (const std::string& what : found) Fail(failures, segment, what);
}

std::vector<std::string> Monkey::Play(int scene, int segments) {
  std::vector<std::string> failures;
  Launch(scene);
  for (int segment = 0; segment < segments; ++segment) {
    recording_.clear();
    // Set together with the empty recording, so recorded frame numbers count from the segment's
    // start.
    segmentStart_ = world_->rt().frameCount();
    for (int i = 0; i < options_.segmentFrames; ++i) {
      Frame();
      // A scene that starts with the world slowed or stopped cannot be played.
      const int active = world_->rt().activeSceneIndex();
      // Scenes are compared by index, so the time scale is judged once, on the frame a different
      // scene is first seen.
      if (active != loadedScene_) {
        loadedScene_ = active;
        if (Time::timeScale() != 1) {
          Fail(failures, segment,
               "time scale " + std::to_string(Time::timeScale()) + " after loading scene " +
                   std::to_string(active));
        }
      }
    }
    Check(failures, segment);
    // One segment in eight, on average, ends with a quit and a new start.
    if (random_.Range(0, 8) == 0) Relaunch();
  }
  return failures;
}

}  // namespace dash::test
