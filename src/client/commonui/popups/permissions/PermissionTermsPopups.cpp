#include "client/commonui/popups/permissions/PermissionTermsPopups.h"

#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserPermissionsService.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* LOCK_PICTURE = "big_asset.icon_lock_background";
constexpr const char* TICKED_SCHEME = "green";
constexpr const char* UNTICKED_SCHEME = "gray";
constexpr const char* TICKED_ICON = "icon_ok_mark";
constexpr const char* UNTICKED_ICON = "icon_ok_mark_deselected";

Value KeyParams(const std::string& permissionKey) {
    return Value::MakeMap({{PermissionTermsToAcceptBasePopup::PERMISSION_KEY, Value(permissionKey)}});
}

template <class Popup>
void RequestPopup(const Value& params) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<Popup>(), ClassOf<BasePopupTransition>(), params,
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

template <class Popup>
void QueuePopup(const Value& params, const Ref<PopupQueueHandler>& popupQueue) {
    if (popupQueue) {
        popupQueue->AddPopup(ClassOf<BasePopup>::Of<Popup>(), ClassOf<BasePopupTransition>(), params,
                             PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

// The terms open over the web only: an address of another kind is refused by the browser's opener.
void OpenTermsPage() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (parameters && parameters->pTermsAndConditionsURL) {
        SystemBrowser::Open(*parameters->pTermsAndConditionsURL);
    }
}

void WireButton(BasePopup& popup, const char* name, const Callback<void(const Ref<BaseButton>&)>& handler) {
    if (Ref<BaseButton> button = popup.GetComponentByName<BaseButton>(name)) {
        button->triggeredSignal()->add(handler);
    }
}

/// Sends a confirmation behind the busy screen. Taken, the feature's next missing step opens and the popup
/// closes; refused, the error shows over the popup, which stays for another try.
void SendConfirmation(const Ref<BasePopup>& popup, const std::string& permissionKey, bool accept) {
    const Ref<UserPermissionsService>& service = ServiceManager::pUserPermissionsService;
    if (!service) {
        return;
    }
    NativeDialogController::ShowSpinner("");
    const Weak<BasePopup> weak(popup);
    const Callback<void()> taken([weak, permissionKey] {
        NativeDialogController::HideSpinner();
        if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
            permissions->ShowFeedbackIfNotAllowed(permissionKey);
        }
        if (Ref<BasePopup> open = weak.lock()) {
            open->CloseMe();
        }
    });
    const UserPermissionsService::ErrorCallback refused([](const Ref<ServerError>& error) {
        NativeDialogController::HideSpinner();
        SimpleTextPopup::ShowError(error);
    });
    if (accept) {
        service->AcceptTermsAndConditions(taken, refused);
    } else {
        service->SeenTermsAndConditions(taken, refused);
    }
}

}  // namespace

std::vector<std::string> PermissionTermsToAcceptBasePopup::dynamicDependencies() const {
    return {BaseCheckBox::LAYOUT};
}

void PermissionTermsToAcceptBasePopup::OnComponentsCreated() {
    mPermissionKey = pParams.get(PERMISSION_KEY).asText();
    mCheckBox = GetComponentByName<BaseCheckBox>("check_box");
    mConfirmButton = GetComponentByName<ComposedButton>("confirm_button");
    mConfirmIcon = GetComponentByName<DynamicImage>("confirm_icon");
    if (mCheckBox) {
        mCheckBox->onChange()->add(Bind(this, &PermissionTermsToAcceptBasePopup::onCheckBoxChanged));
    }
    if (mConfirmButton) {
        mConfirmButton->triggeredSignal()->add(Bind(this, &PermissionTermsToAcceptBasePopup::onConfirm));
    }
    WireButton(*this, "cancel_button", Bind(this, &PermissionTermsToAcceptBasePopup::onCancel));
    WireButton(*this, "terms_button",
               Callback<void(const Ref<BaseButton>&)>([](const Ref<BaseButton>&) { OpenTermsPage(); }));
    onCheckBoxChanged();
}

void PermissionTermsToAcceptBasePopup::onCheckBoxChanged() {
    const bool ticked = mCheckBox && mCheckBox->selected();
    if (mConfirmButton) {
        mConfirmButton->SetColors(ticked ? TICKED_SCHEME : UNTICKED_SCHEME);
        mConfirmButton->touchable = ticked;
    }
    if (mConfirmIcon) {
        mConfirmIcon->Load(ticked ? TICKED_ICON : UNTICKED_ICON);
    }
}

void PermissionTermsToAcceptBasePopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    if (mCheckBox && mCheckBox->selected()) {
        SendConfirmation(Ref<BasePopup>(this), mPermissionKey, true);
    }
}

void PermissionTermsToAcceptBasePopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void PermissionTermsRegularPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionTermsRegularPopup>(KeyParams(permissionKey));
}

void PermissionTermsRegularPopup::OpenWithQueue(const std::string& permissionKey,
                                                const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionTermsRegularPopup>(KeyParams(permissionKey), popupQueue);
}

void PermissionTermsAgeBasedPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionTermsAgeBasedPopup>(KeyParams(permissionKey));
}

void PermissionTermsAgeBasedPopup::OpenWithQueue(const std::string& permissionKey,
                                                 const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionTermsAgeBasedPopup>(KeyParams(permissionKey), popupQueue);
}

void PermissionTermsAgeBasedPopup::OnComponentsCreated() {
    PermissionTermsToAcceptBasePopup::OnComponentsCreated();
    if (Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        message->setText(localizeWithParams("COMMING_OF_AGE_CONSENT_BODY", {PRODUCT_NAME}));
    }
}

void PermissionTermsUpdatedPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionTermsUpdatedPopup>(KeyParams(permissionKey));
}

void PermissionTermsUpdatedPopup::OpenWithQueue(const std::string& permissionKey,
                                                const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionTermsUpdatedPopup>(KeyParams(permissionKey), popupQueue);
}

std::vector<std::string> PermissionTermsUpdatedPopup::dynamicDependencies() const {
    return {BaseCheckBox::LAYOUT};
}

void PermissionTermsUpdatedPopup::OnComponentsCreated() {
    mPermissionKey = pParams.get(PermissionTermsToAcceptBasePopup::PERMISSION_KEY).asText();
    WireButton(*this, "terms_button",
               Callback<void(const Ref<BaseButton>&)>([](const Ref<BaseButton>&) { OpenTermsPage(); }));
    WireButton(*this, "confirm_button", Bind(this, &PermissionTermsUpdatedPopup::onConfirm));
}

void PermissionTermsUpdatedPopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    SendConfirmation(Ref<BasePopup>(this), mPermissionKey, false);
}

void PermissionParentsDeniedPopup::OpenWith() {
    RequestPopup<PermissionParentsDeniedPopup>(Value::MakeMap());
}

void PermissionParentsDeniedPopup::OpenWithQueue(const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionParentsDeniedPopup>(Value::MakeMap(), popupQueue);
}

std::vector<std::string> PermissionParentsDeniedPopup::dynamicDependencies() const {
    return {LOCK_PICTURE};
}

void PermissionParentsDeniedPopup::OnComponentsCreated() {
    WireButton(*this, "confirm_button", Bind(this, &PermissionParentsDeniedPopup::onConfirm));
}

void PermissionParentsDeniedPopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

}  // namespace tl
