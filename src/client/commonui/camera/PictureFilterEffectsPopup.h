#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class ItemList;
class ItemRenderer;
class PhotoFilterCatalogItemValueObject;
class PictureFilterChoice;

/// The choice of a filter for a photo of the camera mode: a grid of the filter catalogue, each cell the photo seen
/// through its filter, the VIP filters locked for other players. A pick hands the filtered photo back and closes.
class PictureFilterEffectsPopup final : public BasePopup {
public:
    using ChosenCallback = Callback<void(Ref<Bitmap>, Ref<PhotoFilterCatalogItemValueObject>)>;

    static constexpr const char* PARAM_PICTURE = "Picture";
    static constexpr const char* PARAM_FILTER_ID = "FilterId";
    static constexpr const char* PARAM_CALLBACK = "Callback";
    static constexpr const char* RESOURCE_ID = "picture_filter_effects_popup_json_sprite";

    PictureFilterEffectsPopup();

    static void OpenWith(const Ref<Bitmap>& picture, int32_t filterId, const ChosenCallback& callback);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "PictureFilterEffectsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    const Ref<ItemList>& filterList() const { return mList; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void fillChoices();
    void onFilterTapped(const Ref<ItemRenderer>& cell);
    void onClose(const Ref<BaseButton>& button);

    Ref<Bitmap> mPicture;
    int32_t mFilterId = 0;
    ChosenCallback mCallback;
    Ref<ItemList> mList;
    std::vector<Ref<PictureFilterChoice>> mChoices;
};

}  // namespace tl
