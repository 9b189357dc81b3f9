#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class TextField;

/// The base of the rows of the best-times popup: a player's name, level and country flag beside a time, the own
/// row highlighted.
class ParkourTimeItemRenderer : public ItemRenderer {
public:
    ParkourTimeItemRenderer();

protected:
    void OnInnerComponentsCreated() override;
    void OnInnerDispose() override;
    void ShowRow(const std::string& name, int32_t level, const std::string& region, double time, bool own);

private:
    Ref<TextField> mName;
    Ref<TextField> mLevel;
    Ref<TextField> mTime;
    Ref<DynamicImage> mFlag;
    Ref<DisplayObject> mOwnHighlight;
};

/// A friend's personal best on the course.
class ParkourFriendTimeItemRenderer final : public ParkourTimeItemRenderer {
public:
    static constexpr const char* LAYOUT = "best_times_panel_friend_item_json_sprite";
    static constexpr const char* ALIAS = "ParkourFriendTimeItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnSetData(const Value& data) override;
};

/// A player in the room, with the personal best of this run's course.
class ParkourPlayerTimeItemRenderer final : public ParkourTimeItemRenderer {
public:
    static constexpr const char* LAYOUT = "parkour_finished_scoreboard_item_json_sprite";
    static constexpr const char* ALIAS = "ParkourPlayerTimeItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnSetData(const Value& data) override;
};

}  // namespace tl
