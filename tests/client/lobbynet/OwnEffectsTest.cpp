// The player's own effects in a room: a use comes back from the room onto the own robot and into the player's
// effects, which the own participant record shares; a clear asks the room, and the effect goes when it answers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LobbyNetWorld.h"
#include "base/Json.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

using test::ANN_ACTOR_ID;
using test::BOB_ACTOR_ID;
using test::WireTestClient;

constexpr int32_t SPEED_BOOTS = 28;
constexpr const char* SPEED_BOOTS_ID = "social_speed_boots";

/// The pack's social items, for the client's catalogue and the backend's, which reads them from the same bundle.
Value PackSocialItems() {
    std::ifstream in("content/catalogues/zozozaVadms.json");
    std::stringstream text;
    text << in.rdbuf();
    Result<Value> items = ParseJson(text.str());
    EXPECT_TRUE(items) << "run from the source tree";
    return items ? items.value() : Value::MakeMap();
}

class OwnEffectsTest : public test::LobbyNetFixture {
protected:
    void SetUp() override {
        LobbyNetFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const Value items = PackSocialItems();
        ASSERT_TRUE(prices.LoadBundle(backend::test::CatalogueBundleOf({{"zozozaVadms", items}})));
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(items, std::nullopt);
        ServiceManager::pUserService = New<UserService>();
    }
    void TearDown() override {
        ServiceManager::pUserService = nullptr;
        LobbyNetFixture::TearDown();
    }

    EffectList OwnEffects() const { return GameModels::pUser->UserEffects->GetEffectsBy(1); }
};

TEST_F(OwnEffectsTest, AnEffectComesBackFromTheRoomOntoTheOwnRobotAndGoesWhenTheRoomConfirmsItsClear) {
    Ref<test::RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    const Ref<GameModeUserData> own = scene->pMainUserRobot->pGameModeData;
    // As the lobby scene does: the own record and the player's effects are one list.
    own->Effects = GameModels::pUser->UserEffects->Values;
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    {
        std::unique_lock<std::mutex> lock = store->lock();
        store->AddInventory(ANN_ACTOR_ID, SPEED_BOOTS_ID, 1, Clock::WallMs());
    }
    const auto item =
        As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(SPEED_BOOTS));
    ASSERT_TRUE(item);

    ServiceManager::pUserService->PlaceZozozaVadm(item, nullptr);
    ASSERT_TRUE(frameUntil([&] { return OwnEffects().size() == 1; })) << "the room's answer puts it on";
    EXPECT_EQ(OwnEffects().front()->pCatalog, item);
    EXPECT_FALSE(OwnEffects().front()->pSessionEffect);
    EXPECT_TRUE(bob->Expect(WireMessageKind::Extension, "upe").has_value());

    ServiceManager::pUserService->ClearPlayerEffect(SPEED_BOOTS);
    EXPECT_EQ(OwnEffects().size(), 1U) << "nothing goes before the room answers";
    ASSERT_TRUE(frameUntil([&] { return OwnEffects().empty(); }));
    EXPECT_TRUE(own->Effects->empty());
    const std::optional<WireMessage> cleared = bob->Expect(WireMessageKind::Extension, "cpe");
    ASSERT_TRUE(cleared) << "every robot in the room loses it";
    EXPECT_EQ(cleared->body.getObject("p").getInt("u"), SPEED_BOOTS);
}

}  // namespace
}  // namespace tl
