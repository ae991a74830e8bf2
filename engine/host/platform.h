#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/address_opener.h"
#include "engine/services/web_request.h"
#include "engine/store/open_result.h"
#include "engine/store/settings_file.h"

namespace dash::platform {

// What the desktop program and the page in a browser do differently. The build picks one of
// platform_desktop.cpp and platform_web.cpp; nothing else in the runtime or the game asks.
#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// The save: the SQLite file in `folder` on the desktop; the page's IndexedDB in a browser.
OpenResult OpenSave(const std::filesystem::path& folder);
// Where the settings file's text lives: settings.cfg in `folder` on the desktop; the page's
// storage beside the save in a browser.
SettingsFile::Backing SettingsBacking(const std::filesystem::path& folder);
// GET through libcurl, or through the browser.
std::shared_ptr<WebRequest> MakeWebRequest();
// xdg-open, or a new browser tab.
std::shared_ptr<AddressOpener> MakeAddressOpener();

}  // namespace dash::platform
