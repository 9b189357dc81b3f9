// The editors' HUD and popups as the pack lays them out, at both screen sizes, saved to look at: the world
// editor's HUD with the item bar over a sky, then the tools grid and the leave question above it.
#include <gtest/gtest.h>

#include "client/commonui/PlovetteRoot.h"
#include "client/layout/PackFixture.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

class EditorHudPicturesTest : public PackFixture {
protected:
    /// Builds a layout of the pack under the in-game layer at a place, its textures loaded first.
    Ref<PlovetteJSONSprite> show(const std::string& id, double x = 0, double y = 0) {
        preload({id});
        const Value document = ResourceManager::GetInstance()->GetResource(id)->content();
        std::set<std::string> textures;
        collectNames(document, id, textures);
        preload(textures);
        auto reader = New<PlovetteJSONSprite>();
        root->pIngameUILayer->addChild(reader);
        reader->Generate(document);
        reader->setX(x);
        reader->setY(y);
        mShown.push_back(reader);
        return reader;
    }

    void save(const std::string& what) {
        stepUntil([] { return false; }, 30);
        const Ref<Bitmap> picture = context->drawToBitmap();
        ASSERT_TRUE(picture);
        SaveScreen("editor-" + what + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height),
                   *picture);
    }

    void TearDown() override {
        for (const Ref<PlovetteJSONSprite>& reader : mShown) {
            reader->Dispose();
        }
        mShown.clear();
        PackFixture::TearDown();
    }

    std::vector<Ref<PlovetteJSONSprite>> mShown;
};

TEST_P(EditorHudPicturesTest, TheWorldEditorsHudItemBarToolsGridLeaveQuestionToolDescriptionAndPictureIdeas) {
    show("arena_creator_hud_json_sprite");
    const double stageWidth = GetParam().width;
    const double stageHeight = GetParam().height;
    Ref<PlovetteJSONSprite> bar = show("editor_base_item_selector_json_sprite");
    bar->setX((stageWidth - bar->width()) / 2);
    bar->setY(stageHeight - bar->height() - 8);
    save("hud");
    Ref<PlovetteJSONSprite> tools = show("editor_tools_popup_json_sprite");
    tools->setX((stageWidth - tools->width()) / 2);
    tools->setY((stageHeight - tools->height()) / 2);
    save("tools");
    tools->setVisible(false);
    Ref<PlovetteJSONSprite> question = show("editor_base_quit_confirmation_popup_json_sprite");
    question->setX((stageWidth - question->width()) / 2);
    question->setY((stageHeight - question->height()) / 2);
    save("quit");
    question->setVisible(false);
    for (const char* popup :
         {"editor_base_tool_description_popup_json_sprite", "editor_snapshot_suggestion_popup_json_sprite"}) {
        Ref<PlovetteJSONSprite> shown = show(popup);
        shown->setX((stageWidth - shown->width()) / 2);
        shown->setY((stageHeight - shown->height()) / 2);
        save(std::string(popup).substr(0, std::string(popup).find("_popup")));
        shown->setVisible(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorHudPicturesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         [](const testing::TestParamInfo<PackScreen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tl::test
