#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DynamicImage;
class TextField;

/// One room where a world is played now, in its detail popup's strip: the room's game mode and its players.
class BrowserPlayingRoomItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_playing_room_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserPlayingRoomItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<DynamicImage> mModeIcon;
    Ref<TextField> mPlayers;
};

}  // namespace tl
