#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class Bitmap;
class DisplayObject;
class GameScene;
class LazyUserContentImage;
class Spinner;
class Texture;
class UserContentValueObject;
class UserPhotoValueObject;

/// The overlay of the photo camera: the viewfinder whose rectangle a shot covers, its shutter (or the E key), the
/// back button and the thumbnail of the last photo taken while it exists, with a spinner while that photo is saved.
class CameraModeHUD final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "camera_mode_hud_json_sprite";
    static constexpr const char* BACK_BUTTON = "default_back_button";
    static constexpr uint32_t SHUTTER_KEY = 69;  // E
    static constexpr int32_t KEY_COOLDOWN_MS = 2000;
    static constexpr int32_t NO_COOLDOWN = -1;

    using DoneCallback = Callback<void(Ref<Bitmap>)>;

    CameraModeHUD(const Ref<GameScene>& scene, DoneCallback done, Callback<void()> cancel);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;

    void Show();
    void Hide();
    /// The thumbnail follows the player's newest photo, or hands an unsaved picture of an earlier photo mode on.
    void UpdateLatestPhoto();
    /// The thumbnail shows a photo whose save has begun, from its own texture, under a spinner.
    void UpdateLatestPhotoFromTexture(const Ref<UserPhotoValueObject>& record, const Ref<Texture>& texture);
    /// Takes a picture of the 3D view inside the viewfinder and flashes; ignored while a shot is under way.
    void TakePicture();

    bool shooting() const { return mShooting; }
    const Ref<DisplayObject>& viewfinder() const { return mViewfinder; }
    const Ref<BaseButton>& thumbnailButton() const { return mThumbnailButton; }
    const Ref<UserContentValueObject>& lastPhoto() const { return mLastPhoto; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onShutter(const Ref<BaseButton>& button);
    void onBack(const Ref<BaseButton>& button);
    void onThumbnail(const Ref<BaseButton>& button);
    void onFlashDone();
    void onContentDeleted(const Ref<UserContentValueObject>& content);
    void showThumbnailButton(bool shown);
    bool showsPhotoPreview() const;

    Weak<GameScene> mScene;
    DoneCallback mDone;
    Callback<void()> mCancel;
    Ref<DisplayObject> mViewfinder;
    /// The viewfinder's square, which the shot takes; the shutter reaches out below it.
    Ref<DisplayObject> mFrame;
    Ref<BaseButton> mShutter;
    Ref<BaseButton> mBackButton;
    Ref<BaseButton> mThumbnailButton;
    Ref<LazyUserContentImage> mThumbnail;
    Ref<Spinner> mSpinner;
    Ref<UserContentValueObject> mLastPhoto;
    Ref<Texture> mTemporaryTexture;
    Ref<Bitmap> mSnapshot;
    int32_t mKeyCooldown = NO_COOLDOWN;
    bool mShooting = false;
    bool mListeningToDeletions = false;
};

}  // namespace tl
