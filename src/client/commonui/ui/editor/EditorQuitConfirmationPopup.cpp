#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"

#include "base/NotBuiltYet.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

void EditorQuitConfirmationPopup::OpenWith(const Callback<void(int32_t)>& callback) {
    NotBuiltYet("the editors' quit question");
    if (callback) {
        callback(RESPONSE_CLOSED);
    }
}

std::vector<std::string> EditorQuitConfirmationPopup::dynamicDependencies() const {
    return {"big_asset.explosion_icon", "big_asset.sunrays_asset"};
}

void EditorQuitConfirmationPopup::OnComponentsCreated() {}

void EditorQuitConfirmationPopup::Enter() {}

void EditorQuitConfirmationPopup::answer(int32_t response) {
    if (Callback<void(int32_t)> callback = std::move(mCallback)) {
        mCallback = nullptr;
        callback(response);
    }
}

void EditorQuitConfirmationPopup::onSave(const Ref<BaseButton>& /*button*/) {
    answer(RESPONSE_SAVE);
    CloseMe();
}

void EditorQuitConfirmationPopup::onExit(const Ref<BaseButton>& /*button*/) {
    answer(RESPONSE_EXIT);
    CloseMe();
}

void EditorQuitConfirmationPopup::OnExit() {
    answer(RESPONSE_CLOSED);
}

void EditorQuitConfirmationPopup::OnInnerDispose() {
    mCallback = nullptr;
    mSaveButton = nullptr;
    mExitButton = nullptr;
}

}  // namespace tl
