#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DynamicImage;
class TextField;
class WorldThemesCatalogItemValueObject;

/// A cell of the themes picker: the theme's picture and name, a level lock with the level that opens it, and the
/// VIP badge of a theme for VIPs.
class ThemesItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "themes_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ThemesItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The theme that the cell shows; null while unbound.
    Ref<WorldThemesCatalogItemValueObject> pTheme;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    void showTheme(WorldThemesCatalogItemValueObject& theme);

    Ref<DynamicImage> mPicture;
    Ref<TextField> mName;
    Ref<DisplayObject> mLock;
    Ref<TextField> mLockLevel;
    Ref<DisplayObject> mVipIcon;
};

}  // namespace tl
