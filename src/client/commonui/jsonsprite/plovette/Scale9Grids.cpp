/*
 * Maps a texture id or button style to the stretching centre of its nine-slice grid, in screen
 * pixels. A static table holds the grids in reference pixels, and a static map holds the scaled
 * results. A request goes to the map first; on a miss the name's whole group is scaled and stored
 * at once, and a name that belongs to no group gets a small fallback stored under it. Rectangles
 * are handed out as shared pointers to mutable objects, so a change made through one pointer shows
 * for every holder of that grid.
 */
#include "client/commonui/jsonsprite/plovette/Scale9Grids.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "client/app/state/ApplicationStateHandler.h"

namespace tl {

namespace {

// One group of art that shares a grid: the left and top borders and the stretching centre, in reference pixels.
struct Scale9GridGroup {
    // Views into string literals, which live as long as the program, so the table owns no text. A
    // name built at run time could not be kept here.
    std::vector<std::string_view> names;
    // Also the x of the centre: with left 19 and width 2, as for "a_1", the centre spans x 19 to
    // 21, and what lies to the right of 21 is the right border.
    double left;
    // Also the y of the centre; 0 means there is no upper border, as for "vip_top_bar".
    double top;
    double width;
    double height;
};

// Side of the fallback centre in reference pixels; it is scaled like the table's values.
constexpr double SCALE9_FALLBACK_CENTRE = 10;

// Built on the first call and constant afterwards, so pointers to its groups stay valid for the
// rest of the run.
const std::vector<Scale9GridGroup>& Scale9GridTable() {
    static const std::vector<Scale9GridGroup> table = {
        {{"a_1",
          "a_2",
          "a_3",
          "a_4",
          "a_5",
          "a_6",
          "a_7",
          "b_1",
          "b_1_stroke",
          "flat_composite_button_fill_a_1",
          "flat_composite_button_fill_a_2",
          "flat_composite_button_fill_a_3",
          "flat_composite_button_fill_a_4",
          "flat_composite_button_fill_a_5",
          "flat_composite_button_fill_a_6",
          "flat_composite_button_fill_a_7",
          "flat_composite_button_fill_b_1",
          "flat_composite_button_inner_a_1",
          "flat_composite_button_inner_a_2",
          "flat_composite_button_inner_a_3",
          "flat_composite_button_inner_a_4",
          "flat_composite_button_inner_a_5",
          "flat_composite_button_inner_a_6",
          "flat_composite_button_inner_a_7",
          "flat_composite_button_inner_b_1",
          "flat_composite_button_outer_a_1",
          "flat_composite_button_outer_a_2",
          "flat_composite_button_outer_a_3",
          "flat_composite_button_outer_a_4",
          "flat_composite_button_outer_a_5",
          "flat_composite_button_outer_a_6",
          "flat_composite_button_outer_a_7",
          "flat_composite_button_outer_b_1",
          "flat_composite_button_stroke_b_1"},
         19,
         19,
         2,
         2},
        {{"background_input_field_01", "bar_display_01", "battle_messages_background", "empty_background",
          "flat_background_05", "flat_background_21", "flat_background_frame_01", "flat_background_frame_02",
          "flat_background_frame_05", "vip_currency_display"},
         8,
         8,
         4,
         4},
        {{"background_vip", "flat_background_03", "flat_background_frame_03", "flat_frame_display_front",
          "glare_display_background"},
         15,
         19,
         10,
         8},
        {{"bar_loading_background_01", "bar_loading_foreground_01", "bar_loading_foreground_02",
          "bar_loading_foreground_03", "bar_loading_foreground_04", "bar_loading_foreground_05",
          "big_asset.create_loading_bar"},
         16,
         17,
         8,
         6},
        {{"bar_nexus_buttom", "bar_nexus_top"}, 12, 13, 5, 5},
        {{"bar_nexus_loading_asset"}, 1, 4, 3, 4},
        {{"bar_quest_buttom", "bar_quest_top"}, 10, 10, 9, 9},
        {{"bar_xp"}, 23, 18, 5, 6},
        {{"colorpicker_background_01", "colorpicker_tab_deselected", "colorpicker_tab_selected", "highlight_button"},
         20,
         25,
         5,
         5},
        {{"colorpicker_border", "colorpicker_border_02"}, 25, 20, 3, 3},
        {{"countdown_display"}, 16, 39, 28, 5},
        {{"display_mining_bottom"}, 10, 5, 2, 2},
        {{"flat_background_01", "flat_background_13"}, 3, 3, 4, 4},
        {{"flat_background_02"}, 17, 15, 6, 3},
        {{"flat_background_04", "flat_composite_background_01", "flat_composite_background_inner_frame_01",
          "flat_composite_background_outer_frame_01"},
         16,
         16,
         8,
         8},
        {{"flat_background_06", "flat_round_vip_background"}, 6, 6, 3, 3},
        {{"flat_background_07"}, 11, 10, 6, 3},
        {{"flat_background_08"}, 9, 9, 3, 3},
        {{"flat_background_09"}, 15, 2, 2, 2},
        {{"flat_background_10"}, 12, 11, 6, 6},
        {{"flat_background_11"}, 12, 12, 6, 6},
        {{"flat_background_12"}, 16, 4, 6, 3},
        {{"flat_background_15", "flat_background_frame_16"}, 30, 29, 9, 12},
        {{"flat_background_16"}, 18, 15, 4, 4},
        {{"flat_background_17", "flat_background_frame_04"}, 10, 7, 1, 1},
        {{"flat_background_18", "flat_background_frame_18", "flat_background_frame_thin_18",
          "flat_background_shadow_18"},
         23,
         23,
         7,
         7},
        {{"flat_background_19", "flat_background_frame_19", "flat_background_frame_2_19"}, 11, 11, 3, 3},
        {{"flat_background_20"}, 1, 10, 2, 2},
        {{"flat_background_22"}, 2, 2, 2, 2},
        {{"flat_background_23"}, 2, 11, 3, 4},
        {{"flat_background_24"}, 31, 1, 11, 5},
        {{"flat_background_display_layer_01"}, 263, 33, 8, 5},
        {{"flat_background_display_layer_02"}, 46, 1, 12, 5},
        {{"flat_background_fill_25", "flat_background_frame_25"}, 15, 15, 10, 10},
        {{"flat_background_frame"}, 8, 18, 3, 7},
        {{"flat_background_glow_01", "flat_background_shadow_03", "flat_background_shadow_04"}, 22, 23, 7, 7},
        {{"flat_background_shadow_05"}, 9, 8, 2, 3},
        {{"flat_button_choice_overlay_universal", "flat_button_choice_overlay_universal_frame"}, 20, 108, 10, 10},
        {{"flat_button_round_50_purple"}, 27, 27, 6, 6},
        {{"flat_button_square_universal"}, 7, 40, 5, 4},
        {{"flat_chat_history", "flat_chat_input_field"}, 14, 16, 12, 8},
        {{"flat_composite_background_02", "flat_composite_background_03", "flat_composite_background_inner_frame_02",
          "flat_composite_background_inner_frame_03", "flat_composite_background_outer_frame_02",
          "flat_composite_background_outer_frame_03"},
         12,
         6,
         8,
         8},
        {{"flat_composite_background_long_01", "flat_composite_background_long_outer_frame_01"}, 15, 15, 4, 4},
        {{"flat_composite_bar_01", "flat_composite_bar_outer_frame_01", "flat_composite_bar_shadow_01"}, 4, 4, 7, 7},
        {{"flat_dashed_frame"}, 26, 30, 13, 12},
        {{"nametag_blue_normal"}, 14, 12, 4, 9},
        {{"notification_background"}, 15, 15, 12, 12},
        {{"picture_frame"}, 29, 33, 15, 15},
        {{"pm_background_fill_state_1", "pm_background_outline_state_1"}, 64, 30, 13, 11},
        {{"pm_background_fill_state_2", "pm_background_outline_state_2"}, 66, 68, 14, 9},
        {{"render_background_row_blue", "render_background_row_blue_02", "render_background_row_green",
          "render_background_row_green_02", "render_background_row_yellow"},
         5,
         30,
         5,
         14},
        {{"score_display_01"}, 12, 7, 4, 5},
        {{"speech_bubble_blue", "speech_bubble_green", "speech_bubble_green_02", "speech_bubble_purple",
          "speech_bubble_yellow"},
         16,
         14,
         8,
         12},
        {{"stat_label_background"}, 5, 13, 3, 3},
        {{"vertical_move_button", "vertical_move_down_button"}, 18, 18, 6, 6},
        {{"vip_top_bar"}, 1, 0, 2, 76},
    };
    return table;
}

// The keys are owned strings because the requested view may not outlive the call. The transparent
// comparator lets find take a string_view without building a string for each lookup.
std::map<std::string, std::shared_ptr<Rectangle>, std::less<>>& Scale9GridCache() {
    static std::map<std::string, std::shared_ptr<Rectangle>, std::less<>> cache;
    return cache;
}

// Scans the groups in order and returns the first that lists the exact name, or null. The scan is
// linear, which matters little because GetDefaultGrid stores the outcome for both a hit and a
// miss, so a name is searched for once.
const Scale9GridGroup* Scale9GroupOf(std::string_view name) {
    for (const Scale9GridGroup& group : Scale9GridTable()) {
        for (std::string_view member : group.names) {
            if (member == name) {
                return &group;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Does not return null: a name that is in no group, the empty one included, ends at the fallback.
std::shared_ptr<Rectangle> Scale9Grids::GetDefaultGrid(std::string_view name) {
    auto& cache = Scale9GridCache();
    if (auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    // Either stores an entry for every name of the group or leaves the map as it was, so the
    // second lookup tells whether the name is in the table. It writes to the same static map that
    // the local reference names.
    CreateDefaultGrid(name);
    if (auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<Rectangle> fallback = Transform(0, 0, SCALE9_FALLBACK_CENTRE, SCALE9_FALLBACK_CENTRE);
    // Storing the fallback spares the next request the table scan and returns the same object
    // again. Each unknown name gets a rectangle of its own, unlike the names of a group.
    cache.emplace(std::string(name), fallback);
    return fallback;
}

// Scales the grid once and files it under all names of the group, so asking for "bar_quest_top"
// also prepares "bar_quest_buttom". Does nothing for a name outside the table and leaves the
// fallback to the caller.
void Scale9Grids::CreateDefaultGrid(std::string_view name) {
    const Scale9GridGroup* group = Scale9GroupOf(name);
    if (group == nullptr) {
        return;
    }
    std::shared_ptr<Rectangle> grid = Transform(group->left, group->top, group->width, group->height);
    for (std::string_view member : group->names) {
        // One rectangle serves the whole group; the names differ only as keys.
        Scale9GridCache()[std::string(member)] = grid;
    }
}

// Scales position and size by the same factor, whatever the screen's proportions, and rounds each
// of the four values by itself.
std::shared_ptr<Rectangle> Scale9Grids::Transform(double x, double y, double width, double height) {
    // Read when the grid is made. Stored grids are not computed again, so a later change of the
    // scale affects only names whose group has not been requested yet.
    const double scale = ApplicationStateHandler::ScreenMinScale();
    const auto scaled = [scale](double value) {
        // Rounds to the nearest whole pixel, halves upwards: at a scale of 1.5 a border of 19
        // gives 28.5 and becomes 29, and a centre of 2 becomes 3.
        return std::floor(scale * value + 0.5);
    };
    return std::make_shared<Rectangle>(Rectangle{scaled(x), scaled(y), scaled(width), scaled(height)});
}

}  // namespace tl
