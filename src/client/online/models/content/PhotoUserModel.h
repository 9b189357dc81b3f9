#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class WireObject;

/// How many photos the player may still take in camera mode: a daily allowance (larger for VIP players) plus
/// extra photos held as inventory items; it also parks the picture of a photo whose saving is under way.
class PhotoUserModel final : public virtual Object {
public:
    static constexpr std::string_view RESULT_PHOTO_AMOUNT = "pa";
    static constexpr std::string_view INVENTORY_PHOTO_AMOUNT_ID = "extra_photos";

    void FillWith(const WireObject& params);
    void Setup(int32_t amountTaken) { mPhotosTaken = amountTaken; }
    bool HasPhotos() const;
    void UsePhoto();
    void GiveBackPhoto();
    int32_t GetCurrentPhotos() const;
    int32_t GetVipLimit() const;
    void SetUnsavedPhoto(const Ref<Bitmap>& bitmap) { mUnsavedPhoto = bitmap; }
    const Ref<Bitmap>& GetUnsavedPhoto() const { return mUnsavedPhoto; }
    void SetPhotoSavingProgress(bool saving) { mPhotoInSavingProgress = saving; }
    bool IsPhotoSavingInProgress() const { return mPhotoInSavingProgress; }
    int32_t photosTaken() const { return mPhotosTaken; }
    void Clean();

private:
    int32_t dailyAllowance() const;
    int32_t extraPhotos() const;

    int32_t mPhotosTaken = 0;
    Ref<Bitmap> mUnsavedPhoto;
    bool mPhotoInSavingProgress = false;
};

}  // namespace tl
