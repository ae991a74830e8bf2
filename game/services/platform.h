#pragma once

#include "engine/ads/ad_service.h"
#include "engine/audio/audio_device.h"
#include "engine/services/address_opener.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"
#include "engine/services/web_request.h"
#include "engine/store/key_value_store.h"

namespace dash::game {

// The machine services of the running game, as the host (or a test) installed them on the
// current runtime. Random and the store always answer: without an installed one they fall back to
// a fixed-seed source and an in-memory store, so a component never has to check.
Random& GameRandom();
KeyValueStore& GameStore();
Clock& GameClock();
AudioDevice* GameAudio();
AdService* GameAds();
WebRequest* GameWeb();
AddressOpener* GameOpener();

}  // namespace dash::game
