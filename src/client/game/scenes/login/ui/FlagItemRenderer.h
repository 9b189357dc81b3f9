#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class TextField;

/// One cell of the country choice: a country's flag and name, framed in gold when it is the login's country. Its
/// record holds the country code ("code") and whether it is the chosen one ("chosen").
class FlagItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.flag_item_renderer_json_sprite";
    static constexpr const char* FLAG_PREFIX = "flag.";
    static constexpr const char* KEY_CODE = "code";
    static constexpr const char* KEY_CHOSEN = "chosen";

    std::optional<std::string> resourceId() const override { return LAYOUT; }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<DynamicImage> mFlag;
    Ref<TextField> mName;
    Ref<DisplayObject> mChosenFrame;
};

}  // namespace tl
