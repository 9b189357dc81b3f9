// The user's pictures folder as the desktop names it: the environment first, then the user's folder settings with
// "$HOME" expanded, then "Pictures" in the home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/storage/UserFolders.h"

namespace tl::test {
namespace {

/// Sets an environment variable for one test and puts back what was there.
class ScopedVariable final {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : mName(name) {
        // When the variable was not set, `mBefore` stays empty and the destructor unsets it again,
        // rather than leaving it empty.
        if (const char* before = std::getenv(name)) {
            mBefore = before;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(mBefore); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(mName, value->c_str(), 1);
        } else {
            unsetenv(mName);
        }
    }

    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* mName;
    std::optional<std::string> mBefore;
};

TEST(UserFoldersTest, ThePicturesFolderComesFromTheEnvironmentTheSettingsOrTheHome) {
    TempFolder home;
    const ScopedVariable homeVariable("HOME", home.path().string());
    // With this unset, the settings are looked for in ".config" below HOME, where the test writes
    // them.
    const ScopedVariable configHome("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable named("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(UserFolders::Pictures(), home.path() / "Pictures") << "no settings";

    std::filesystem::create_directories(home.path() / ".config");
    // The stream is a temporary, so the file is closed and complete before the next lookup reads
    // it.
    std::ofstream(home.path() / ".config" / "user-dirs.dirs")
        << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The same call gave "Pictures" a moment ago, so the answer may not be remembered between
    // calls.
    EXPECT_EQ(UserFolders::Pictures(), home.path() / "Bilder") << "the settings, \"$HOME\" expanded";

    // The second guard on this variable. It is destroyed before `named`, which then puts back the
    // value from before the test.
    const ScopedVariable fromEnvironment("XDG_PICTURES_DIR", "/srv/pictures");
    EXPECT_EQ(UserFolders::Pictures(), std::filesystem::path("/srv/pictures")) << "the environment first";
}

TEST(UserFoldersTest, ARelativeOrMalformedNameIsPassedOver) {
    TempFolder home;
    const ScopedVariable homeVariable("HOME", home.path().string());
    const ScopedVariable configHome("XDG_CONFIG_HOME", (home.path() / "settings").string());
    const ScopedVariable named("XDG_PICTURES_DIR", "relative/pictures");
    std::filesystem::create_directories(home.path() / "settings");
    // Neither line will do: the first has no quotes, and the second is quoted but relative. With
    // the environment's name relative too, only the home's own "Pictures" is left.
    std::ofstream(home.path() / "settings" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=Bilder\nXDG_PICTURES_DIR=\"elsewhere\"\n";
    EXPECT_EQ(UserFolders::Pictures(), home.path() / "Pictures");
}

}  // namespace
}  // namespace tl::test
