/*
 * Implements a small key/value store in three forms: a base that ignores everything, a browser
 * form that keeps values in memory and writes them out as cookies, and a local form backed by a
 * JSON file. The local form loads its file once on construction, answers reads from memory and
 * rewrites the whole file after a change. The browser form overrides only reading and setting, so
 * removal and backups do nothing there.
 */
#include "client/managers/application/NativeAppGroupsManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr const char* APP_GROUP_FOLDER = "tessaloom-app-group";
constexpr const char* APP_GROUP_VALUE = "value";
constexpr const char* APP_GROUP_BACKUP = "backup";

// Anything that is not text, a null included, counts as an absent value.
std::optional<std::string> AppGroupText(const Value& value) {
    return value.isText() ? std::optional<std::string>(value.asText()) : std::nullopt;
}

}  // namespace

std::optional<std::string> NativeAppGroupsManager::GetValue(const std::string& /*key*/) const {
    return std::nullopt;
}

std::optional<std::string> NativeAppGroupsManager::GetBackupValue(const std::string& /*key*/) const {
    return std::nullopt;
}

void NativeAppGroupsManager::SetValue(const std::string& /*key*/, const std::string& /*value*/) {}

void NativeAppGroupsManager::RemoveValue(const std::string& /*key*/) {}

void NativeAppGroupsManager::ClearBackup(const std::string& /*key*/) {}

NativeAppGroupsManagerWeb::NativeAppGroupsManagerWeb() {
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    // This is the only key read from the page; any other is absent until SetValue stores it.
    // Without a page handler the key is kept with no value.
    mValues[ACTIVE_USERS_KEY] = page ? AppGroupText(page->call(GET_COOKIE, {Value(ACTIVE_USERS_KEY)})) : std::nullopt;
}

std::optional<std::string> NativeAppGroupsManagerWeb::GetValue(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::nullopt : found->second;
}

void NativeAppGroupsManagerWeb::SetValue(const std::string& key, const std::string& value) {
    mValues[key] = value;
    // Without a page handler the value lasts only as long as this object.
    if (const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript) {
        page->call(SET_COOKIE, {Value(key), Value(value), Value(COOKIE_DAYS)});
    }
}

NativeAppGroupsManagerLocal::NativeAppGroupsManagerLocal() : NativeAppGroupsManagerLocal(DefaultFile()) {}

NativeAppGroupsManagerLocal::NativeAppGroupsManagerLocal(std::string file) : mFile(std::move(file)) {
    load();
}

std::string NativeAppGroupsManagerLocal::DefaultFile() {
    // The maker's apps keep their folders side by side; the group's folder is one more of them.
    const std::filesystem::path own = PrivateFiles::Application()->root();
    // An application folder of /data/game gives /data/tessaloom-app-group/app_group.json.
    return (own.parent_path() / APP_GROUP_FOLDER / GROUP_FILE).string();
}

std::optional<std::string> NativeAppGroupsManagerLocal::GetValue(const std::string& key) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::nullopt : found->second.value;
}

std::optional<std::string> NativeAppGroupsManagerLocal::GetBackupValue(const std::string& key) const {
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::nullopt : found->second.backup;
}

void NativeAppGroupsManagerLocal::SetValue(const std::string& key, const std::string& value) {
    Entry& entry = mEntries[key];
    // Only a different value replaces the backup. Setting "a" and then "b" leaves "b" with backup
    // "a"; setting "b" again keeps "a", where an unconditional copy would lose it.
    if (entry.value && *entry.value != value) {
        entry.backup = entry.value;
    }
    entry.value = value;
    save();
}

void NativeAppGroupsManagerLocal::RemoveValue(const std::string& key) {
    const auto found = mEntries.find(key);
    // A second removal stops here, so it cannot overwrite the backup with nothing.
    if (found == mEntries.end() || !found->second.value) {
        return;
    }
    found->second.backup = std::move(found->second.value);
    // Moving out of an optional leaves it engaged, so it has to be emptied explicitly or the key
    // would still seem to have a value.
    found->second.value = std::nullopt;
    save();
}

void NativeAppGroupsManagerLocal::ClearBackup(const std::string& key) {
    const auto found = mEntries.find(key);
    if (found == mEntries.end() || !found->second.backup) {
        return;
    }
    found->second.backup = std::nullopt;
    // An entry with neither half is dropped, so the file does not collect empty keys.
    if (!found->second.value) {
        mEntries.erase(found);
    }
    save();
}

void NativeAppGroupsManagerLocal::load() {
    std::ifstream input(mFile, std::ios::binary);
    // A file that cannot be opened, as on a first run, means an empty store and no warning.
    if (!input) {
        return;
    }
    std::stringstream text;
    text << input.rdbuf();
    Result<Value> parsed = ParseJson(text.str());
    if (!parsed || !parsed.value().isMap()) {
        LogWarn("the app group file {} is damaged; starting empty", mFile);
        return;
    }
    for (const auto& [key, stored] : parsed.value().asMap()) {
        Entry entry{AppGroupText(stored.get(APP_GROUP_VALUE)), AppGroupText(stored.get(APP_GROUP_BACKUP))};
        // An entry whose halves are both missing or not text is skipped.
        if (entry.value || entry.backup) {
            mEntries[key] = std::move(entry);
        }
    }
}

void NativeAppGroupsManagerLocal::save() const {
    Value all = Value::MakeMap();
    for (const auto& [key, entry] : mEntries) {
        Value stored = Value::MakeMap();
        // An absent half is left out of the file, and load reads it back as absent. An empty text
        // is still written, since it is a value.
        if (entry.value) {
            stored.set(APP_GROUP_VALUE, *entry.value);
        }
        if (entry.backup) {
            stored.set(APP_GROUP_BACKUP, *entry.backup);
        }
        all.set(key, std::move(stored));
    }
    const std::filesystem::path file(mFile);
    // The error code keeps the file system calls from throwing. A folder that could not be created
    // shows up below, when the file in it cannot be opened.
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    // Written beside and renamed over, so that another app never reads half a file.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream output(partial, std::ios::binary | std::ios::trunc);
        output << StringifyJson(all);
        if (!output) {
            LogWarn("the app group file {} could not be written", mFile);
            // Leaving before the rename keeps the previous file in place.
            return;
        }
    }
    // The partial file lies in the same folder, so the rename stays within one file system and can
    // replace the old file in one step.
    std::filesystem::rename(partial, file, failure);
    if (failure) {
        LogWarn("the app group file {} could not be replaced: {}", mFile, failure.message());
    }
}

}  // namespace tl
