#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class Bitmap;
class EditorActionsQueue;
class UserContentValueObject;

/// The picture that the player framed in the photo mode: store it as the content's picture, share it, or cancel.
/// The close callback hears whether the picture counts as saved (false only after cancel or an outside tap).
class EditorPictureUpdatePopup final : public BasePopup {
public:
    static constexpr int32_t BUTTON_CONTENT = 2;
    static constexpr int32_t BUTTON_SHARE = 4;
    static constexpr const char* LAYOUT = "editor_picture_update_popup_json_sprite";

    /// Takes both pictures over and disposes them with itself.
    static void OpenWith(const Ref<Bitmap>& contentSnapshot, const Ref<Bitmap>& shareSnapshot,
                         const Ref<UserContentValueObject>& vo, const Callback<void(bool)>& onClosed = nullptr,
                         int32_t layout = 0, const Ref<EditorActionsQueue>& queue = nullptr);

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
    void onSave(const Ref<BaseButton>& button);
    void onShare(const Ref<BaseButton>& button);
    void onCancel(const Ref<BaseButton>& button);
    void onUploaded(bool success);

    Ref<Bitmap> mContentSnapshot;
    Ref<Bitmap> mShareSnapshot;
    Ref<UserContentValueObject> mVo;
    Ref<EditorActionsQueue> mQueue;
    Callback<void(bool)> mOnClosed;
    int32_t mLayout = 0;
    bool mSaved = true;
};

}  // namespace tl
