// The per-site local store: values kept between runs in the binary object format.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tl
