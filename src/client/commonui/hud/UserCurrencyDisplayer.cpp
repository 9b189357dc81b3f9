#include "client/commonui/hud/UserCurrencyDisplayer.h"

#include <typeinfo>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

namespace {

constexpr const char* SOFT_CURRENCY = "soft";
constexpr const char* HARD_CURRENCY = "hard";
constexpr const char* MINING_TOKENS = "material_token";
// The browser's own counters, which the strip's pills match in look and place.
constexpr const char* BROWSER_COUNTERS = "currency_button";

bool InTheMine() {
    const int32_t scene = SceneManager::GetInstance()->currentScene();
    return scene == SceneManager::SCENE_ID_MINING_SCENE || scene == SceneManager::SCENE_ID_MINING_TUTORIAL;
}

}  // namespace

void UserCurrencyDisplayer::OnComponentsCreated() {
    mCurrencyButton = GetComponentByName<DisplayObject>("currency_button");
    mSoftText = GetComponentByName<DynamicTextfield>("soft_currency_text");
    mHardText = GetComponentByName<DynamicTextfield>("hard_currency_text");
    mMiningButton = GetComponentByName<DisplayObject>("mining_currency_button");
    mMiningText = GetComponentByName<DynamicTextfield>("mining_currency_text");
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->pPopupEnter->add(Bind(this, &UserCurrencyDisplayer::OnPopupChanged));
    popups->pPopupExited->add(Bind(this, &UserCurrencyDisplayer::OnPopupChanged));
    if (mShowWhenCreated) {
        mShowWhenCreated = false;
        Show();
    }
}

Ref<BrowserBasePopup> UserCurrencyDisplayer::OpenBrowser() {
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(popup)) {
            return browser;
        }
    }
    return nullptr;
}

// Only the content browser itself counts: the browsers built on it (pets, walls, leaderboards) let the strip fade in.
bool UserCurrencyDisplayer::ContentBrowserIsOpen() {
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (popup && typeid(*popup) == typeid(BrowserBasePopup)) {
            return true;
        }
    }
    return false;
}

// A browser stands in the middle of a stage wider than its own: the strip follows it sideways, so that its pills
// cover the browser's counters, which the confirmation's blocker dims, and one set of balances shows.
double UserCurrencyDisplayer::LeftEdge() const {
    const Ref<BrowserBasePopup> browser = OpenBrowser();
    const Ref<DisplayObject> counters =
        browser ? browser->GetComponentByName<DisplayObject>(BROWSER_COUNTERS) : nullptr;
    DisplayObjectContainer* holder = parent();
    if (!counters || !counters->parent() || !mCurrencyButton || !holder) {
        return 0;
    }
    const Point corner = holder->globalToLocal(counters->parent()->localToGlobal(Point{counters->x(), counters->y()}));
    return corner.x - mCurrencyButton->x();
}

void UserCurrencyDisplayer::OnPopupChanged() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    if (As<BrowserBuyContentConfirmationPopup>(Ref<Object>(current))) {
        Show();
    } else {
        Hide();
    }
}

void UserCurrencyDisplayer::Show() {
    if (!mLayoutResource) {
        // The balances are written once the layout is there, which the root asked for at its start.
        mShowWhenCreated = true;
        InitManually();
        return;
    }
    // A fade-out still under way would otherwise take the strip away again.
    StopFade();
    WriteBalances();
    const bool mine = InTheMine();
    if (mMiningButton) {
        mMiningButton->setVisible(mine);
    }
    if (mCurrencyButton) {
        mCurrencyButton->setVisible(!mine);
    }
    const Ref<PlovetteRoot> root = GlobalData::GetInstance()->plovetteRoot();
    setX(LeftEdge());
    setY(root ? root->GetActivityBarOffset() : 0);
    setVisible(true);
    // Over the content browser the balances are there already, in its own bar: they show at once instead of fading in.
    if (ContentBrowserIsOpen()) {
        setAlpha(1);
    } else {
        Fade(1, FADE_IN_MS);
    }
    touchable = true;
}

void UserCurrencyDisplayer::Hide() {
    mShowWhenCreated = false;
    Fade(0, FADE_OUT_MS);
    touchable = false;
}

void UserCurrencyDisplayer::WriteBalances() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return;
    }
    const std::pair<Ref<DynamicTextfield>, int32_t> balances[] = {
        {mSoftText, user->Currency->GetValue(SOFT_CURRENCY)},
        {mHardText, user->Currency->GetValue(HARD_CURRENCY)},
        {mMiningText, user->Inventory->GetAmount(MINING_TOKENS)},
    };
    for (const auto& [field, amount] : balances) {
        if (field) {
            field->setText(std::to_string(amount));
        }
    }
}

void UserCurrencyDisplayer::StopFade() {
    if (Ref<TweenBase> running = std::exchange(mFade, nullptr)) {
        running->Dispose();
    }
}

void UserCurrencyDisplayer::Fade(double to, double duration) {
    StopFade();
    Ref<TweenBase> fade =
        TweenAlpha::Create()->Tween(Ref<Object>(this), alpha(), to, duration, EasingFunctionQuintic::Out);
    mFade = fade;
    fade->Start();
}

void UserCurrencyDisplayer::OnDispose() {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->pPopupEnter->remove(Bind(this, &UserCurrencyDisplayer::OnPopupChanged));
    popups->pPopupExited->remove(Bind(this, &UserCurrencyDisplayer::OnPopupChanged));
    StopFade();
    DynamicSprite::OnDispose();
}

}  // namespace tl
