#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/layout/LayoutFixture.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl::test {

/// The message and question layouts with the components the popups look for: a panel of 400 x 240 with a title
/// bar, a mark, the texts and the buttons.
inline constexpr const char* TEST_TEXT_POPUP_LAYOUT = R"({"name": "popup", "children": [
    {"type": "quad", "name": "content_background", "width": 400, "height": 240},
    {"type": "quad", "name": "background_top_part", "width": 400, "height": 50},
    {"type": "quad", "name": "exclamation_mark_background", "x": 10, "y": 5, "width": 40, "height": 40},
    {"type": "quad", "name": "exclamation_mark", "x": 25, "y": 10, "width": 10, "height": 30},
    {"type": "textfield", "name": "title_text", "x": 60, "y": 10, "width": 320, "height": 30},
    {"type": "textfield", "name": "message_text", "x": 20, "y": 70, "width": 360, "height": 80},
    {"type": "textfield", "name": "html_message_text", "x": 20, "y": 70, "width": 360, "height": 80},
    {"type": "button", "name": "ok_button", "x": 140, "y": 170, "width": 120, "height": 50},
    {"type": "button", "name": "confirm_button", "x": 30, "y": 170, "width": 150, "height": 50},
    {"type": "button", "name": "cancel_button", "x": 220, "y": 170, "width": 150, "height": 50}]})";

/// The real 2D root with the popup manager, the popups' layouts registered, and frames that also advance the
/// shared tweens, as the main update does.
class PopupsFixture : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        const Value layout = ParseJson(TEST_TEXT_POPUP_LAYOUT).value();
        for (const char* id : {"jsonsprite.simple_text_popup_json_sprite", "jsonsprite.simple_yes_no_popup_json_sprite",
                               "jsonsprite.simple_yes_no_with_icon_popup_json_sprite"}) {
            addDocument(id, layout);
        }
        popups = PopupManager::GetInstance();
        popups->Init();
    }
    void step() {
        frame();
        TweenManager::GetInstance()->Update(sClock, FRAME_MS);
    }
    /// Frames enough for any entry or exit to finish and be announced.
    void settle(int32_t count = 40) {
        for (int32_t index = 0; index < count; ++index) {
            step();
        }
    }
    /// A tap through the stage's touch events on the middle of a component of the current popup.
    void tapOn(const std::string& name) {
        Ref<BasePopup> popup = popups->GetCurrent();
        ASSERT_TRUE(popup);
        Ref<DisplayObject> component = popup->GetComponentByName<DisplayObject>(name);
        ASSERT_TRUE(component) << name;
        const Rectangle bounds = component->getBounds(component->stage());
        tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void tapAt(double x, double y) {
        touch(StageEventType::TOUCH_BEGIN, x, y);
        step();
        touch(StageEventType::TOUCH_END, x, y);
        step();
    }

    Ref<PopupManager> popups;
};

}  // namespace tl::test
