/*
 * Shows one of three explanations about wheel spins from a single layout that holds the parts of
 * each. OpenWith packs the kind and the callback into the popup's params; OnComponentsCreated
 * reads the kind and shows its parts, and Enter unwraps the callback. The button runs that
 * callback and closes, while closing in another way drops it unrun.
 */
#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// What each kind shows: its background, its container, its title and its button's label.
struct InformationKind {
    int32_t type;
    const char* background;
    const char* container;
    const char* title;
    const char* button;
};

// Two kinds share the blue background, so a part may belong to more than one row; showType depends
// on its order of hiding and showing for that.
constexpr InformationKind KINDS[] = {
    {WheelOfFortuneInformationPopup::TYPE_NON_VIP_DONE, "content_background_yellow", "container_non_vip_done",
     "KT_WHEEL_SPIN_VIP", "KT_INFO_VIP_BTN"},
    {WheelOfFortuneInformationPopup::TYPE_VIP_DONE, "content_background_blue", "container_vip_done",
     "KT_WHEEL_SPIN_AGAIN_TOMORROW_TITLE", "KT_INTRO_CHEER_01"},
    {WheelOfFortuneInformationPopup::TYPE_VIP_NOT_DONE, "content_background_blue", "container_vip_not_done",
     "KT_WHEEL_SPIN_BOTH", "KT_WHEEL_OKAY_SPIN"},
};

}  // namespace

void WheelOfFortuneInformationPopup::OpenWith(int32_t type, const Confirmed& callback) {
    // The callback travels in a holder because params carry values; Enter unwraps it with the same
    // holder type.
    const Value params =
        Value::MakeMap({{PARAM_TYPE, type}, {PARAM_CALLBACK, PopupCallbackHolder<void()>::Wrap(callback)}});
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<WheelOfFortuneInformationPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void WheelOfFortuneInformationPopup::OnComponentsCreated() {
    if (const Ref<BaseButton> ok = GetComponentByName<BaseButton>("ok_btn")) {
        ok->triggeredSignal()->add(Bind(this, &WheelOfFortuneInformationPopup::onOk));
    }
    showType(pParams.get(PARAM_TYPE).asInt());
}

// Only the parts of the chosen kind show; a kind not in the table leaves the layout as it is.
void WheelOfFortuneInformationPopup::showType(int32_t type) {
    const InformationKind* chosen = nullptr;
    for (const InformationKind& kind : KINDS) {
        if (kind.type == type) {
            chosen = &kind;
        }
    }
    if (!chosen) {
        return;
    }
    // Hiding comes first and showing second. For TYPE_VIP_DONE the blue background is hidden here
    // twice, once for each blue row, and shown again below; in the other order the row of
    // TYPE_VIP_NOT_DONE would hide it.
    for (const InformationKind& kind : KINDS) {
        for (const char* part : {kind.background, kind.container}) {
            if (const Ref<DisplayObject> shown = GetComponentByName<DisplayObject>(part)) {
                shown->setVisible(false);
            }
        }
    }
    for (const char* part : {chosen->background, chosen->container}) {
        if (const Ref<DisplayObject> shown = GetComponentByName<DisplayObject>(part)) {
            shown->setVisible(true);
        }
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(localize(chosen->title));
    }
    if (const Ref<TextField> label = GetComponentByName<TextField>("ok_text")) {
        label->setText(localize(chosen->button));
    }
}

void WheelOfFortuneInformationPopup::Enter() {
    mCallback = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_CALLBACK));
}

void WheelOfFortuneInformationPopup::onOk(const Ref<BaseButton>& /*button*/) {
    // The member is emptied before the call, so a second press while the popup closes does not run
    // the callback again. An empty callback just closes.
    if (Confirmed callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
    CloseMe();
}

void WheelOfFortuneInformationPopup::OnInnerDispose() {
    mCallback = nullptr;
}

}  // namespace tl
