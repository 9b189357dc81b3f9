/*
 * Shows a sanction with up to three buttons that lead to web pages. ParamsOf packs the texts, the
 * callback and a bit mask of wanted buttons into the parameters, for a direct request and a queued
 * one alike. OnEnter decodes the mask, hides the buttons that were not asked for and centres the
 * rest. The yes and no handlers inherited from SimpleYesNoPopup are overridden to open pages from
 * the game parameters, while the third button looks up the helpline of the player's country.
 */
#include "client/commonui/popups/UserModerationWarningPopup.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

// Entries must be lower case, because HasHelpline lowers the code before it compares. The stated
// size must equal the number of entries: a larger one would add empty strings at the end, and a
// player with no country would then match.
constexpr std::array<std::string_view, 19> HELPLINE_COUNTRIES = {
    "dk", "alpha", "beta", "rc", "au", "ca", "de", "es", "fi", "fr",
    "gb", "ie",    "nl",   "no", "nz", "pl", "se", "tr", "us",
};

// Pages open only over the web: an address of another scheme could start a program.
void OpenWebPage(const std::optional<std::string>& address) {
    // The comparison is case-sensitive and an unset address fails it, so in both cases a press
    // does nothing.
    if (address && (address->starts_with("https://") || address->starts_with("http://"))) {
        SystemBrowser::Open(*address);
    }
}

// Gives an empty string when there is no user or no country; HasHelpline finds no such entry, so
// the help button then opens nothing.
std::string PlayerCountry() {
    return GameModels::pUser ? Text::ToLower(GameModels::pUser->Country.value_or("")) : std::string();
}

}  // namespace

bool UserModerationWarningPopup::HasHelpline(const std::string& countryCode) {
    return std::ranges::find(HELPLINE_COUNTRIES, Text::ToLower(countryCode)) != HELPLINE_COUNTRIES.end();
}

Value UserModerationWarningPopup::ParamsOf(const Ref<TovrinCategorisationModel>& behaviorStatus,
                                           const Answered& callback) {
    // One bit for each button, so they combine freely: a helpline and a help centre without rules
    // give 2 | 8 = 10.
    int32_t buttons = 0;
    buttons |= behaviorStatus->popupShowHelpline ? HELPLINE_BUTTON : 0;
    buttons |= behaviorStatus->popupShowRules ? RULES_BUTTON : 0;
    buttons |= behaviorStatus->popupShowHelpCenter ? HELPER_CENTER_BUTTON : 0;
    // The time is stamped while the parameters are built. For a queued popup that is the moment of
    // queueing, not the moment it appears.
    behaviorStatus->shownTime = DeltaTime::pLastTime;
    Value params = Value::MakeMap();
    params.set(PARAM_MESSAGE, behaviorStatus->GetFormattedMessage());
    params.set(PARAM_TITLE, behaviorStatus->GetFormattedTitle());
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(int32_t)>::Wrap(callback));
    params.set(PARAM_POPUP_STYLE, POPUP_WARNING);
    params.set(PARAM_BUTTON_CONFIG, buttons);
    return params;
}

void UserModerationWarningPopup::Show(const Ref<TovrinCategorisationModel>& behaviorStatus, const Answered& callback) {
    if (!behaviorStatus) {
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<UserModerationWarningPopup>(),
                                              ClassOf<BasePopupTransition>(), ParamsOf(behaviorStatus, callback),
                                              PopupManager::CRITICAL_LAYER, PopupManager::DOCK_CENTER);
}

void UserModerationWarningPopup::AddToPopupQueue(const Ref<TovrinCategorisationModel>& behaviorStatus,
                                                 const Ref<PopupQueueHandler>& popupQueue, const Answered& callback) {
    if (!behaviorStatus || !popupQueue) {
        return;
    }
    popupQueue->AddPopup(ClassOf<BasePopup>::Of<UserModerationWarningPopup>(), ClassOf<BasePopupTransition>(),
                         ParamsOf(behaviorStatus, callback), PopupManager::CRITICAL_LAYER, PopupManager::DOCK_CENTER);
}

void UserModerationWarningPopup::OnComponentsCreated() {
    SimpleYesNoPopup::OnComponentsCreated();
    // The names in the layout come from the yes/no popup: its cancel button is the rules button
    // here, answered by OnNoButton, and its confirm button is the help centre button, answered by
    // OnYesButton. Only the third button needs a handler of its own.
    mRulesButton = GetComponentByName<BaseButton>("cancel_button");
    mHelpCenterButton = GetComponentByName<BaseButton>("confirm_button");
    mHelpButton = GetComponentByName<BaseButton>("help_button");
    if (mHelpButton) {
        mHelpButton->triggeredSignal()->add(Bind(this, &UserModerationWarningPopup::onHelpButton));
    }
}

void UserModerationWarningPopup::OnEnter() {
    // The base runs first, so that the visibility set from the mask below has the last word.
    SimpleYesNoPopup::OnEnter();
    const int32_t buttons = pParams.get(PARAM_BUTTON_CONFIG).asInt();
    const std::pair<Ref<BaseButton>, int32_t> shown[] = {
        {mRulesButton, RULES_BUTTON}, {mHelpCenterButton, HELPER_CENTER_BUTTON}, {mHelpButton, HELPLINE_BUTTON}};
    for (const auto& [button, bit] : shown) {
        if (button) {
            // With a mask of 12 (4 | 8) the rules and help centre buttons show and the helpline
            // button is hidden.
            button->setVisible((buttons & bit) != 0);
        }
    }
    layOutButtons();
}

// The visible buttons close up, and the row stays centred.
void UserModerationWarningPopup::layOutButtons() {
    Ref<DisplayObjectList> buttons = GetComponentByName<DisplayObjectList>("buttons_list");
    if (!buttons) {
        return;
    }
    // The items are placed first because the list's width is read next. In a popup 600 wide, a
    // list of 400 starts at x = 100.
    buttons->PlaceItems();
    buttons->setX((width() - buttons->width()) / 2);
}

// The base handler is not called, so a press opens the page and gives no answer to the caller's
// callback.
void UserModerationWarningPopup::OnYesButton(const Ref<BaseButton>&) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    OpenWebPage(parameters ? parameters->pHelpCenterURL : std::nullopt);
}

void UserModerationWarningPopup::OnNoButton(const Ref<BaseButton>&) {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    OpenWebPage(parameters ? parameters->pWarningWhyURL : std::nullopt);
}

void UserModerationWarningPopup::onHelpButton(const Ref<BaseButton>&) {
    const std::string country = PlayerCountry();
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    // The settings are asked for only when the service exists and the country is listed; otherwise
    // settings is null and the press does nothing.
    const Ref<CountrySettings> settings =
        config && HasHelpline(country) ? config->GetCountrySettings(country) : nullptr;
    if (settings && !settings->pHelplineURL.empty()) {
        OpenWebPage(settings->pHelplineURL);
    }
}

}  // namespace tl
