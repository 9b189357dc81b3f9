// The tools grid from the compiled pack: its three lists hold the catalogue's tools by tag, a tap on an unlocked
// tool hands it to the callback once and closes the grid, and a picture of it is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/editor/EditorToolsPopup.h"
#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"
#include "client/layout/PackFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

/// The most tools of a kind (by tag) that one editor shows: those for every editor and those for only some.
int32_t MostToolsOfAKindInOneEditor(const Value& catalogue, const std::string& tag) {
    // Tools are grouped by the whole text of their AvailableEditors, so two different texts count
    // as two kinds of editor. A tool without that field counts as "ALL", and one without Tags
    // matches no tag but the empty one.
    std::map<std::string, int32_t> byEditors;
    for (const auto& [id, tool] : catalogue.asMap()) {
        if (tool["Tags"].asText("") == tag) {
            ++byEditors[tool["AvailableEditors"].asText("ALL")];
        }
    }
    int32_t most = 0;
    for (const auto& [editors, count] : byEditors) {
        if (editors != "ALL") {
            most = std::max(most, count);
        }
    }
    // With five tools for "ALL", two for one editor and three for another, the answer is 5 + 3 =
    // 8: the editor-only groups are never shown together, so just the largest is added. Without
    // any "ALL" tool the lookup inserts a 0.
    return byEditors["ALL"] + most;
}

class EditorToolsGridTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before anything builds on the fixture.
        if (HasFatalFailure()) {
            return;
        }
        // The path is relative: the test has to run from the directory that holds content.
        std::ifstream in("content/catalogues/gameEditorTools.json");
        std::stringstream text;
        text << in.rdbuf();
        mCatalogue = ParseJson(text.str()).value();
        // The catalogue is filled before the popup opens, while the parsed JSON stays in the
        // fixture so that the expected row size is counted apart from the catalogue's own
        // filtering.
        CatalogsModel::pGameEditorToolsCatalog->LoadFromObject(mCatalogue, std::nullopt);
        GameModels::Create();
        PopupManager::GetInstance()->Init();
    }
    void TearDown() override {
        // The popup manager and the user model are reached through statics that outlive the test,
        // so they are cleared before the base fixture goes down.
        PopupManager::GetInstance()->RemoveAll();
        GameModels::pUser = nullptr;
        PackFixture::TearDown();
    }
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
        return stepUntil(
            [&] {
                // Tweens advance before the condition is asked, so it sees the state that this
                // step's animation has reached.
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }

    Value mCatalogue;
};

TEST_P(EditorToolsGridTest, TheGridShowsTheToolsByTagAndATapHandsTheToolOverOnceAndCloses) {
    int32_t calls = 0;
    Ref<Object> chosen;
    EditorToolsPopup::OpenWith([&](const Ref<Object>& tool) {
        ++calls;
        chosen = tool;
    });
    ASSERT_TRUE(runUntil([] {
        const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
    }));
    // The condition never holds, so this uses up its limit of 30 and the result is ignored on
    // purpose.
    runUntil([] { return false; }, 30);
    const auto grid = As<EditorToolsPopup>(PopupManager::GetInstance()->GetCurrent());
    ASSERT_TRUE(grid);
    const Ref<ItemList> easy = grid->GetComponentByName<ItemList>(EditorToolsPopup::LIST_EASY);
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->data().size(), CatalogsModel::pGameEditorToolsCatalog->GetToolsByTagAndScene("easy").size());
    // Without this, two empty lists would pass the size comparison above.
    EXPECT_FALSE(easy->data().empty());
    EXPECT_EQ(grid->GetToolItemRenderer("no_such_tool"), nullptr);
    // A row holds every tool of its kind that the busiest editor shows: none is left past the right edge.
    for (const auto& [name, tag] :
         {std::pair{EditorToolsPopup::LIST_EASY, "easy"}, std::pair{EditorToolsPopup::LIST_MEDIUM, "medium"},
          std::pair{EditorToolsPopup::LIST_VIP, "vip"}}) {
        const Ref<ItemList> list = grid->GetComponentByName<ItemList>(name);
        ASSERT_TRUE(list) << name;
        EXPECT_GE(list->itemsPerRow(), MostToolsOfAKindInOneEditor(mCatalogue, tag)) << tag;
    }
    // The picture is optional: when none can be drawn, the checks go on without it.
    if (Ref<Bitmap> picture = context->drawToBitmap()) {
        SaveScreen("editor-tools-grid-" + PackScreenText(GetParam()), *picture);
    }

    const Ref<EditorToolsPopupItemRenderer> remove = grid->GetToolItemRenderer("tool_remove");
    ASSERT_TRUE(remove);
    remove->OnItemTap();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(As<EditorToolCatalogItemValueObject>(chosen)->UniqueId, 1);
    // The outcome is checked on the next line instead of through the return value. The count is
    // then compared again, since closing must not call the callback a second time.
    runUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, 60);
    EXPECT_FALSE(PopupManager::GetInstance()->GetCurrent());
    EXPECT_EQ(calls, 1);
}

// One 4:3 and one 16:9 screen; the size is part of the test's name and of the picture's, so the
// runs stay apart.
INSTANTIATE_TEST_SUITE_P(Screens, EditorToolsGridTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         [](const testing::TestParamInfo<PackScreen>& info) { return PackScreenText(info.param); });

}  // namespace
}  // namespace tl::test
