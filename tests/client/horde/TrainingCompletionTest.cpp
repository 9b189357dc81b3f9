// The battle training's first completion: its step is done, and the menu that the lobby reopens becomes the
// battle-training menu with the horde open, without touching whatever menu was remembered before.
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialBehavior.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {
namespace {

// Completes the battle training through the static CompleteTutorial and watches three pieces of
// shared state: the user's tutorial progress, a tutorial catalog loaded with one item, and the
// menu remembered in pLast. SetUp must build the models before it can clean the progress and load
// the catalog. A test then puts a menu into pLast, completes the training and reads pLast back
// through remembered(). TearDown resets all three, since they are static and would otherwise reach
// the next test.
class TrainingCompletionTest : public testing::Test {
protected:
    void SetUp() override {
        GameModels::Create();
        GameModels::pUser->Tutorial->Clean();
        CatalogsModel::pTutorialCatalog->MarkToRefresh();
        CatalogsModel::pTutorialCatalog->LoadFromObject(
            ParseJson(R"({"tutorial_battle_training": {"Id": "tutorial_battle_training", "UniqueId": 40,
                          "Active": true, "Platform": "Both", "Scenes": ["BattleTutorialScene"]}})")
                .value(),
            std::nullopt);
        // A step already done would turn CompleteTutorial into a no-op, as the end of the second
        // test shows, and the tests would then fail for the wrong reason.
        ASSERT_FALSE(TutorialManager::GetInstance()->IsStepCompleted(BattleTutorialBehavior::TRAINING_STEP));
    }
    void TearDown() override {
        GameModels::pUser->Tutorial->Clean();
        UserSessionHelper::pChoiceSessionHelper->pLast = nullptr;
        CatalogsModel::pTutorialCatalog->MarkToRefresh();
        CatalogsModel::pTutorialCatalog->LoadFromObject(ParseJson("{}").value(), std::nullopt);
    }

    // This hands out the static reference itself, so what it shows changes with the next
    // completion; a test that needs the menu later takes its own Ref.
    static const Ref<ChoiceOverlayConfiguration>& remembered() {
        return UserSessionHelper::pChoiceSessionHelper->pLast;
    }
};

TEST_F(TrainingCompletionTest, TheRememberedTrainingMenuIsMadeAgainWithTheHordeOpenAndItsPlaceKept) {
    // A real parent and layer 1 differ from the null and 0 of the other test, so the checks below
    // can tell that the place was carried over.
    const auto parent = New<ChoiceOverlayConfigurationLobby>(nullptr, nullptr, 0);
    const auto menu = New<ChoiceOverlayConfigurationBattleTutorial>(nullptr, parent, 1);
    UserSessionHelper::pChoiceSessionHelper->pLast = menu;

    BattleTutorialBehavior::CompleteTutorial();
    EXPECT_TRUE(TutorialManager::GetInstance()->IsStepCompleted(BattleTutorialBehavior::TRAINING_STEP));
    const auto reopened = As<ChoiceOverlayConfigurationBattleTutorial>(remembered());
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->pExtraData) << "the horde opens";
    EXPECT_EQ(reopened->pChoiceOverlayParent, parent);
    EXPECT_EQ(reopened->pLayer, 1);
    // The local Ref keeps the first menu alive after pLast has moved on. This check fails if the
    // completion marks that object instead of making a new one.
    EXPECT_FALSE(menu->pExtraData) << "the menu given stays as it was";
}

TEST_F(TrainingCompletionTest, AnotherRememberedMenuGivesWayUntouchedAndWithoutOneATrainingMenuIsRemembered) {
    const auto shop = New<ChoiceOverlayConfigurationShop>(nullptr, nullptr, 0);
    UserSessionHelper::pChoiceSessionHelper->pLast = shop;
    BattleTutorialBehavior::CompleteTutorial();
    const auto replaced = As<ChoiceOverlayConfigurationBattleTutorial>(remembered());
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->pExtraData);
    EXPECT_FALSE(replaced->pChoiceOverlayParent);
    EXPECT_FALSE(shop->pExtraData) << "the shop's own data are not overwritten";

    // A second completion, once the step is done, changes nothing.
    UserSessionHelper::pChoiceSessionHelper->pLast = nullptr;
    BattleTutorialBehavior::CompleteTutorial();
    // With pLast emptied first, a menu made by the second completion could not go unnoticed.
    EXPECT_FALSE(remembered());
}

}  // namespace
}  // namespace tl
