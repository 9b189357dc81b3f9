// The per-site local store: values kept between runs in the binary object format.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "base/Amf3.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

class LocalStoreTest : public testing::Test {
protected:
    LocalStoreTest() {
        PrivateFiles::SetApplicationRoot(mFolder.path());
        LocalStore::ForgetOpened();
    }
    ~LocalStoreTest() override { LocalStore::ForgetOpened(); }

    /// Keeps the store file's present form under a second name. A write makes a new file and renames it over the
    /// old one, so the file is then no longer the one kept (the kept one holds its identity: none can reuse it).
    void keepFile() const { std::filesystem::create_hard_link(storeFile(), keptFile()); }
    bool fileIsTheKeptOne() const { return std::filesystem::equivalent(storeFile(), keptFile()); }
    std::filesystem::path storeFile() const { return mFolder.path() / "localstore" / "tessaloom.amf3"; }
    std::filesystem::path keptFile() const { return mFolder.path() / "kept.amf3"; }

    test::TempFolder mFolder;
};

TEST_F(LocalStoreTest, KeepsValuesOfEveryKindAcrossRuns) {
    Value record = Value::MakeMap({{"username", "robo"}, {"site", "ca"}, {"profileid", ""}});
    Bytes bytes = {0, 1, 2, 255};
    {
        Ref<LocalStore> store = LocalStore::Open("tessaloom");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->get("LoginInfo").isNull());
        EXPECT_TRUE(store->set("LoginInfo", record));
        EXPECT_TRUE(store->set("LoginFlow", 1));
        EXPECT_TRUE(store->set("RememberPasswordCheck", "true"));
        EXPECT_TRUE(store->set("bytes", Value(bytes)));
        EXPECT_TRUE(store->set("gone", true));
        EXPECT_TRUE(store->remove("gone"));
        EXPECT_EQ(LocalStore::Open("tessaloom"), store) << "one store a name";
    }
    LocalStore::ForgetOpened();
    Ref<LocalStore> reopened = LocalStore::Open("tessaloom");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->get("LoginInfo"), record);
    EXPECT_EQ(reopened->get("LoginFlow").asInt(), 1);
    EXPECT_EQ(reopened->get("RememberPasswordCheck").asText(), "true");
    EXPECT_EQ(reopened->get("bytes").asBytes(), bytes);
    EXPECT_FALSE(reopened->has("gone"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : reopened->data()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"LoginInfo", "LoginFlow", "RememberPasswordCheck", "bytes"}));
}

TEST_F(LocalStoreTest, KeepsNamedStoresApartAndClearsOneWhole) {
    Ref<LocalStore> game = LocalStore::Open("tessaloom");
    Ref<LocalStore> other = LocalStore::Open("other-store");
    game->set("key", "game");
    other->set("key", "other");
    EXPECT_TRUE(other->clear());
    LocalStore::ForgetOpened();
    EXPECT_EQ(LocalStore::Open("tessaloom")->get("key").asText(), "game");
    EXPECT_FALSE(LocalStore::Open("other-store")->has("key"));
}

TEST_F(LocalStoreTest, RefusesNamesThatAreNotPlainFileNames) {
    for (const char* name : {"", "../escape", "a/b", ".hidden", "with space", "back\\slash"}) {
        EXPECT_FALSE(LocalStore::Open(name)) << name;
    }
}

TEST_F(LocalStoreTest, StartsEmptyFromAStoreFileThatCannotBeRead) {
    Ref<PrivateFiles> files = PrivateFiles::Application();
    Bytes garbage = {0x0a, 0x0b, 0xff, 0xff, 0xff};
    ASSERT_TRUE(files->Write("localstore/tessaloom.amf3", garbage));
    Ref<LocalStore> store = LocalStore::Open("tessaloom");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->data().size(), 0u);
    EXPECT_TRUE(store->set("fresh", 1));
    std::optional<Bytes> written = files->Read("localstore/tessaloom.amf3");
    ASSERT_TRUE(written);
    EXPECT_EQ(DecodeAmf3(*written).value().get("fresh").asInt(), 1);
}

TEST_F(LocalStoreTest, ReportsAWriteThatCannotBeMade) {
    // A file where the folder of the stores should be: writes fail, reads find nothing.
    ASSERT_TRUE(PrivateFiles::Application()->Write("localstore", Bytes{1}));
    Ref<LocalStore> store = LocalStore::Open("tessaloom");
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->set("key", 1));
}

// Each write makes a new file and waits for the disk, and the start-up stores the login flow and forgets the
// login record at every start without a remembered login: what the file already holds is not written again.
TEST_F(LocalStoreTest, StoringWhatTheFileAlreadyHoldsWritesNothing) {
    const Value record = Value::MakeMap({{"username", "robo"}, {"site", "ca"}});
    {
        Ref<LocalStore> store = LocalStore::Open("tessaloom");
        ASSERT_TRUE(store->setAll({{"LoginFlow", 1}, {"LoginInfo", record}, {"RemeberUserName", Value()}}));
    }
    LocalStore::ForgetOpened();  // the next start reads the file
    Ref<LocalStore> store = LocalStore::Open("tessaloom");
    keepFile();
    EXPECT_TRUE(store->set("LoginFlow", 1));
    EXPECT_TRUE(store->set("LoginInfo", Value::MakeMap({{"username", "robo"}, {"site", "ca"}})));
    EXPECT_TRUE(store->set("RemeberUserName", Value()));
    EXPECT_TRUE(store->setAll({{"LoginFlow", 1}, {"LoginInfo", record}}));
    EXPECT_TRUE(store->remove("NeverStored"));
    EXPECT_TRUE(fileIsTheKeptOne()) << "nothing changed, yet the store was written";

    EXPECT_TRUE(store->set("LoginInfo", Value(record).set("site", "de")));
    EXPECT_FALSE(fileIsTheKeptOne()) << "a change is written";
    LocalStore::ForgetOpened();
    EXPECT_EQ(LocalStore::Open("tessaloom")->get("LoginInfo").get("site").asText(), "de");
}

// Forgetting a key that was never stored keeps it, with null, as the per-site store does: the key is new to the
// file, so the file is written although a read gives null either way.
TEST_F(LocalStoreTest, NullStoredUnderANewKeyKeepsTheKeyInTheFile) {
    Ref<LocalStore> store = LocalStore::Open("tessaloom");
    ASSERT_TRUE(store->set("LoginFlow", 1));
    EXPECT_TRUE(store->set("LoginInfo", Value()));
    EXPECT_TRUE(store->has("LoginInfo"));
    LocalStore::ForgetOpened();
    Ref<LocalStore> reopened = LocalStore::Open("tessaloom");
    EXPECT_TRUE(reopened->has("LoginInfo"));
    EXPECT_TRUE(reopened->get("LoginInfo").isNull());
}

TEST_F(LocalStoreTest, AValueThatCouldNotBeWrittenIsWrittenWhenStoredAgainAndAfterAClear) {
    Ref<PrivateFiles> files = PrivateFiles::Application();
    ASSERT_TRUE(files->Write("localstore", Bytes{1}));  // a file where the folder of the stores should be
    Ref<LocalStore> store = LocalStore::Open("tessaloom");
    EXPECT_FALSE(store->set("LoginFlow", 1));
    ASSERT_TRUE(files->Erase("localstore"));
    EXPECT_TRUE(store->set("LoginFlow", 1)) << "the memory holds it, the file does not yet";
    LocalStore::ForgetOpened();
    store = LocalStore::Open("tessaloom");
    EXPECT_EQ(store->get("LoginFlow").asInt(), 1);

    EXPECT_TRUE(store->clear());
    EXPECT_TRUE(store->set("LoginFlow", 1)) << "the file was deleted with the data";
    LocalStore::ForgetOpened();
    EXPECT_EQ(LocalStore::Open("tessaloom")->get("LoginFlow").asInt(), 1);
}

}  // namespace
}  // namespace tl
