#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class LazyDynamicImage;
class TextField;

/// A cell of a wall's collectibles: the collectible's picture and name, and how many the player holds.
class BrowserCollectibleItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_collectible_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserCollectibleItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<LazyDynamicImage> mPicture;
    Ref<TextField> mName;
    Ref<TextField> mAmount;
};

}  // namespace tl
