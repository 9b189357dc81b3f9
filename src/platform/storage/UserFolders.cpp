/*
 * Finds the pictures folder by trying sources in a fixed order: the environment variable, the
 * user's settings file, then a default name under the home folder. A source that is missing or
 * unusable hands over to the next. Everything is read afresh on each call, and an empty path tells
 * the caller that there is no folder.
 */
#include "platform/storage/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace tl {
namespace {

constexpr std::string_view PICTURES_KEY = "XDG_PICTURES_DIR";
constexpr std::string_view HOME_VARIABLE = "$HOME";
constexpr const char* DEFAULT_PICTURES = "Pictures";

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

/// The folder that a line `XDG_PICTURES_DIR="$HOME/Pictures"` of the folder settings names, if it is one.
std::optional<std::filesystem::path> PicturesOfSettingsLine(const std::string& line,
                                                            const std::filesystem::path& home) {
    // The 3 stands for the shortest rest of a line, an equals sign and two quotes. The length test
    // comes before the indexing, which it keeps inside the line.
    if (!line.starts_with(PICTURES_KEY) || line.size() < PICTURES_KEY.size() + 3 || line[PICTURES_KEY.size()] != '=') {
        return std::nullopt;
    }
    std::string value = line.substr(PICTURES_KEY.size() + 1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    value = value.substr(1, value.size() - 2);
    if (value.starts_with(HOME_VARIABLE)) {
        // For "$HOME/Pictures" the rest is "/Pictures"; without relative_path, joining that
        // absolute path would throw the home folder away.
        return home / std::filesystem::path(value.substr(HOME_VARIABLE.size())).relative_path();
    }
    const std::filesystem::path folder(value);
    // An empty value is not absolute, so it is passed over like any relative one.
    return folder.is_absolute() ? std::optional(folder) : std::nullopt;
}

std::optional<std::filesystem::path> PicturesOfSettings(const std::filesystem::path& home) {
    const std::optional<std::string> configHome = Environment("XDG_CONFIG_HOME");
    const std::filesystem::path settings =
        (configHome ? std::filesystem::path(*configHome) : home / ".config") / "user-dirs.dirs";
    std::ifstream file(settings);
    std::string line;
    // The first usable line wins. A settings file that cannot be opened yields no lines, so the
    // search ends with nothing.
    while (std::getline(file, line)) {
        if (std::optional<std::filesystem::path> folder = PicturesOfSettingsLine(line, home)) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path UserFolders::Pictures() {
    // A relative path here is ignored and the settings are asked instead.
    if (const std::optional<std::string> named = Environment(PICTURES_KEY.data());
        named && std::filesystem::path(*named).is_absolute()) {
        return *named;
    }
    const std::optional<std::string> home = Environment("HOME");
    if (!home) {
        return {};
    }
    if (std::optional<std::filesystem::path> folder = PicturesOfSettings(*home)) {
        return *folder;
    }
    return std::filesystem::path(*home) / DEFAULT_PICTURES;
}

}  // namespace tl
