#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DisplayObject;
class LazyDynamicImage;
class TextField;

/// One skin in the skins row of a chassis's or weapon's confirmation: its picture, a lock when the player's level is
/// short of it, and a frame round the chosen one.
class BrowserSkinItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_skin_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserSkinItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void Select(bool value);

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<LazyDynamicImage> mPicture;
    Ref<DisplayObject> mSelected;
    Ref<DisplayObject> mLock;
    Ref<DisplayObject> mOwned;
    bool mIsSelected = false;
};

/// One entry of a bundle's confirmation: its item's picture and name, and a tick when the player holds it.
class BrowserBundleItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "browser_bundle_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "BrowserBundleItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The entry's name under its picture; the bundle's celebration hides it when the entries fly away.
    Ref<TextField> pItemName;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<LazyDynamicImage> mPicture;
    Ref<DisplayObject> mOwned;
};

}  // namespace tl
