#pragma once

#include <filesystem>

namespace tl {

/// The desktop's own folders of the user, where the game may leave files for the player to find.
class UserFolders final {
public:
    /// The user's pictures folder: XDG_PICTURES_DIR from the environment or from the user's folder settings
    /// (user-dirs.dirs, "$HOME" expanded), else "Pictures" in the home folder; empty when there is no home.
    static std::filesystem::path Pictures();
};

}  // namespace tl
