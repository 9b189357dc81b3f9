#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class LazyDynamicImage;
class TextField;

/// One crystal of the mine on its post-round screen: its picture, its name and the tokens that it is worth.
class MiningPostRoundItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "mining_post_round_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "MiningPostRoundItemRenderer";

    MiningPostRoundItemRenderer();
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<LazyDynamicImage> mPicture;
    Ref<TextField> mName;
    Ref<TextField> mTokens;
};

}  // namespace tl
