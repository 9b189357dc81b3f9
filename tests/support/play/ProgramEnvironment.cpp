/*
 * Copies the process's NAME=VALUE strings into a vector once and answers from that copy
 * afterwards. Overrides pass through one helper, both when the copy is made and when a changed one
 * is derived from it. The program search reads PATH from the same vector, so it follows an
 * overridden PATH too.
 */
#include "support/play/ProgramEnvironment.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

extern char** environ;

namespace tl::test {
namespace {

/// Where programs are looked for when the environment has no PATH, as the C library's own search does.
constexpr std::string_view DEFAULT_PATH = "/bin:/usr/bin";
constexpr std::string_view PATH_VARIABLE = "PATH";

std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

/// `variables` with each of `extra` in place of any variable of its name.
void SetOver(std::vector<std::string>& variables, const std::map<std::string, std::string>& extra) {
    // Old entries go first: left in place, they would come before the new ones, and a search from
    // the front would find the old value.
    std::erase_if(variables,
                  [&extra](const std::string& variable) { return extra.contains(std::string(NameOf(variable))); });
    for (const auto& [name, value] : extra) {
        variables.push_back(name + "=" + value);
    }
}

bool IsExecutableFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // Folders can carry execute permission too, hence the check for a regular file.
    return std::filesystem::is_regular_file(path, ignored) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

ProgramEnvironment::ProgramEnvironment(const std::map<std::string, std::string>& extra) {
    for (char** entry = environ; *entry; ++entry) {
        mVariables.emplace_back(*entry);
    }
    SetOver(mVariables, extra);
}

ProgramEnvironment ProgramEnvironment::with(const std::map<std::string, std::string>& extra) const {
    ProgramEnvironment changed = *this;
    SetOver(changed.mVariables, extra);
    return changed;
}

std::optional<std::filesystem::path> ProgramEnvironment::find(const std::filesystem::path& program) const {
    // A path with a slash is returned unchecked, even if nothing exists there.
    if (program.string().find('/') != std::string::npos) {
        return program;
    }
    const auto path = std::find_if(mVariables.begin(), mVariables.end(),
                                   [](const std::string& variable) { return NameOf(variable) == PATH_VARIABLE; });
    std::string_view folders =
        path == mVariables.end() ? DEFAULT_PATH : std::string_view(*path).substr(PATH_VARIABLE.size() + 1);
    while (true) {
        // Without a colon the rest is the last folder: "/a:/b" gives "/a", then "/b", where
        // `colon` equals the size and the search ends.
        const size_t colon = std::min(folders.find(':'), folders.size());
        // An empty folder is the current one.
        const std::filesystem::path folder = colon == 0 ? "." : std::filesystem::path(folders.substr(0, colon));
        if (IsExecutableFile(folder / program)) {
            return folder / program;
        }
        if (colon == folders.size()) {
            return std::nullopt;
        }
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace tl::test
