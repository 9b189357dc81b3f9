// The native application services: the app group shared with the maker's other apps, other apps' address
// schemes and the device id, before and after set-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "client/managers/application/NativeAppGroupsManager.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/application/NativeApplicationManager.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

// Each test works in its own folder tree below the temporary directory. The process id is part of
// its name, so two test programs running at the same time do not touch each other's files. The
// controller is reached through static methods and keeps its state between tests, which is why it
// is reset on both sides of every test.
class NativeApplicationTest : public testing::Test {
protected:
    // Deleting the tree first clears what an interrupted run with the same process id may have
    // left. The application root is a subfolder and not mRoot itself, because the group file is
    // expected in a folder beside it, and that folder must also lie inside the tree that TearDown
    // deletes.
    void SetUp() override {
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "tessaloom");
        PrivateFiles::SetApplicationRoot(mRoot / "tessaloom");
        NativeApplicationController::Reset();
    }
    void TearDown() override {
        NativeApplicationController::Reset();
        std::filesystem::remove_all(mRoot);
    }
    // The path that the installed store is expected to use: a sibling of the application root, not
    // a child. Tests that build a store by hand pass this same path to read or prepare the file.
    std::string groupFile() const { return (mRoot / "tessaloom-app-group" / "app_group.json").string(); }

    std::filesystem::path mRoot =
        std::filesystem::temp_directory_path() / ("tl-native-app-" + std::to_string(getpid()));
};

// No Init is called here, so the controller has no managers to pass the calls to. The last check
// matters beside the empty answers: it shows that the ignored write did not create the shared file
// either.
TEST_F(NativeApplicationTest, BeforeSetUpEveryQueryAnswersNothingAndEveryChangeIsIgnored) {
    NativeApplicationController::SetToAppGroup("active_users", "[]");
    NativeApplicationController::RemoveFromAppGroup("active_users");
    NativeApplicationController::ClearBackupFromAppGroup("active_users");
    EXPECT_FALSE(NativeApplicationController::GetFromAppGroup("active_users"));
    EXPECT_FALSE(NativeApplicationController::GetBackupFromAppGroup("active_users"));
    EXPECT_FALSE(NativeApplicationController::CheckUrlSchemeSupport("tessaloom"));
    EXPECT_FALSE(NativeApplicationController::GetDeviceUniqueId("maker", true));
    EXPECT_FALSE(std::filesystem::exists(groupFile()));
}

TEST_F(NativeApplicationTest, TheInstalledAppGroupKeepsValuesAndBackupsInTheSharedFolderAcrossRuns) {
    NativeApplicationController::Init();
    // Writing a key again moves its old value to the backup: after these two calls the value is
    // "second" and the backup "first". The key last_app is written once, so it has no backup.
    NativeApplicationController::SetToAppGroup("active_users", "first");
    NativeApplicationController::SetToAppGroup("active_users", "second");
    NativeApplicationController::SetToAppGroup("last_app", "builder");
    EXPECT_TRUE(std::filesystem::exists(groupFile()));

    // A second set-up keeps the manager and makes a new store, which reads what the first one wrote.
    const Ref<NativeApplicationManager> manager = NativeApplicationController::nativeApplicationManager();
    // Holding the first store in a Ref keeps it alive through the second Init. Its address
    // therefore cannot be reused, and the inequality below really compares two different stores.
    const Ref<NativeAppGroupsManager> firstStore = NativeApplicationController::appGroupsManager();
    NativeApplicationController::Init();
    EXPECT_EQ(NativeApplicationController::nativeApplicationManager(), manager);
    EXPECT_NE(NativeApplicationController::appGroupsManager(), firstStore);
    EXPECT_EQ(NativeApplicationController::GetFromAppGroup("active_users"), "second");
    EXPECT_EQ(NativeApplicationController::GetBackupFromAppGroup("active_users"), "first");
    EXPECT_FALSE(NativeApplicationController::GetBackupFromAppGroup("last_app"));

    NativeApplicationController::RemoveFromAppGroup("active_users");
    EXPECT_FALSE(NativeApplicationController::GetFromAppGroup("active_users"));
    // Removing also goes through the backup: "second" moves there and replaces "first". The backup
    // disappears only with the explicit clear that follows.
    EXPECT_EQ(NativeApplicationController::GetBackupFromAppGroup("active_users"), "second");
    NativeApplicationController::ClearBackupFromAppGroup("active_users");
    EXPECT_FALSE(NativeApplicationController::GetBackupFromAppGroup("active_users"));

    // Another app reading the shared file sees the same.
    const Ref<NativeAppGroupsManagerLocal> reread = New<NativeAppGroupsManagerLocal>(groupFile());
    EXPECT_FALSE(reread->GetValue("active_users"));
    EXPECT_EQ(reread->GetValue("last_app"), "builder");
}

TEST_F(NativeApplicationTest, ADamagedAppGroupFileGivesAnEmptyStoreThatWritesAFreshOne) {
    std::filesystem::create_directories(std::filesystem::path(groupFile()).parent_path());
    // The text breaks off inside the object, so it cannot be parsed as JSON. The store must treat
    // this like an empty file and still accept writes.
    std::ofstream(groupFile()) << "{\"active_users\": {\"value\": ";
    const Ref<NativeAppGroupsManagerLocal> store = New<NativeAppGroupsManagerLocal>(groupFile());
    EXPECT_FALSE(store->GetValue("active_users"));
    store->SetValue("active_users", "[]");
    // A new store object has nothing in memory, so this value can only come from the file that
    // SetValue wrote.
    EXPECT_EQ(New<NativeAppGroupsManagerLocal>(groupFile())->GetValue("active_users"), "[]");
}

TEST_F(NativeApplicationTest, AnAddressSchemeIsSupportedWhenAnInstalledAppDeclaresIt) {
    const std::filesystem::path folder = mRoot / "applications";
    std::filesystem::create_directories(folder);
    // The MimeType list has one ordinary type and one scheme handler. Only the entry with the
    // x-scheme-handler prefix declares a scheme, so "builder" is supported while "text", taken
    // from text/plain, is not.
    std::ofstream(folder / "builder.desktop") << "[Desktop Entry]\nName=Builder\n"
                                                 "MimeType=text/plain;x-scheme-handler/builder;\n";
    std::ofstream(folder / "notes.txt") << "MimeType=x-scheme-handler/notes;\n";
    const Ref<NativeApplicationManager> manager = New<NativeApplicationManager>();
    manager->Init({folder.string()});
    EXPECT_TRUE(manager->CheckUrlSchemeSupport("builder"));
    // Upper case and a trailing colon are accepted: "Builder:" is matched as "builder".
    EXPECT_TRUE(manager->CheckUrlSchemeSupport("Builder:"));
    EXPECT_FALSE(manager->CheckUrlSchemeSupport("notes"));  // not a desktop entry
    EXPECT_FALSE(manager->CheckUrlSchemeSupport("text"));
    EXPECT_FALSE(manager->CheckUrlSchemeSupport(""));
}

TEST_F(NativeApplicationTest, APersistentDeviceIdStaysAcrossRunsAndARunIdDoesNot) {
    // Each new manager stands for a new run of the program. The managers share no object, so an
    // equal id has to come from what the first one stored.
    const std::string kept = New<NativeApplicationManager>()->GetDeviceUniqueId("maker", true);
    EXPECT_EQ(kept.size(), 32u);
    EXPECT_EQ(New<NativeApplicationManager>()->GetDeviceUniqueId("maker", true), kept);
    // The stored id belongs to the name it was asked for, so a second name gets an id of its own.
    EXPECT_NE(New<NativeApplicationManager>()->GetDeviceUniqueId("other", true), kept);
    Ref<NativeApplicationManager> run = New<NativeApplicationManager>();
    // With false the id lives in the manager object: it repeats within one manager, but differs
    // from the stored id and from that of the next manager.
    const std::string forThisRun = run->GetDeviceUniqueId("maker", false);
    EXPECT_EQ(run->GetDeviceUniqueId("maker", false), forThisRun);
    EXPECT_NE(forThisRun, kept);
    EXPECT_NE(New<NativeApplicationManager>()->GetDeviceUniqueId("maker", false), forThisRun);
}

}  // namespace
}  // namespace tl
