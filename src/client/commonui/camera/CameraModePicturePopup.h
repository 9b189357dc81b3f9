#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class PhotoFilterCatalogItemValueObject;
class Texture;
class UserPhotoValueObject;

/// The photo just taken in the camera mode, under its filter, with the photos left today: a tap beside it keeps
/// it, the filter button chooses another filter and the delete button throws it away. How it closes decides what
/// becomes of the photo: handed to the camera mode, saved on its own, or given back to the allowance.
class CameraModePicturePopup final : public BasePopup {
public:
    using ConfirmCallback = Callback<void(Ref<Bitmap>, Ref<Texture>)>;

    static constexpr const char* PARAM_CONFIRM = "ConfirmCallback";
    static constexpr const char* PARAM_CANCEL = "CancelCallback";
    static constexpr const char* PARAM_VO = "VO";
    static constexpr const char* PARAM_PICTURE = "Picture";
    static constexpr const char* RESOURCE_ID = "camera_mode_picture_popup_json_sprite";
    static constexpr const char* TEXTURE_NAME = "camera_mode_picture_popup_texture";
    static constexpr const char* PHOTOS_LEFT = "KT_SNAPSHOTS_LEFT";
    static constexpr const char* PHOTOS_LEFT_SINGULAR = "KT_SNAPSHOTS_LEFT_SINGULAR";

    /// How the popup's closing treats the photo.
    static constexpr int32_t SAVE = 0;
    static constexpr int32_t DO_NOT_SAVE = 1;
    static constexpr int32_t SAVE_IN_BACKGROUND = 2;

    static void OpenWith(const Ref<UserPhotoValueObject>& photo, const Ref<Bitmap>& picture,
                         const ConfirmCallback& onConfirm, const Callback<void()>& onCancel);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "CameraModePicturePopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    int32_t pictureState() const { return mState; }
    const Ref<UserPhotoValueObject>& photo() const { return mPhoto; }
    /// The shot as taken, and as filtered once a filter was chosen.
    const Ref<Bitmap>& picture() const { return mPicture; }
    const Ref<Bitmap>& filteredPicture() const { return mFiltered; }

protected:
    void OnComponentsCreated() override;
    void OnCloseFromBlocker() override;
    void OnExit() override;
    void OnInnerDispose() override;

private:
    void showPicture(const Ref<Bitmap>& picture);
    void releaseTexture();
    /// The kept picture reduced for the thumbnail and the photo's content picture; the record keeps the full one.
    Ref<Bitmap> prepareForSaving();
    void onFilter(const Ref<BaseButton>& button);
    void onDelete(const Ref<BaseButton>& button);
    void onFilterChosen(Ref<Bitmap> filtered, Ref<PhotoFilterCatalogItemValueObject> filter);

    Ref<UserPhotoValueObject> mPhoto;
    Ref<Bitmap> mPicture;
    Ref<Bitmap> mFiltered;
    Ref<Texture> mTexture;
    ConfirmCallback mConfirm;
    Callback<void()> mCancel;
    int32_t mState = SAVE_IN_BACKGROUND;
};

}  // namespace tl
