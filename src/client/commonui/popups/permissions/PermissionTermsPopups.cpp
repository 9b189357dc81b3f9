/*
 * Wires the permission popups and sends the player's answers to the permissions service. Each
 * popup is requested by class with a params map, through the popup manager or a given queue, and
 * takes its buttons and inputs from the layout by name once its components exist. The feature key
 * travels from the opener through the params into mPermissionKey, and from there to the follow-up
 * or to the next popup. The popups that send something share SendPermissionRequest, which handles
 * the busy screen, the error and the closing, so their handlers supply just the service call. The
 * order of the steps is not decided here: after a success UserGamePermissionsModel is asked again.
 */
#include "client/commonui/popups/permissions/PermissionTermsPopups.h"

#include <chrono>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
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
#include "platform/Clock.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* LOCK_PICTURE = "big_asset.icon_lock_background";
constexpr const char* TICKED_SCHEME = "green";
constexpr const char* UNTICKED_SCHEME = "gray";
constexpr const char* TICKED_ICON = "icon_ok_mark";
constexpr const char* UNTICKED_ICON = "icon_ok_mark_deselected";

// Opener and popup meet through this one map entry: the OnComponentsCreated methods that need the
// key read it back under the same PERMISSION_KEY, so the name must stay common to both sides.
Value KeyParams(const std::string& permissionKey) {
    return Value::MakeMap({{PermissionTermsToAcceptBasePopup::PERMISSION_KEY, Value(permissionKey)}});
}

// Hands over the popup's class and params, not an instance. The opener gets nothing back to
// configure, so whatever a popup needs must already be in the params.
template <class Popup>
void RequestPopup(const Value& params) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<Popup>(), ClassOf<BasePopupTransition>(), params,
                                              PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

// Uses the same transition, layer and dock as RequestPopup, so the two routes should be changed
// together. With a null queue nothing opens; there is no fallback to the popup manager.
template <class Popup>
void QueuePopup(const Value& params, const Ref<PopupQueueHandler>& popupQueue) {
    if (popupQueue) {
        popupQueue->AddPopup(ClassOf<BasePopup>::Of<Popup>(), ClassOf<BasePopupTransition>(), params,
                             PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

// The terms open over the web only: an address of another kind is refused by the browser's opener.
void OpenTermsPage() {
    // Read at each tap, so the address is the one the game parameters hold at that moment. Without
    // parameters or without an address the tap does nothing.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (parameters && parameters->pTermsAndConditionsURL) {
        SystemBrowser::Open(*parameters->pTermsAndConditionsURL);
    }
}

// A name that the layout lacks is passed over silently, so after a component is renamed its button
// simply stops reacting. The handler is added to the signal, not swapped in: wiring the same
// button twice would run it twice per tap.
void WireButton(BasePopup& popup, const char* name, const Callback<void(const Ref<BaseButton>&)>& handler) {
    if (Ref<BaseButton> button = popup.GetComponentByName<BaseButton>(name)) {
        button->triggeredSignal()->add(handler);
    }
}

using PermissionRequest = Callback<void(const Ref<UserPermissionsService>&, const Callback<void()>&,
                                        const UserPermissionsService::ErrorCallback&)>;

/// Sends a request of the permissions service behind the busy screen. Taken, the feature's next missing step
/// opens and the popup closes; refused, the error shows over the popup, which stays for another try.
void SendPermissionRequest(const Ref<BasePopup>& popup, const std::string& permissionKey,
                           const PermissionRequest& send) {
    // Without the service neither callback runs and the popup stays open, since closing is left to
    // the taken callback.
    const Ref<UserPermissionsService>& service = ServiceManager::pUserPermissionsService;
    if (!service) {
        // Nobody would answer: a busy screen shown before must not stay up.
        NativeDialogController::HideSpinner();
        return;
    }
    // Shown before the request goes out, so that an answer arriving during the call itself still
    // finds the busy screen up and takes it down. Both callbacks must hide it; any new way to
    // finish has to do so too.
    NativeDialogController::ShowSpinner("");
    // The callback holds the popup weakly, so a pending request does not keep it alive. If it is
    // gone when the answer comes, lock() gives null and just the closing is skipped.
    const Weak<BasePopup> weak(popup);
    const Callback<void()> taken([weak, permissionKey] {
        NativeDialogController::HideSpinner();
        // This does not depend on the popup still being there: a player who closed it while the
        // request was under way still gets the next missing step.
        if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions) {
            permissions->ShowFeedbackIfNotAllowed(permissionKey);
        }
        if (Ref<BasePopup> open = weak.lock()) {
            open->CloseMe();
        }
    });
    // Captures nothing of the popup and leaves it untouched, so the tick or the typed text is
    // still there for the next try.
    const UserPermissionsService::ErrorCallback refused([](const Ref<ServerError>& error) {
        NativeDialogController::HideSpinner();
        SimpleTextPopup::ShowError(error);
    });
    send(service, taken, refused);
}

/// Confirms the terms: accepted with the tick, or the changed terms seen.
void SendConfirmation(const Ref<BasePopup>& popup, const std::string& permissionKey, bool accept) {
    SendPermissionRequest(
        popup, permissionKey,
        PermissionRequest([accept](const Ref<UserPermissionsService>& service, const Callback<void()>& taken,
                                   const UserPermissionsService::ErrorCallback& refused) {
            // The tick popups pass true and reach AcceptTermsAndConditions;
            // PermissionTermsUpdatedPopup passes false and reaches SeenTermsAndConditions.
            // Everything around the call is the same for both.
            if (accept) {
                service->AcceptTermsAndConditions(taken, refused);
            } else {
                service->SeenTermsAndConditions(taken, refused);
            }
        }));
}

// A ticking box or a complete entry: the confirm button is green and takes taps, else grey and takes none.
void ShowConfirmable(const Ref<ComposedButton>& button, bool confirmable) {
    if (button) {
        button->SetColors(confirmable ? TICKED_SCHEME : UNTICKED_SCHEME);
        button->touchable = confirmable;
    }
}

}  // namespace

std::vector<std::string> PermissionTermsToAcceptBasePopup::dynamicDependencies() const {
    return {BaseCheckBox::LAYOUT};
}

// Shared by the regular and the age-based terms popups. The components are looked up before the
// closing onCheckBoxChanged(), which works on these fields and would otherwise find them null.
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
    // Called once by hand, because no change signal has come yet: it brings the button and the
    // icon in line with the box's starting state.
    onCheckBoxChanged();
}

// Sets the button and icon from the box's current state instead of flipping them, so an extra
// signal does no harm. A layout without the box counts as unticked, which keeps the button off.
void PermissionTermsToAcceptBasePopup::onCheckBoxChanged() {
    const bool ticked = mCheckBox && mCheckBox->selected();
    ShowConfirmable(mConfirmButton, ticked);
    if (mConfirmIcon) {
        mConfirmIcon->Load(ticked ? TICKED_ICON : UNTICKED_ICON);
    }
}

// The tick is read again at the moment of sending, so a trigger that arrives while the box is
// unticked sends nothing, whatever the button looks like.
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
    // The base call does the wiring of the box and the buttons and reads the key; without it the
    // popup could not be confirmed.
    PermissionTermsToAcceptBasePopup::OnComponentsCreated();
    if (Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        // The text is set from code because it takes the product's name as a parameter, which a
        // fixed localized text in the layout could not supply.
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

// No cancel button is wired here. The popup is closed by SendPermissionRequest once the
// confirmation is taken, so after a refusal it stays up and the player has to confirm again.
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

// Takes no key, unlike most of the others: this popup sends no request and asks for no follow-up,
// so its params map is empty.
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

void PermissionUserBirthPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionUserBirthPopup>(KeyParams(permissionKey));
}

void PermissionUserBirthPopup::OpenWithQueue(const std::string& permissionKey,
                                             const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionUserBirthPopup>(KeyParams(permissionKey), popupQueue);
}

// Works on its arguments alone, with the current time passed in, so the same input gives the same
// result. For example "2", "1", "1970" gives 86400000, one day after the epoch, as long as nowMs
// is not earlier.
std::optional<double> PermissionUserBirthPopup::DateOf(const std::string& day, const std::string& month,
                                                       const std::string& year, int64_t nowMs) {
    // Accepts one to four ASCII digits and nothing else: "05" gives 5, while "", "-1", "1 2" and
    // "12345" give none. The check comes before std::stoi, which would throw on text without
    // digits and would quietly read "12ab" as 12.
    const auto number = [](const std::string& text) -> std::optional<int32_t> {
        if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return std::stoi(text);
    };
    const std::optional<int32_t> d = number(day);
    const std::optional<int32_t> m = number(month);
    const std::optional<int32_t> y = number(year);
    // The year is compared as typed, with no century added: "85" is the year 85, falls below
    // FIRST_YEAR and gives none.
    if (!d || !m || !y || *y < FIRST_YEAR) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                           std::chrono::day(static_cast<unsigned>(*d))};
    // Checks the three numbers together, leap years included: 29 2 2024 passes, 29 2 2023 does
    // not. It must come before sys_days, which would turn 29 2 2023 into 1 March instead of
    // refusing it.
    if (!date.ok()) {
        return std::nullopt;
    }
    // sys_days counts whole days from 1 January 1970 in UTC, so days before it come out negative:
    // 31 12 1969 gives -86400000. A negative result is a valid date and not an error mark; failure
    // is told by the empty optional.
    const int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::sys_days(date).time_since_epoch()).count();
    // Compares midnight at the start of the day with the present moment, so the current UTC day
    // passes and the next one is refused.
    if (ms > nowMs) {
        return std::nullopt;
    }
    // Exact in spite of the change of type: dates with four-digit years stay far below 2^53 ms, up
    // to which a double holds every whole number.
    return static_cast<double>(ms);
}

void PermissionUserBirthPopup::OnComponentsCreated() {
    mPermissionKey = pParams.get(PermissionTermsToAcceptBasePopup::PERMISSION_KEY).asText();
    // The same component is fetched twice: here as a ComposedButton, for its colours and touch
    // state, and below through WireButton as a BaseButton, for its taps.
    mConfirmButton = GetComponentByName<ComposedButton>("confirm_button");
    mDay = GetComponentByName<SmartInputText>("day_input_text");
    mMonth = GetComponentByName<SmartInputText>("month_input_text");
    mYear = GetComponentByName<SmartInputText>("year_input_text");
    for (const Ref<SmartInputText>& input : {mDay, mMonth, mYear}) {
        if (input) {
            input->inputTextChangeSignal()->add(Bind(this, &PermissionUserBirthPopup::onInputChanged));
        }
    }
    WireButton(*this, "confirm_button", Bind(this, &PermissionUserBirthPopup::onConfirm));
    // Judges the fields as they stand at opening; while they make no date, the button starts grey
    // before anything is typed.
    onInputChanged();
}

// A missing field or one without text becomes an empty string, which DateOf refuses, so all three
// fields must be filled. Spaces around a number are trimmed first, because DateOf takes digits
// only: " 7 " counts as 7.
std::optional<double> PermissionUserBirthPopup::typedDate() const {
    const auto typed = [](const Ref<SmartInputText>& input) {
        return input ? std::string(Text::Trim(input->text().value_or(""))) : std::string();
    };
    return DateOf(typed(mDay), typed(mMonth), typed(mYear), Clock::WallMs());
}

// Runs the same typedDate() as onConfirm, so the button's look and the sending follow one rule. A
// change in any one field judges all three again.
void PermissionUserBirthPopup::onInputChanged() {
    ShowConfirmable(mConfirmButton, typedDate().has_value());
}

void PermissionUserBirthPopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    // Worked out anew from the fields instead of being kept from the last change, so what is sent
    // is what the fields hold at the tap.
    const std::optional<double> date = typedDate();
    if (!date) {
        return;
    }
    SendPermissionRequest(
        Ref<BasePopup>(this), mPermissionKey,
        PermissionRequest([date](const Ref<UserPermissionsService>& service, const Callback<void()>& taken,
                                 const UserPermissionsService::ErrorCallback& refused) {
            // The dereference relies on the empty case having returned above; the lambda carries
            // its own copy of the date.
            service->UpdateDateOfBirth(*date, taken, refused);
        }));
}

void PermissionParentsEmailRequiredPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionParentsEmailRequiredPopup>(KeyParams(permissionKey));
}

void PermissionParentsEmailRequiredPopup::OpenWithQueue(const std::string& permissionKey,
                                                        const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionParentsEmailRequiredPopup>(KeyParams(permissionKey), popupQueue);
}

// The base class prepares the address entry and must run first; this override adds the feature key
// for the follow-up and the cancel button.
void PermissionParentsEmailRequiredPopup::OnComponentsCreated() {
    EmailRequiredBasePopup::OnComponentsCreated();
    mPermissionKey = pParams.get(PermissionTermsToAcceptBasePopup::PERMISSION_KEY).asText();
    WireButton(*this, "cancel_button", Bind(this, &PermissionParentsEmailRequiredPopup::onCancel));
}

// Closing is left to SendPermissionRequest, so a refused address stays in the popup to be
// corrected. The address is captured by value, because the reference belongs to the caller.
void PermissionParentsEmailRequiredPopup::OnConfirmed(const std::string& email) {
    SendPermissionRequest(
        Ref<BasePopup>(this), mPermissionKey,
        PermissionRequest([email](const Ref<UserPermissionsService>& service, const Callback<void()>& taken,
                                  const UserPermissionsService::ErrorCallback& refused) {
            service->SendParentsFirstApproval(email, taken, refused);
        }));
}

void PermissionParentsEmailRequiredPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void PermissionParentsEmailSentPopup::OpenWith() {
    RequestPopup<PermissionParentsEmailSentPopup>(Value::MakeMap());
}

void PermissionParentsEmailSentPopup::OpenWithQueue(const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionParentsEmailSentPopup>(Value::MakeMap(), popupQueue);
}

std::vector<std::string> PermissionParentsEmailSentPopup::dynamicDependencies() const {
    return {LOCK_PICTURE};
}

// Confirming here just closes the popup, so no key is read and no permission is asked again.
void PermissionParentsEmailSentPopup::OnComponentsCreated() {
    WireButton(*this, "confirm_button", Bind(this, &PermissionParentsEmailSentPopup::onConfirm));
}

void PermissionParentsEmailSentPopup::onConfirm(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void PermissionParentsEmailFailedPopup::OpenWith(const std::string& permissionKey) {
    RequestPopup<PermissionParentsEmailFailedPopup>(KeyParams(permissionKey));
}

void PermissionParentsEmailFailedPopup::OpenWithQueue(const std::string& permissionKey,
                                                      const Ref<PopupQueueHandler>& popupQueue) {
    QueuePopup<PermissionParentsEmailFailedPopup>(KeyParams(permissionKey), popupQueue);
}

std::vector<std::string> PermissionParentsEmailFailedPopup::dynamicDependencies() const {
    return {LOCK_PICTURE};
}

// The key is kept for one purpose, to be handed on to the address popup on a retry; this popup
// sends no request itself.
void PermissionParentsEmailFailedPopup::OnComponentsCreated() {
    mPermissionKey = pParams.get(PermissionTermsToAcceptBasePopup::PERMISSION_KEY).asText();
    WireButton(*this, "confirm_button", Bind(this, &PermissionParentsEmailFailedPopup::onRetry));
    WireButton(*this, "cancel_button", Bind(this, &PermissionParentsEmailFailedPopup::onCancel));
}

void PermissionParentsEmailFailedPopup::onRetry(const Ref<BaseButton>& /*button*/) {
    CloseMe();
    // Passing the same key lets the request for the new address end in the follow-up for the
    // feature the player first wanted. It goes through the popup manager even when this popup was
    // opened from a queue.
    PermissionParentsEmailRequiredPopup::OpenWith(mPermissionKey);
}

void PermissionParentsEmailFailedPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

}  // namespace tl
