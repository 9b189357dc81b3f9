// The tutorial catalogue: the steps the edition loads, their chains, the steps of a scene and their conditions.
#include <gtest/gtest.h>

#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/utils/actions/GameAction.h"

namespace tl::test {
namespace {

// Builds one row of a step. The pairs in more are set last and replace common keys, which is how
// the inactive step gets its Active of false. The second scene name is unknown on purpose, to show
// that loading drops it.
Value Step(const std::string& id, int32_t uniqueId, const std::string& platform, int32_t wait,
           std::initializer_list<std::pair<std::string, Value>> more = {}) {
    Value step = Value::MakeMap({{"Id", id},
                                 {"UniqueId", uniqueId},
                                 {"Active", true},
                                 {"Platform", platform},
                                 {"WaitTime", wait},
                                 {"Scenes", Value::MakeList({Value("LobbyScene"), Value("NoSuchScene")})}});
    for (const auto& [key, value] : more) {
        step.set(key, value);
    }
    return step;
}

// The rows cover each reason for a step to be left out: another platform, a platform in the wrong
// case, a predecessor in the chain, Manual, and Active of false. The wait times 10, 20 and 30
// differ from the order of the rows.
Value Steps() {
    return Value::MakeMap({
        {"late", Step("late", 1, "Both", 30, {{"Sender", "Harvald"}, {"PointerAngle", 90}})},
        {"early", Step("early", 2, "Both", 10, {{"Next", "chained"}})},
        {"chained", Step("chained", 3, "Both", 0)},
        {"desktop", Step("desktop", 4, "Desktop", 0)},
        {"lower_case", Step("lower_case", 5, "both", 0)},
        {"mobile", Step("mobile", 6, "Mobile", 0, {{"Next", "after_mobile"}})},
        {"after_mobile", Step("after_mobile", 7, "Both", 20)},
        {"manual", Step("manual", 8, "Both", 0, {{"Manual", true}, {"CompletionActionId", "ADD_BLOCK"}})},
        {"inactive", Step("inactive", 9, "Both", 0, {{"Active", false}, {"CompletionActionId", "ADD_BLOCK"}})},
    });
}

// Gives the ids in the order of the catalogue's answer, so a comparison checks the order as well
// as the choice.
std::vector<std::string> LobbySteps() {
    TutorialCatalogItemCollection::StepList steps;
    CatalogsModel::pTutorialCatalog->GetStepsFor(SceneManager::SCENE_ID_LOBBY, steps);
    std::vector<std::string> ids;
    for (const auto& step : steps) {
        ids.push_back(step->Id);
    }
    return ids;
}

class TutorialCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The edition has to be settled before the catalogue is loaded, because steps of other
        // platforms are dropped while loading. TearDown calls this again to undo a forced
        // platform.
        OSConfig::Initialize();
        // The steps of a scene depend on what the player has completed, so a user must exist
        // before they are asked for.
        GameModels::pUser = New<UserModel>();
        CatalogsModel::pTutorialCatalog->MarkToRefresh();
        CatalogsModel::pTutorialCatalog->LoadFromObject(Steps(), std::nullopt);
    }
    void TearDown() override {
        GameModels::pUser = nullptr;
        OSConfig::Initialize();
    }
};

TEST_F(TutorialCatalogueTest, TheInstalledEditionListsTheScenesChainStartsByWaitTime) {
    EXPECT_FALSE(CatalogsModel::pTutorialCatalog->GetValueObject("desktop")) << "the browser's steps";
    EXPECT_FALSE(CatalogsModel::pTutorialCatalog->GetValueObject("lower_case"));
    EXPECT_FALSE(CatalogsModel::pTutorialCatalog->GetValueObject("mobile"));
    // early waits 10, after_mobile 20 and late 30. The step chained is reached only through early,
    // and after_mobile stands on its own because mobile is not part of this edition.
    EXPECT_EQ(LobbySteps(), (std::vector<std::string>{"early", "after_mobile", "late"}))
        << "a step whose predecessor is not loaded starts a chain; a chained, manual or inactive step is not listed";
    const auto late = CatalogsModel::pTutorialCatalog->GetValueObject("late");
    EXPECT_EQ(late->Thumbnail, "big_asset.tutorial_thumb_vald");
    // The catalogue gives degrees and the step keeps radians: 90 becomes half of pi.
    EXPECT_NEAR(late->PointerAngle, 1.5707963, 1e-6);
    EXPECT_EQ(late->Scenes, (std::vector<int32_t>{SceneManager::SCENE_ID_LOBBY})) << "unknown scenes are dropped";
    EXPECT_EQ(CatalogsModel::pTutorialCatalog->GetValueObject("chained")->Prev, "early");

    // Completed steps are recorded by unique id, and 2 is early. Its follower chained does not
    // move up into the list; it still has a predecessor.
    GameModels::pUser->Tutorial->AddTutorialStep(2);
    EXPECT_EQ(LobbySteps(), (std::vector<std::string>{"after_mobile", "late"})) << "a completed step is listed no more";
}

TEST_F(TutorialCatalogueTest, EachStepHasItsOwnPlacementAndStepsOfAKindShareOnePointer) {
    Value steps = Value::MakeMap({
        {"tap_centre", Step("tap_centre", 11, "Both", 0, {{"PointerBehavior", "tap"}, {"PointerPlacement", "center"}})},
        {"tap_again", Step("tap_again", 12, "Both", 0, {{"PointerBehavior", "tap"}, {"PointerPlacement", "center"}})},
        {"pinch_odd", Step("pinch_odd", 13, "Both", 0, {{"PointerBehavior", "pinch"}, {"PointerPlacement", "odd"}})},
        {"unknown", Step("unknown", 14, "Both", 0, {{"PointerBehavior", "wave"}, {"PointerPlacement", ""}})},
    });
    CatalogsModel::pTutorialCatalog->MarkToRefresh();
    CatalogsModel::pTutorialCatalog->LoadFromObject(steps, std::nullopt);
    const auto step = [](const char* id) {
        return CatalogsModel::pTutorialCatalog->GetValueObject(id);
    };

    // Checked first, because two missing pointers would also be equal in the next line.
    ASSERT_TRUE(step("tap_centre")->PointerDisplayer);
    EXPECT_EQ(step("tap_centre")->PointerDisplayer, step("tap_again")->PointerDisplayer);
    EXPECT_NE(step("pinch_odd")->PointerDisplayer, step("tap_centre")->PointerDisplayer);
    EXPECT_FALSE(step("unknown")->PointerDisplayer) << "a kind that names no pointer";

    EXPECT_TRUE(As<TutorialPointerPlacementCenter>(step("tap_centre")->PointerPlacement));
    // A placement belongs to one step, while the pointer is shared by kind. State that differs
    // between steps can be kept in the placement, but not in the pointer.
    EXPECT_NE(step("tap_centre")->PointerPlacement, step("tap_again")->PointerPlacement) << "one placement a step";
    EXPECT_TRUE(As<TutorialPointerPlacementFollow>(step("pinch_odd")->PointerPlacement)) << "any other text follows";
    EXPECT_EQ(step("pinch_odd")->PointerPlacementRaw, "odd");
    EXPECT_FALSE(step("unknown")->PointerPlacement) << "an empty text places nothing";
}

TEST_F(TutorialCatalogueTest, TheMobileEditionLoadsItsOwnSteps) {
    // SetUp has loaded the steps for the installed edition already. The platform is forced first
    // and the rows are loaded a second time, so that they are filtered anew.
    OSConfig::ForceAndroid();
    CatalogsModel::pTutorialCatalog->MarkToRefresh();
    CatalogsModel::pTutorialCatalog->LoadFromObject(Steps(), std::nullopt);
    EXPECT_TRUE(CatalogsModel::pTutorialCatalog->GetValueObject("mobile"));
    EXPECT_FALSE(CatalogsModel::pTutorialCatalog->GetValueObject("desktop"));
    // With mobile loaded, its Next finds after_mobile, and that step no longer starts a chain.
    EXPECT_EQ(CatalogsModel::pTutorialCatalog->GetValueObject("after_mobile")->Prev, "mobile");
}

TEST_F(TutorialCatalogueTest, AReloadInPlaceKeepsTheChains) {
    Value changed = Steps();
    // The wait of late falls from 30 to 5, which moves it from the last place to the first. Only
    // this value changes, so the link from early to chained has to survive the reload.
    changed.mutableMap()["late"].set("WaitTime", Value(5));
    CatalogsModel::pTutorialCatalog->ReloadFromObject(changed, std::nullopt);
    EXPECT_EQ(CatalogsModel::pTutorialCatalog->GetValueObject("chained")->Prev, "early");
    EXPECT_EQ(LobbySteps(), (std::vector<std::string>{"late", "early", "after_mobile"}))
        << "and orders the scene by the new waits";
}

TEST_F(TutorialCatalogueTest, ACompletionActionFindsEveryStepItCompletes) {
    TutorialCatalogItemCollection::StepList steps;
    CatalogsModel::pTutorialCatalog->GetStepsByCompletionAction(GameAction::ADD_BLOCK, steps);
    EXPECT_EQ(steps.size(), 2u) << "manual and inactive steps too";
    GameModels::pUser->Tutorial->AddTutorialStep(8);
    // The same list is passed again and holds one step afterwards, not three: the call replaces
    // the content instead of adding to it. Step 8 is completed now, which leaves step 9.
    CatalogsModel::pTutorialCatalog->GetStepsByCompletionAction(GameAction::ADD_BLOCK, steps);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(TutorialCatalogueTest, ConditionTextsAndTheirTests) {
    // The text is split at semicolons and empty pieces are dropped, so the two at the end add
    // nothing. Within a piece only the first colon separates, which leaves "Shop:Weapons" whole as
    // the parameter.
    const Ref<TutorialConditions> conditions =
        TutorialConditions::CreateFromObject(std::string("no_popups;popup:Shop:Weapons;user_level:high;;"));
    ASSERT_EQ(conditions->conditions().size(), 3u);
    EXPECT_EQ(As<TutorialConditionPopup>(conditions->conditions()[1])->parameter(), "Shop:Weapons");
    EXPECT_TRUE(TutorialConditions::CreateFromObject(std::string("user_level:high"))->Validate())
        << "a level that is no number asks for level 0";
    // The level is a minimum: a player at 4 meets 4 and fails 5.
    GameModels::pUser->Progression->Level = 4;
    EXPECT_TRUE(TutorialConditions::CreateFromObject(std::string("user_level:4"))->Validate());
    EXPECT_FALSE(TutorialConditions::CreateFromObject(std::string("user_level:5"))->Validate());
    // An unknown key does not hold a step back, and neither does a step without any conditions.
    EXPECT_TRUE(TutorialConditions::CreateFromObject(std::string("no_such_key"))->Validate());
    EXPECT_TRUE(TutorialConditions::CreateFromObject(std::nullopt)->ValidateAndReport(nullptr));
}

}  // namespace
}  // namespace tl::test
