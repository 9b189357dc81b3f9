#include "client/game/scenes/login/ui/LoginBaseDisplayer.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/states/LoginStateBase.h"
#include "client/game/scenes/login/ui/FlagSelectPopUp.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"
#include "client/managers/application/GameUpdatedScreen.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* LOCALE_PREFIX = "locale.";
constexpr const char* PLATFORM_PART_SUFFIX = ".halvane";
constexpr const char* LOCALE_TYPE = "locale";
constexpr const char* CHANGING_LANGUAGE = "KT_LOADING_CHANGING_LANGUAGE";
constexpr int32_t LOCALE_FILE_COUNT = 2;

}  // namespace

LoginBaseDisplayer::LoginBaseDisplayer(const Ref<GameLoginScene>& scene, const Ref<LoginStateBase>& state)
    : mScene(scene), mState(state) {}

Ref<GameLoginScene> LoginBaseDisplayer::scene() const {
    return mScene.lock();
}

void LoginBaseDisplayer::Update(double time, double deltaTime) {
    if (mSliding) {
        refreshInputPositions();
    }
    OnUpdate(time, deltaTime);
}

void LoginBaseDisplayer::BackToPresentation(const Ref<BaseButton>&) {
    if (Ref<GameLoginScene> owner = scene()) {
        owner->ToPresentation();
    }
}

void LoginBaseDisplayer::setSlide(const Ref<TweenBase>& slide) {
    if (Ref<TweenBase> running = std::exchange(mSlide, slide); running && running != slide) {
        running->Dispose();
    }
}

void LoginBaseDisplayer::setForm(const Ref<DisplayObject>& container, const Ref<LoginFormFields>& fields) {
    mForm = container;
    mFormInputs = {fields->nameInput(), fields->passwordInput()};
    if (mForm) {
        const double scale = ApplicationStateHandler::ScreenMinScale();
        mFormStartX = mForm->x();
        mFormFinalX = mFormStartX + mForm->width() + HIDDEN_MARGIN * scale;
        mForm->setVisible(false);
    }
}

void LoginBaseDisplayer::ShowRememberChoice(const Ref<BaseCheckBox>& box) {
    if (box) {
        box->setLabel(REMEMBER_LABEL);
        box->setSelected(LoginHelper::pRememberPasswordChecked);
    }
}

void LoginBaseDisplayer::slideFormIn() {
    if (!mForm) {
        return;
    }
    mForm->setVisible(true);
    const Ref<GameLoginScene> owner = scene();
    if (owner && owner->pFirstSetup) {
        setSlide(nullptr);
        mSliding = false;
        mForm->setX(mFormStartX);
        refreshInputPositions();
        return;
    }
    slideFormTo(mFormStartX, false);
}

void LoginBaseDisplayer::slideFormOut() {
    if (mForm) {
        slideFormTo(mFormFinalX, true);
    }
}

void LoginBaseDisplayer::placeFormToTheSide() {
    if (mForm) {
        setSlide(nullptr);
        mSliding = false;
        mForm->setX(mFormFinalX);
        mForm->setVisible(false);
    }
}

void LoginBaseDisplayer::slideFormTo(double x, bool hideAtEnd) {
    const Ref<TweenBase> slide = TweenX::Create()->Tween(Ref<Object>(mForm), mForm->x(), x, SLIDE_MS);
    slide->OnComplete([weak = Weak<LoginBaseDisplayer>(Ref<LoginBaseDisplayer>(this)), x, hideAtEnd](const Value&) {
        Ref<LoginBaseDisplayer> form = weak.lock();
        if (!form || !form->mForm) {
            return;
        }
        form->mSliding = false;
        form->mSlide = nullptr;
        form->mForm->setX(x);
        if (hideAtEnd) {
            form->mForm->setVisible(false);
        }
        form->refreshInputPositions();
    });
    setSlide(slide);
    mSliding = true;
    slide->Start();
}

void LoginBaseDisplayer::refreshInputPositions() {
    for (const Ref<SmartInputText>& input : mFormInputs) {
        if (input) {
            input->RefreshPosition();
        }
    }
}

bool LoginBaseDisplayer::GameIsAvailable(const std::string& country) {
    if (SFSConfig::IsVersionUnderMaintenance(country)) {
        UnderMaintenanceScreen::ShowForEndpointFailure();
        return false;
    }
    if (!SFSConfig::IsVersionActive()) {
        GameUpdatedScreen::Show();
        return false;
    }
    return true;
}

void LoginBaseDisplayer::OpenCountrySelection(const Ref<BaseButton>&) {
    Value params = Value::MakeMap();
    // The popup may outlive the form (the scene can change under it): the choice reaches only a form still there.
    params.set(FlagSelectPopUp::PARAM_CALLBACK,
               FlagSelectPopUp::WrapCallback(
                   [weak = Weak<LoginBaseDisplayer>(Ref<LoginBaseDisplayer>(this))](const std::string& country) {
                       if (Ref<LoginBaseDisplayer> form = weak.lock()) {
                           form->UpdateLocalizedContent(country);
                       }
                   }));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<FlagSelectPopUp>(), ClassOf<BasePopupTransition>(),
                                              params);
}

void LoginBaseDisplayer::UpdateLocalizedContent(const std::string& countryCode) {
    if (mAppliedCountry == countryCode) {
        return;
    }
    Ref<LoginBaseDisplayer> self(this);
    mAppliedCountry = countryCode;
    LoginHelper::pCountryPossibility = countryCode;
    NativeDialogController::ShowSpinner(CHANGING_LANGUAGE);
    OnUpdateLocalizedContent();
    if (Ref<LoginStateBase> state = mState.lock()) {
        state->UpdateLocalizedContent();
    }
    releaseLocaleFiles();
    loadLocaleFiles();
    if (const Ref<SocialService>& social = ServiceManager::pSocialService) {
        social->SetupServers(countryCode);
    }
}

void LoginBaseDisplayer::loadLocaleFiles() {
    mLocale = CatalogsModel::pGameParameters->GetLocaleEntryByCountry(mAppliedCountry.value_or(""));
    const std::string mainId = LOCALE_PREFIX + (mLocale ? mLocale->pLocale : std::string());
    ResourceManager& resources = *ResourceManager::GetInstance();
    mLocaleMain = mLocale ? resources.GetResource(mainId, std::string(LOCALE_TYPE)) : nullptr;
    mLocaleSecond = mLocale ? resources.GetResource(mainId + PLATFORM_PART_SUFFIX, std::string(LOCALE_TYPE)) : nullptr;
    // A file without a resource is settled at once, so that the busy screen never waits for it.
    mLocaleSettled = (mLocaleMain ? 0 : 1) + (mLocaleSecond ? 0 : 1);
    const Ref<LoginBaseDisplayer> self(this);
    for (const Ref<Resource>& file : {mLocaleMain, mLocaleSecond}) {
        if (file) {
            file->LoadAndPointee(self);
        }
    }
    onLocaleFileSettled();
}

void LoginBaseDisplayer::onResourceLoaded(const Ref<Resource>& resource) {
    if (resource && (resource == mLocaleMain || resource == mLocaleSecond)) {
        ++mLocaleSettled;
        onLocaleFileSettled();
    }
}

void LoginBaseDisplayer::onResourceError(const Ref<Resource>& resource) {
    if (resource && (resource == mLocaleMain || resource == mLocaleSecond)) {
        // The texts of the language stay as they were; the form is usable in them.
        LogWarn("the locale file \"{}\" did not load; the texts stay as they are", resource->pId);
        ++mLocaleSettled;
        onLocaleFileSettled();
    }
}

void LoginBaseDisplayer::onLocaleFileSettled() {
    if (mLocaleSettled < LOCALE_FILE_COUNT) {
        return;
    }
    std::vector<Value> contents;
    for (const Ref<Resource>& file : {mLocaleMain, mLocaleSecond}) {
        if (file && file->isLoaded()) {
            contents.push_back(file->content());
        }
    }
    if (mLocale && !contents.empty()) {
        LocalizationManager::GetInstance()->InitMultiple(mLocale, std::move(contents));
    }
    releaseLocaleFiles();
    NativeDialogController::HideSpinner();
}

void LoginBaseDisplayer::releaseLocaleFiles() {
    const Ref<LoginBaseDisplayer> self(this);
    for (Ref<Resource>* file : {&mLocaleMain, &mLocaleSecond}) {
        if (Ref<Resource> held = std::exchange(*file, nullptr)) {
            held->Unload(self);
        }
    }
    mLocaleSettled = 0;
}

void LoginBaseDisplayer::Dispose() {
    releaseLocaleFiles();
    setSlide(nullptr);
    mForm = nullptr;
    mFormInputs.clear();
    mScene.reset();
    mState.reset();
}

}  // namespace tl
