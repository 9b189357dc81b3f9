/*
 * Collects the URL schemes that installed applications declare in their .desktop files, and hands
 * out random ids per vendor. Init rebuilds the scheme list from the folders, and
 * CheckUrlSchemeSupport then searches that list in memory, so an application installed later is
 * found only after another Init. Ids come from a map that lives as long as the object or, when
 * persistent, from a JSON file that is read again on each call.
 */
#include "client/managers/application/NativeApplicationManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <system_error>

#include "base/Json.h"
#include "base/Text.h"
#include "base/Value.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr std::string_view SCHEME_HANDLER_TYPE = "x-scheme-handler/";
constexpr std::string_view DESKTOP_MIME_LINE = "MimeType=";
constexpr int32_t DEVICE_ID_BYTES = 16;

// An empty variable counts as unset. With HOME=/home/u and neither XDG variable set, the result is
// /home/u/.local/share/applications, /usr/local/share/applications and /usr/share/applications.
std::vector<std::string> NativeDefaultApplicationFolders() {
    std::vector<std::string> folders;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) {
        folders.push_back(std::string(dataHome) + "/applications");
    } else if (home && *home) {
        folders.push_back(std::string(home) + "/.local/share/applications");
    }
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream dirs(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty()) {
            folders.push_back(dir + "/applications");
        }
    }
    return folders;
}

// Gives 32 lower-case hex digits, two for each byte: 0xA7 adds "a" and then "7".
std::string NativeRandomId() {
    std::random_device source;
    std::string id;
    static constexpr char HEX[] = "0123456789abcdef";
    for (int32_t index = 0; index < DEVICE_ID_BYTES; ++index) {
        const auto byte = static_cast<uint32_t>(source()) & 0xFFu;
        id.push_back(HEX[byte >> 4]);
        id.push_back(HEX[byte & 0xFu]);
    }
    return id;
}

}  // namespace

void NativeApplicationManager::Init(std::vector<std::string> applicationFolders) {
    // Emptied first, so a second Init does not keep schemes of applications removed since.
    mSchemes.clear();
    for (const std::string& folder :
         applicationFolders.empty() ? NativeDefaultApplicationFolders() : applicationFolders) {
        readDesktopEntries(folder);
    }
}

void NativeApplicationManager::readDesktopEntries(const std::string& folder) {
    std::error_code failure;
    // With the error code passed, a folder that does not exist gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, failure)) {
        if (file.path().extension() != ".desktop") {
            continue;
        }
        std::ifstream input(file.path());
        for (std::string line; std::getline(input, line);) {
            if (line.rfind(DESKTOP_MIME_LINE, 0) != 0) {
                continue;
            }
            // "MimeType=text/html;x-scheme-handler/foo;" adds "foo" and skips "text/html".
            std::stringstream types(line.substr(DESKTOP_MIME_LINE.size()));
            for (std::string type; std::getline(types, type, ';');) {
                if (type.rfind(SCHEME_HANDLER_TYPE, 0) == 0) {
                    mSchemes.push_back(type.substr(SCHEME_HANDLER_TYPE.size()));
                }
            }
        }
    }
}

bool NativeApplicationManager::CheckUrlSchemeSupport(const std::string& scheme) const {
    const std::string name = Text::ToLowerAscii(scheme.substr(0, scheme.find(':')));
    return !name.empty() && std::find(mSchemes.begin(), mSchemes.end(), name) != mSchemes.end();
}

std::string NativeApplicationManager::GetDeviceUniqueId(const std::string& vendor, bool persistent) {
    if (!persistent) {
        // A new vendor gets an empty entry here, and empty means that no id has been made yet.
        std::string& id = mRunIds[vendor];
        if (id.empty()) {
            id = NativeRandomId();
        }
        return id;
    }
    const Ref<PrivateFiles> files = PrivateFiles::Application();
    Value ids = Value::MakeMap();
    // An absent file, broken JSON or JSON that is not a map leaves the empty map, so a new id is
    // made below and the file is written anew.
    if (std::optional<Bytes> stored = files->Read(DEVICE_ID_FILE)) {
        Result<Value> parsed = ParseJson(std::string(stored->begin(), stored->end()));
        if (parsed && parsed.value().isMap()) {
            ids = parsed.value();
        }
    }
    if (ids.get(vendor).isText() && !ids.get(vendor).asText().empty()) {
        return ids.get(vendor).asText();
    }
    const std::string id = NativeRandomId();
    // The id joins the map just read, so the other vendors' ids survive the rewrite of the file.
    ids.set(vendor, id);
    const std::string text = StringifyJson(ids);
    files->Write(DEVICE_ID_FILE, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return id;
}

}  // namespace tl
