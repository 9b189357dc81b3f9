/*
 * Declares a list cell that owns a single tile displayer and forwards its data, updates and
 * disposal to it.
 */
#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class BrowserBaseGameContentDisplayer;

/// A cell of a shop's row: one catalogue item's tile.
class BrowserGameContentItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_game_content_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserGameContentItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    // Null until the inner components are created and again after OnInnerDispose; copy the
    // reference to keep the tile beyond that.
    const Ref<BrowserBaseGameContentDisplayer>& tile() const { return mTile; }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    // Created in OnInnerComponentsCreated, so the other overrides test it before use.
    Ref<BrowserBaseGameContentDisplayer> mTile;
};

}  // namespace tl
