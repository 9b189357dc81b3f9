#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

class BrowserUserPhotoDisplayer;
class PhotoFilterCatalogItemValueObject;
class UserPhotoValueObject;

/// The detail popup of a photo: the photo itself in place of a 3D preview, and for the player's own photos a filter
/// button that filters the photo again, saves it and uploads its new picture.
class BrowserUserContentPhoto final : public BrowserUserContentGenericPopup {
public:
    const Ref<BrowserUserPhotoDisplayer>& photoDisplayer() const { return mPhotoDisplayer; }
    /// Whether a newly filtered photo is on its way to the backend, under the busy screen.
    bool savingFilter() const { return static_cast<bool>(mFiltered); }
    Ref<Bitmap> GetCurrentBitmapData() override;

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void ProcessActions() override;
    void ShowRender() override;
    void OnDeleteConfirm() override;
    void OnInnerDispose() override;

private:
    Ref<UserPhotoValueObject> photo() const;
    void onFilter(const Ref<BaseButton>& button);
    void onFilterChosen(Ref<Bitmap> filtered, Ref<PhotoFilterCatalogItemValueObject> filter);
    void onPhotoUpdated(const Value& record);
    void onPictureSaved(bool stored);
    void onUpdateError(const Ref<ServerError>& error);

    Ref<BaseButton> mFilterButton;
    Ref<BrowserUserPhotoDisplayer> mPhotoDisplayer;
    /// The filtered picture waiting for its upload, or none.
    Ref<Bitmap> mFiltered;
};

}  // namespace tl
