#pragma once

namespace dash {
class Runtime;
}

namespace dash::game {

// The objects that live for the whole run of the app: the data store, the sound manager with
// every clip and the music, the advertising manager and the games-service hooks. Every scene
// creates them; the first ones survive every load and later copies remove themselves, so any
// scene can be the first one started (the bot starts straight in a fighter scene).
void AddPersistentObjects(Runtime& runtime);

}  // namespace dash::game
