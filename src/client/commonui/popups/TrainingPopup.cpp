/*
 * Offers a game mode's training and routes the player's answer. OpenWith turns the mode's
 * catalogue entry into a map of parameters and queues the popup, which later reads everything back
 * from pParams, so the two sides meet only in the PARAM_ keys. OnComponentsCreated connects the
 * buttons, and OnEnter fills in the background and the texts. The three ways out (confirm, reject,
 * a tap outside) share mAnswered, so the first one taken wins and the others then do nothing.
 */
#include "client/commonui/popups/TrainingPopup.h"

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* BACKGROUND_PREFIX = "big_asset.";
constexpr const char* BACKGROUND_SUFFIX = "_bg";

// An empty callback tests false and is skipped, so callers may pass the parameter on without
// checking that OpenWith was given one.
void RunWrapped(const Value& wrapped) {
    if (const Callback<void()> callback = PopupCallbackHolder<void()>::Unwrap(wrapped)) {
        callback();
    }
}

}  // namespace

bool TrainingPopup::OpenWith(int32_t gameMode, const Ref<ChoiceOverlayConfiguration>& configuration,
                             const Callback<void()>& callback, const Callback<void()>& cancel) {
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(gameMode) : nullptr;
    // Both an unknown mode and a mode without a training key end here, before anything is queued,
    // so the caller can go on without the offer.
    if (!mode || mode->TrainingResId.empty()) {
        return false;
    }
    Value params = Value::MakeMap();
    // The keys are joined here and localized in OnEnter: a TrainingResId of "ABC" gives
    // "ABC_FIRST_TIME_HEADER" and "ABC_FIRST_TIME_QUESTION".
    params.set(PARAM_TITLE, mode->TrainingResId + HEADER_SUFFIX);
    params.set(PARAM_MESSAGE, mode->TrainingResId + QUESTION_SUFFIX);
    params.set(PARAM_CONFIRM, CONFIRM_KEY);
    params.set(PARAM_REJECT, REJECT_KEY);
    params.set(PARAM_NAME, mode->TrainingId);
    params.set(PARAM_SCENE, mode->SceneId);
    // The key is set only when there is a configuration; onReject takes its absence as the sign to
    // run the declined callback instead.
    if (configuration) {
        params.set(PARAM_CONFIGURATION, Value(configuration));
    }
    params.set(PARAM_DECLINED, PopupCallbackHolder<void()>::Wrap(callback));
    params.set(PARAM_CANCELLED, PopupCallbackHolder<void()>::Wrap(cancel));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<TrainingPopup>(), ClassOf<BasePopupTransition>(),
                                              params, PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    return true;
}

void TrainingPopup::OnComponentsCreated() {
    BaseInformationPopup::OnComponentsCreated();
    mBackground = GetComponentByName<DynamicImage>("training_background");
    if (const Ref<BaseButton> confirm = GetComponentByName<BaseButton>("confirm_button")) {
        confirm->triggeredSignal()->add(Bind(this, &TrainingPopup::onConfirm));
    }
    if (const Ref<BaseButton> reject = GetComponentByName<BaseButton>("cancel_button")) {
        reject->triggeredSignal()->add(Bind(this, &TrainingPopup::onReject));
    }
}

void TrainingPopup::OnEnter() {
    mAnswered = false;
    if (mBackground) {
        // A Name of "abc" loads "big_asset.abc_bg".
        mBackground->Load(BACKGROUND_PREFIX + textParam(PARAM_NAME) + BACKGROUND_SUFFIX);
    }
    if (const Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        message->setText(localize(textParam(PARAM_MESSAGE)));
    }
    // The heading shows in the HTML field, so that a training's title may carry its own markup.
    if (mTitle) {
        mTitle->setVisible(false);
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("html_message_text")) {
        title->setHtmlText(localize(textParam(PARAM_TITLE)));
    }
    if (const Ref<BaseButton> confirm = GetComponentByName<BaseButton>("confirm_button")) {
        confirm->setText(localize(textParam(PARAM_CONFIRM)));
    }
    if (const Ref<BaseButton> reject = GetComponentByName<BaseButton>("cancel_button")) {
        reject->setText(localize(textParam(PARAM_REJECT)));
    }
}

// The scene change closes every popup, this one too.
void TrainingPopup::onConfirm(const Ref<BaseButton>&) {
    if (mAnswered) {
        return;
    }
    // Set before the scene change, so that closing the popup on the way cannot count as a second
    // answer. Neither wrapped callback runs on this path.
    mAnswered = true;
    SceneManager::GetInstance()->ChangeScene(pParams.get(PARAM_SCENE).asInt());
}

void TrainingPopup::onReject(const Ref<BaseButton>&) {
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    const Ref<ChoiceOverlayConfiguration> configuration =
        pParams.get(PARAM_CONFIGURATION).asObjectOf<ChoiceOverlayConfiguration>();
    // The configuration and the callback are taken out of pParams before CloseMe, so the steps
    // after it do not depend on the state of a closing popup.
    const Value declined = pParams.get(PARAM_DECLINED);
    CloseMe();
    if (configuration) {
        ChoiceOverlayBasePopup::OpenWith(configuration);
    } else {
        RunWrapped(declined);
    }
}

// A tap outside reopens nothing: only the cancel callback runs.
void TrainingPopup::OnCloseFromBlocker() {
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    RunWrapped(pParams.get(PARAM_CANCELLED));
}

}  // namespace tl
