#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class DisplayObject;
class DisplayObjectList;
class DynamicImage;
class EditorActionsQueue;
class ITweenable;
class Texture;
class UserContentValueObject;

/// The picture that the player framed in the photo mode: store it as the content's picture, share it, or cancel.
/// The close callback hears whether the picture counts as saved (false only after cancel or an outside tap).
class EditorPictureUpdatePopup final : public BasePopup {
public:
    static constexpr int32_t BUTTON_CONTENT = 2;
    static constexpr int32_t BUTTON_SHARE = 4;
    static constexpr const char* LAYOUT = "editor_picture_update_popup_json_sprite";
    /// The content group of world prefabs; any other prefab is a robot part.
    static constexpr int32_t WORLD_PREFAB_CONTENT_GROUP = 2;

    /// Takes both pictures over and disposes them with itself.
    static void OpenWith(const Ref<Bitmap>& contentSnapshot, const Ref<Bitmap>& shareSnapshot,
                         const Ref<UserContentValueObject>& vo, const Callback<void(bool)>& onClosed = nullptr,
                         int32_t layout = 0, const Ref<EditorActionsQueue>& queue = nullptr);

    /// The key of the save button's label for the kind of the record; empty for a kind without one.
    static std::string SaveButtonLabelOf(const Ref<UserContentValueObject>& vo);

    std::string popupName() const override { return "EditorPictureUpdatePopup"; }
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnCloseFromBlocker() override;
    void OnExit() override;
    void OnInnerDispose() override;
    /// Keeps a copy of the stored picture as the editor session's last content snapshot.
    virtual void SaveImage(const Ref<Bitmap>& bitmap);

private:
    void showPicture();
    void stopCoverTween();
    void onSave(const Ref<BaseButton>& button);
    void onShare(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);
    void onUploaded(bool success);

    Ref<DynamicImage> mPicture;
    Ref<DisplayObject> mCover;
    Ref<DisplayObjectList> mActionsList;
    Ref<DisplayObject> mAlphaUnderlay;
    Ref<BaseButton> mCancelButton;
    Ref<BaseButton> mSaveButton;
    Ref<BaseButton> mShareButton;
    Ref<Texture> mTexture;
    Ref<ITweenable> mCoverTween;
    Ref<Bitmap> mContentSnapshot;
    Ref<Bitmap> mShareSnapshot;
    Ref<UserContentValueObject> mVo;
    Ref<EditorActionsQueue> mQueue;
    Callback<void(bool)> mOnClosed;
    int32_t mLayout = 0;
    bool mSaved = true;
};

}  // namespace tl
