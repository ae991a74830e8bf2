/*
 * Backs the desktop's platform functions with SQLite, a settings file, libcurl and xdg-open. Both
 * storage functions build their path directly inside the folder given, so the save and the
 * settings sit side by side.
 */
#include "engine/host/platform.h"

#include "engine/services/curl_web_request.h"
#include "engine/services/xdg_address_opener.h"
#include "engine/store/sqlite_store.h"

namespace dash::platform {

OpenResult OpenSave(const std::filesystem::path& folder) {
  return SqliteStore::Open(folder / "save.db");
}

SettingsFile::Backing SettingsBacking(const std::filesystem::path& folder) {
  return SettingsFile::FileAt(folder / SettingsFile::kFileName);
}

std::shared_ptr<WebRequest> MakeWebRequest() { return std::make_shared<CurlWebRequest>(); }

std::shared_ptr<AddressOpener> MakeAddressOpener() { return std::make_shared<XdgAddressOpener>(); }

}  // namespace dash::platform
