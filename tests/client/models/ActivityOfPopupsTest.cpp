// The activity that the player's current popup stands for: the browsers by their row of the browsing table.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/popups/PopupsFixture.h"

namespace tl::test {
namespace {

constexpr const char* BROWSER_LAYOUT = "jsonsprite.activity_test_browser_json_sprite";

// Ties a fresh activity model to the popup fixture. The model follows popup changes once
// initialized, and the counter beside it proves that a popup really entered before a test reads
// the activity.
class ActivityOfPopupsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument(BROWSER_LAYOUT, ParseJson(R"({"name": "popup", "children": []})").value());
        activity->Initialize();
        popups->pPopupEntered->add(mCountEntered);
    }
    // Popups go first, while the model and the counter still listen; both are detached before the
    // base fixture is torn down.
    void TearDown() override {
        popups->RemoveAll();
        settle();
        activity->Clean();
        popups->pPopupEntered->remove(mCountEntered);
        PopupsFixture::TearDown();
    }
    // Every browser gets the same layout, so only the owner id can make the activity differ. An
    // assertion that fails in here leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void open(const std::string& ownerId) {
        auto configuration = New<BrowserConfiguration>();
        configuration->pResourceId = BROWSER_LAYOUT;
        configuration->pCategoryOwnerId = ownerId;
        const int32_t enteredBefore = mEntered;
        BrowserBasePopup::OpenWith(configuration, BrowserBasePopup::NO_INITIAL_CATEGORY,
                                   ClassOf<BasePopupTransition>::Of<NonePopupTransition>());
        settle();
        ASSERT_GT(mEntered, enteredBefore) << ownerId;
    }

    Ref<UserActivityModel> activity = New<UserActivityModel>();
    int32_t mEntered = 0;
    // Kept as a member so that TearDown can remove the same callback that SetUp added.
    Callback<void()> mCountEntered = Callback<void()>([this] { ++mEntered; });
};

TEST_F(ActivityOfPopupsTest, ABrowserShowsItsBrowsingCodeAndOneWithoutARowShowsNone) {
    ASSERT_NO_FATAL_FAILURE(open("browser_worlds"));
    ASSERT_TRUE(As<BrowserBasePopup>(popups->GetCurrent()));
    EXPECT_EQ(activity->currentActivity(), 101);
    popups->RemoveAll();
    settle();
    EXPECT_EQ(activity->currentActivity(), UserActivityModel::ACTIVITY_NONE);

    // The activity is already none at this point, so another one is set first; otherwise the last
    // check would pass even if opening the browser changed nothing.
    activity->ChangeCurrentActivity(UserActivityModel::ACTIVITY_WHEEL);
    ASSERT_NO_FATAL_FAILURE(open("creations"));
    ASSERT_TRUE(As<BrowserBasePopup>(popups->GetCurrent()));
    EXPECT_EQ(activity->currentActivity(), UserActivityModel::ACTIVITY_NONE);
}

}  // namespace
}  // namespace tl::test
