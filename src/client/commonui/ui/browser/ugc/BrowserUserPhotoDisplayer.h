#pragma once

#include "base/GenericPool.h"

namespace tl {

class Bitmap;
class DynamicImage;
class Texture;
class UserPhotoValueObject;

/// Shows a photo in an image of a layout as the player kept it: the picture that was taken, seen through the
/// photo's filter. The image's forced size scales the picture into its box.
class BrowserUserPhotoDisplayer final : public IDisposable {
public:
    static constexpr const char* TEXTURE_NAME = "browser_user_photo_texture";

    explicit BrowserUserPhotoDisplayer(const Ref<DynamicImage>& image);

    /// Shows the photo through its filter; a photo whose picture is not at hand, or does not decode, shows nothing.
    void Show(const Ref<UserPhotoValueObject>& photo);
    /// The picture shown, filtered; none before a photo was shown.
    const Ref<Bitmap>& GetCurrentSnapshot() const { return mCurrent; }
    void Dispose() override;

private:
    void releaseTexture();

    Ref<DynamicImage> mImage;
    Ref<Texture> mTexture;
    Ref<Bitmap> mCurrent;
    bool mDisposed = false;
};

}  // namespace tl
