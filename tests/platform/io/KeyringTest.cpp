// The keyring without a keyring service: a clear answer, and the secret written nowhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (content.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

TEST(KeyringTest, WithNoKeyringNothingSecretIsRemembered) {
    // A session bus that does not exist: the test never touches the keyring of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessaloom-test-bus", 1);
    test::TempFolder folder;
    PrivateFiles::SetApplicationRoot(folder.path());
    const std::string secret = "refresh-token-8f2c";

    EXPECT_EQ(Keyring::Store("login", secret), KeyringResult::NoKeyring);
    KeyringLookup lookup = Keyring::Lookup("login");
    EXPECT_EQ(lookup.result, KeyringResult::NoKeyring);
    EXPECT_TRUE(lookup.secret.empty());
    EXPECT_EQ(Keyring::Erase("login"), KeyringResult::NoKeyring);

    EXPECT_FALSE(AnyFileHolds(folder.path(), secret));
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::is_directory(std::filesystem::path(home) / ".local/share/tessaloom")) {
        EXPECT_FALSE(AnyFileHolds(std::filesystem::path(home) / ".local/share/tessaloom", secret));
    }
}

}  // namespace
}  // namespace tl
