#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class TextField;

/// One of the player's recent searches in the search panel; a tap searches it again.
class BrowserLatestSearchItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_latest_search_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserLatestSearchItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<TextField> mLabel;
};

}  // namespace tl
