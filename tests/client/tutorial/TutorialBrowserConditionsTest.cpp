// The guided tutorial's conditions on the content browser: an open browser, by its owner id, and the tab it is on.
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/popups/PopupsFixture.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl::test {
namespace {

constexpr const char* BROWSER_LAYOUT = "jsonsprite.tutorial_test_browser_json_sprite";

bool Holds(const std::string& conditions) {
    return TutorialConditions::CreateFromObject(conditions)->Validate();
}

class TutorialBrowserConditionsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument(BROWSER_LAYOUT, ParseJson(R"({"name": "popup", "children": []})").value());
    }
    void TearDown() override {
        popups->RemoveAll();
        settle();
        PopupsFixture::TearDown();
    }

    /// Opens the browser of an owner id and waits for it to come in.
    Ref<BrowserBasePopup> open(const std::string& ownerId) {
        auto configuration = New<BrowserConfiguration>();
        configuration->pResourceId = BROWSER_LAYOUT;
        configuration->pCategoryOwnerId = ownerId;
        BrowserBasePopup::OpenWith(configuration);
        settle();
        return As<BrowserBasePopup>(popups->GetCurrent());
    }
};

TEST_F(TutorialBrowserConditionsTest, TheBrowserConditionsReadTheOpenBrowserAndItsTab) {
    for (const char* conditions : {"browser", "browser:creations", "not_specific_browser_tab:worlds"}) {
        EXPECT_FALSE(Holds(conditions)) << conditions << ", no browser open";
    }
    const Ref<BrowserBasePopup> browser = open("creations");
    ASSERT_TRUE(browser);
    auto worlds = New<CategoryCatalogItemValueObject>();
    worlds->Id = "worlds";
    struct Case {
        const char* conditions;
        bool onNoTab;
        bool onWorlds;
    };
    const Case cases[] = {
        {"browser", true, true},
        {"browser:creations", true, true},
        {"browser:shop", false, false},
        {"not_specific_browser_tab:worlds", true, false},
        {"not_specific_browser_tab:robots", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Holds(c.conditions), c.onNoTab) << c.conditions << ", no tab chosen";
    }
    browser->pLastCategory = worlds;
    for (const Case& c : cases) {
        EXPECT_EQ(Holds(c.conditions), c.onWorlds) << c.conditions << ", on the worlds tab";
    }
}

// A hint that waits on a menu or a browser, as the step after a shop button's does, shows once it opens: the
// conditions tell of popups coming and going, and the tab condition of the browser's change of tab.
TEST_F(TutorialBrowserConditionsTest, TheOverlayAndBrowserConditionsReportWhatTheyWatch) {
    for (const char* key :
         {"choice_overlay:choice_world_shop", "browser:creations", "not_specific_browser_tab:worlds"}) {
        SCOPED_TRACE(key);
        const Ref<TutorialConditions> conditions = TutorialConditions::CreateFromObject(std::string(key));
        int32_t reports = 0;
        EXPECT_FALSE(conditions->ValidateAndReport(Callback<void()>([&reports] { ++reports; })));
        open("creations");
        EXPECT_GT(reports, 0) << "a popup came in";
        reports = 0;
        GameAction::BROWSER_TAB_CHANGED->Dispatch();
        EXPECT_EQ(reports, std::string(key).starts_with("not_specific") ? 1 : 0) << "a change of tab";
        conditions->StopReport();
        reports = 0;
        popups->RemoveAll();
        settle();
        GameAction::BROWSER_TAB_CHANGED->Dispatch();
        EXPECT_EQ(reports, 0) << "stopped";
    }
}

}  // namespace
}  // namespace tl::test
