// The guided tutorial's pointer finds its targets on the editors' screens: the HUD's buttons and controls, any
// other component of the HUD by its name, and nothing where no editor runs.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {
namespace {

// Gives each caller a distinct button, so that comparing a found target with it proves which one
// was returned, not merely that there was one.
Ref<BaseButton> AButton() {
    return New<BaseButton>(New<Sprite>(), New<Sprite>(), false);
}

// Rests on the fixture's scene: a test hangs a HUD on it and then asks for targets by id.
class TutorialTargetsTest : public EditorSceneFixture {
protected:
    Ref<ArenaCreatorHUD> AHud() const { return New<ArenaCreatorHUD>(Ref<GameScene>(scene)); }

    // A fresh displayer is made for each lookup, so a result comes from what the scene holds at
    // that moment and not from an earlier call.
    Ref<DisplayObject> Target(const std::string& id) const { return TutorialDisplayer().GetTarget(id); }
};

TEST_F(TutorialTargetsTest, TheEditorsHudButtonsAreFoundByTheirTargetIds) {
    const Ref<ArenaCreatorHUD> hud = AHud();
    scene->pHud = hud;
    struct Row {
        const char* id;
        // A pointer to member lets one loop read and write a different HUD field for each id.
        Ref<BaseButton> BaseEditorHUD::*button;
    };
    const Row rows[] = {{"editor.hud.selected_tool_button", &BaseEditorHUD::pSelectedToolButton},
                        {"editor.hud.brush_button", &BaseEditorHUD::pBrushButton},
                        {"editor.hud.undo_button", &BaseEditorHUD::pUndoButton}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The HUD is already in place here, so an empty result means that an unset button yields
        // no target.
        EXPECT_FALSE(Target(row.id)) << "no button yet";
        (*hud).*row.button = AButton();
        EXPECT_EQ(Target(row.id), (*hud).*row.button);
    }
    // This id and its field differ in name: more_options leads to pOptionsButton.
    hud->pOptionsButton = AButton();
    EXPECT_EQ(Target("editor.hud.more_options"), hud->pOptionsButton);
    scene->pHud = nullptr;
}

TEST_F(TutorialTargetsTest, AnUnknownHeadNamesAComponentOfTheHudAndNothingOutsideAnEditor) {
    const Ref<ArenaCreatorHUD> hud = AHud();
    scene->pHud = hud;
    EXPECT_FALSE(Target("editor_save_button")) << "a HUD without its layout has no components";
    EXPECT_FALSE(Target("editor.hud.joystick"));
    EXPECT_FALSE(Target("editor.hud.orb"));
    EXPECT_FALSE(Target("item_selector.current")) << "the scene has no item bar";
    EXPECT_FALSE(Target("tool_in_popup:tool_add")) << "no tools popup is open";
    EXPECT_FALSE(Target("unselect_color_picker_tab"));
    EXPECT_FALSE(Target("content_browser_tab:KT_BROWSER_ALL"));
    scene->pHud = nullptr;
    // Even an id the lookup knows must come back empty when the scene has no HUD to search.
    EXPECT_FALSE(Target("editor.hud.undo_button"));
}

}  // namespace
}  // namespace tl::test
