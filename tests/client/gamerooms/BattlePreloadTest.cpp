/*
 * Checks that the battle scene's preload list names the views it needs and every resource the
 * mobile battle joystick declares. Only the list of ids is examined; no asset is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/config/OSConfig.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"

namespace tl {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST(BattlePreloadTest, TheBattleLoadsItsViewsAndTheMobileJoysticksOnEveryDevice) {
    // A fatal assertion: on a mobile configuration the joystick check below would no longer show
    // that the desktop loads those views too.
    ASSERT_FALSE(OSConfig::IsMobile()) << "the tests describe the desktop edition";
    const std::vector<std::string> preload = BattleScene::PreloadList();
    const char* const named[] = {
        "battle_user_tooltip_json_sprite",        "battle_hud_json_sprite",   "kill_cam_hud_json_sprite",
        "battle_hud_passive_skill_item_renderer", "level_effect_rings",       "battle_finished_scoreboard_json_sprite",
        "post_battle_screen_json_sprite",         "big_asset.nemesis_icon_02"};
    for (const char* id : named) {
        EXPECT_TRUE(Holds(preload, id)) << id;
    }
    // The mobile joystick's views are among them on the desktop too.
    for (const std::string& id : InputSchemeViewBattleJoystickMobile::RESOURCES_DEPENDENCIES()) {
        // The ids come from the joystick's own list, so a dependency added there is demanded here
        // without touching this test.
        EXPECT_TRUE(Holds(preload, id)) << id;
    }
}

}  // namespace
}  // namespace tl
