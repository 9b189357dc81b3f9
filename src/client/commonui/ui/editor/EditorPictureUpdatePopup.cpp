#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"

namespace tl {

void EditorPictureUpdatePopup::OpenWith(const Ref<Bitmap>& /*contentSnapshot*/, const Ref<Bitmap>& /*shareSnapshot*/,
                                        const Ref<UserContentValueObject>& /*vo*/, const Callback<void(bool)>& onClosed,
                                        int32_t /*layout*/, const Ref<EditorActionsQueue>& /*queue*/) {
    NotBuiltYet("the editors' picture popup");
    if (onClosed) {
        onClosed(false);
    }
}

void EditorPictureUpdatePopup::OnComponentsCreated() {}

void EditorPictureUpdatePopup::Enter() {}

void EditorPictureUpdatePopup::OnCloseFromBlocker() {
    mSaved = false;
}

void EditorPictureUpdatePopup::OnExit() {
    if (Callback<void(bool)> closed = std::move(mOnClosed)) {
        mOnClosed = nullptr;
        closed(mSaved);
    }
}

void EditorPictureUpdatePopup::SaveImage(const Ref<Bitmap>& /*bitmap*/) {}

void EditorPictureUpdatePopup::onSave(const Ref<BaseButton>& /*button*/) {}

void EditorPictureUpdatePopup::onShare(const Ref<BaseButton>& /*button*/) {}

void EditorPictureUpdatePopup::onCancel(const Ref<BaseButton>& /*button*/) {
    mSaved = false;
    CloseMe();
}

void EditorPictureUpdatePopup::onUploaded(bool /*success*/) {}

void EditorPictureUpdatePopup::OnInnerDispose() {
    mContentSnapshot = nullptr;
    mShareSnapshot = nullptr;
    mVo = nullptr;
    mQueue = nullptr;
}

}  // namespace tl
