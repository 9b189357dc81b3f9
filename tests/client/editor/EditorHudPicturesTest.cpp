// The editors' HUD and popups as the pack lays them out, at both screen sizes, saved to look at: the world
// editor's HUD with the item bar over a sky, the item bar's palette open over it, then the tools grid and the leave
// question above it.
#include <gtest/gtest.h>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/layout/PackFixture.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

/// The world editor's HUD as the editor builds it, so that the item bar's palette can be made over it.
class WorldEditorHud final : public DynamicSprite {
public:
    std::optional<std::string> resourceId() const override { return std::string("arena_creator_hud_json_sprite"); }
};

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
    // The palette of a three-coloured entry, over the bar as it opens over an entry.
    auto layout = New<WorldEditorHud>();
    root->pIngameUILayer->addChild(layout);
    mShown.push_back(layout);
    auto palette = New<GenericPickerSmall>(Ref<DynamicSprite>(layout));
    ASSERT_TRUE(palette->container()) << "the HUD holds the item bar's palette";
    palette->SetType(GenericPickerSmall::TYPE_COLOR);
    const Value colours = Value::MakeList({Value(0xE8413C), Value(0x3C8CE8), Value(0xF5D033)});
    palette->SetValues(colours, colours, Callback<void(const Value&)>([](const Value&) {}));
    palette->Show();
    palette->PlaceRelatedTo(bar);
    save("palette");
    palette->Dispose();
    layout->setVisible(false);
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
