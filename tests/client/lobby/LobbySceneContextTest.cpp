// What the lobby does with an item that the player uses: a weapon or chassis goes onto the own robot and is saved,
// and a building material asks where to use it.
#include <gtest/gtest.h>

#include <string>

#include "client/app/SpinnerDialog.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUseContent.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/LobbySceneContext.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using Choices = ChoiceOverlayConfigurationUseContent;

// UseContentChoiceOf is static and looks only at the item, so the rows are bare objects and no
// lobby is entered.
TEST(LobbySceneContextChoices, EachBuildingMaterialAsksWhereToUseItByItsKind) {
    auto opaque = New<BaseBlockCatalogItemValueObject>();
    auto glass = New<BaseBlockCatalogItemValueObject>();
    // Both blocks are of one class and differ only in these flags, so the first two rows show that
    // the choice depends on a block's properties and not on its type alone.
    glass->BlockProperties = BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_TRANSPARENT |
                             BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_OCCLUSION;
    struct Row {
        Ref<BaseCatalogItemValueObject> item;
        std::string choice;
    };
    const Row rows[] = {
        {opaque, Choices::CHOICE_BLOCK},
        {glass, Choices::CHOICE_TRANSPARENT_BLOCK},
        {New<WorldLandscapeCatalogItemValueObject>(), Choices::CHOICE_LANDSCAPE},
        {New<WorldSkydomeCatalogItemValueObject>(), Choices::CHOICE_SKYDOME},
        {New<WorldItemCatalogItemValueObject>(), Choices::CHOICE_ARENA_ITEM},
        {New<WorldMusicCatalogItemValueObject>(), Choices::CHOICE_WORLD_MUSIC},
        {New<BaseCatalogItemValueObject>(), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LobbySceneContext::UseContentChoiceOf(row.item), row.choice) << row.choice;
    }
}

// The fixture gives each test a lobby that has been entered and counts as connected, with its
// start-up requests already taken from the socket. A test then calls UseGameContent on the context
// and looks at the spinner, the robot and the requests that went out.
class LobbySceneContextTest : public testing::Test {
protected:
    void SetUp() override {
        NativeDialogController::SetPresenter(mDialog);
        // The service is in place before the lobby is entered, and TearDown takes it away again.
        ServiceManager::pVehicleService = New<VehicleService>();
        scene = world.enterLobby();
        ASSERT_TRUE(scene);
        context = As<LobbySceneContext>(scene->sceneContext());
        ASSERT_TRUE(context);
        // Requests sent while the lobby was entered are thrown away here. Without this they would
        // still be waiting when the pet test expects an empty list.
        world.lobbySocket->TakeExtensions();
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        // The lobby must count as connected as soon as this message is in, without a frame in
        // between. The tests rely on that, since they expect saves to go out.
        world.lobbySocket->PushExtension("jv", time);
        ASSERT_TRUE(world.lobby->IsConnectedToServer());
    }
    // The presenter and the service are held statically and would outlive this test, so both are
    // cleared for the next one.
    void TearDown() override {
        NativeDialogController::SetPresenter(nullptr);
        ServiceManager::pVehicleService = nullptr;
    }

    /// The "si" requests that went out since the last look.
    int32_t SavesSent() {
        int32_t saves = 0;
        // Taking the envelopes empties the list. Those with another command are dropped uncounted,
        // so a test cannot look for them after this call.
        for (const WireObject& envelope : world.lobbySocket->TakeExtensions()) {
            saves += envelope.getText("c") == "si" ? 1 : 0;
        }
        return saves;
    }

    // Answers the save with an error that names "si" as the refused command, then runs one frame.
    // Tests call it after they have counted the save, so that there is a request to refuse.
    void RefuseTheSave() {
        WireObject error;
        error.putInt("cd", 3);
        error.putText("cmd", "si");
        world.lobbySocket->PushExtension("rec", error);
        world.frame();
    }

    Ref<test::SpinnerDialog> mDialog = New<test::SpinnerDialog>();
    // Members are destroyed in reverse order, so the references to the context and the scene are
    // released before the world they came from.
    test::LobbyWorld world;
    Ref<LobbyScene> scene;
    Ref<LobbySceneContext> context;
};

TEST_F(LobbySceneContextTest, AWeaponGoesOntoTheRobotInItsDefaultSkinAndTheRobotIsSaved) {
    const Ref<BaseCatalogItemValueObject> blaster =
        CatalogsModel::pVehicleWeaponCatalog->GetBaseValueObject("weapon_blaster");
    ASSERT_TRUE(blaster);
    const auto skin =
        As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetDefaultSkin(*blaster));
    ASSERT_TRUE(skin);
    // The weapon itself is handed over, not a skin: the context has to find the default skin on
    // its own, which the skin id below confirms.
    context->UseGameContent(blaster);
    const Ref<WeaponBase> weapon = scene->pMainUserRobot->GetWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->pSkinId, skin->UniqueId);
    // The spinner is up before any frame has run, so it covers the wait for the weapon as well as
    // the wait for the server.
    EXPECT_EQ(NativeDialogController::GetSpinnerText(), LobbySceneContext::SAVING_TEXT);
    world.frames(60);
    EXPECT_EQ(SavesSent(), 1) << "once the new weapon is ready";
    RefuseTheSave();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    // The popup manager is not available while a popup is up, so false here means that a message
    // is showing.
    EXPECT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the server's refusal is shown";
    EXPECT_EQ(scene->pMainUserRobot->GetWeapon(), weapon) << "the robot keeps its new weapon on screen";
}

TEST_F(LobbySceneContextTest, AChassisTakesItsDefaultSkinIntoTheRobotsRecordAndIsSaved) {
    const Ref<BaseCatalogItemValueObject> treads =
        CatalogsModel::pVehicleBodyCatalog->GetBaseValueObject("body_treads");
    ASSERT_TRUE(treads);
    const auto skin = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetDefaultSkin(*treads));
    ASSERT_TRUE(skin);
    // Here the skin is handed over instead of the chassis. The record must still get both ids: the
    // chassis id that belongs to the skin, and the skin's own.
    context->UseGameContent(skin);
    const Ref<UserVehicleValueObject>& record = scene->pMainUserRobot->pRobotVO;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ChassisCatalogId, "body_treads");
    EXPECT_EQ(record->ChassisSkinUniqueId, skin->UniqueId);
    EXPECT_EQ(scene->pMainUserRobot->pChassisCatalogItem, skin);
    EXPECT_TRUE(NativeDialogController::IsShowingSpinner());
    world.frames(60);
    // Exactly one request: the sixty frames must not send the same save again.
    EXPECT_EQ(SavesSent(), 1);
    RefuseTheSave();
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
}

TEST_F(LobbySceneContextTest, APetAccessoryWithoutAPetInTheSceneStartsNoSave) {
    context->UseGameContent(New<PetAccessoriesCatalogItemValueObject>());
    EXPECT_FALSE(NativeDialogController::IsShowingSpinner());
    // A request might go out late, so a few frames pass first. The list must then be empty
    // altogether, not merely free of "si".
    world.frames(3);
    EXPECT_TRUE(world.lobbySocket->TakeExtensions().empty()) << "no pet record goes out";
}

}  // namespace
}  // namespace tl
