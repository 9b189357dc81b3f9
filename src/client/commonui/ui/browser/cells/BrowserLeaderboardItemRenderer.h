#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class TextField;

/// A cell of a leaderboard: the player's place, name, level and score; the player's own row stands out.
class BrowserLeaderboardItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_leaderboard_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserLeaderboardItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mPosition;
    Ref<TextField> mName;
    Ref<TextField> mLevel;
    Ref<TextField> mValue;
    Ref<DisplayObject> mOwnMark;
};

}  // namespace tl
