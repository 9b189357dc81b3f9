#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class DynamicImage;
class PhotoFilterCatalogItemValueObject;
class Texture;
class TextField;

/// One choice of the filter popup: the filter, the photo seen through it, and whether the player may take it.
class PictureFilterChoice final : public virtual Object {
public:
    Ref<PhotoFilterCatalogItemValueObject> pFilter;
    Ref<Texture> pPreview;
    bool pLocked = false;
    bool pSelected = false;
};

/// A cell of the filter popup: the photo under one filter, its name, a lock on a VIP filter for other players and
/// a frame around the filter in use.
class PictureFilterItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "picture_filter_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "PictureFilterItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<DynamicImage> mPreview;
    Ref<TextField> mName;
    Ref<DisplayObject> mLock;
    Ref<DisplayObject> mSelection;
};

}  // namespace tl
