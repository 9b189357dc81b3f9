/*
 * Shows the two balances by reading them from the user's currency model, once when the layout is
 * built and again on its change signals. A handler rewrites both numbers and then, on a rise,
 * tweens the scale of the one that rose. The callbacks are kept in fields because OnDispose needs
 * them to unsubscribe.
 */
#include "client/game/scenes/lobby/ui/LobbyCurrencyHud.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/BindWeak.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"

namespace tl {

void LobbyCurrencyHud::OnComponentsCreated() {
    mSoftText = GetComponentByName<DynamicTextfield>("soft_currency_text");
    mHardText = GetComponentByName<DynamicTextfield>("hard_currency_text");
    mSoftIcon = GetComponentByName<DisplayObject>("soft_currency_icon");
    mHardIcon = GetComponentByName<DisplayObject>("hard_currency_icon");
    if (const Ref<UserModel>& user = GameModels::pUser; user && user->Currency) {
        // Bound weakly, so the subscription alone does not keep this bar alive.
        mOnSoft = BindWeak(this, &LobbyCurrencyHud::onSoftChanged);
        mOnHard = BindWeak(this, &LobbyCurrencyHud::onHardChanged);
        user->Currency->SoftCurrencyChanged->add(mOnSoft);
        user->Currency->HardCurrencyChanged->add(mOnHard);
    }
    writeBalances();
}

void LobbyCurrencyHud::writeBalances() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Currency) {
        return;
    }
    const std::pair<Ref<DynamicTextfield>, std::string_view> balances[] = {
        {mSoftText, CurrencyModel::SOFT},
        {mHardText, CurrencyModel::HARD},
    };
    for (const auto& [field, key] : balances) {
        if (field) {
            field->setText(std::to_string(user->Currency->GetValue(key)));
        }
    }
}

void LobbyCurrencyHud::onSoftChanged(int32_t before, int32_t after) {
    writeBalances();
    // The amounts passed in only decide the bounce: 100 to 150 bounces, 150 to 100 just shows the
    // new number.
    if (after > before) {
        bounce(mSoftText);
    }
}

void LobbyCurrencyHud::onHardChanged(int32_t before, int32_t after) {
    writeBalances();
    if (after > before) {
        bounce(mHardText);
    }
}

void LobbyCurrencyHud::bounce(const Ref<DynamicTextfield>& field) {
    if (!field) {
        return;
    }
    // One field holds the running bounce for both numbers, so a new bounce disposes the one before
    // it. The number starts at 1.3 times its size and eases back to 1 in 400 ms.
    if (Ref<TweenBase> running = std::exchange(mBounce, nullptr)) {
        running->Dispose();
    }
    mBounce = Tween2DScale::Create()->Tween(Ref<Object>(field), BOUNCE_SCALE, 1, BOUNCE_MS, &Easing::Back.Out);
    mBounce->Start();
}

Ref<DisplayObject> LobbyCurrencyHud::iconOf(const std::string& currency) const {
    if (currency == CurrencyModel::SOFT) {
        return mSoftIcon;
    }
    return currency == CurrencyModel::HARD ? mHardIcon : nullptr;
}

// A key other than SOFT reads the hard currency's number; before the layout is built the result is
// empty.
std::string LobbyCurrencyHud::shownBalance(const std::string& currency) const {
    const Ref<DynamicTextfield>& field = currency == CurrencyModel::SOFT ? mSoftText : mHardText;
    return field ? field->text() : std::string();
}

void LobbyCurrencyHud::OnDispose() {
    if (Ref<TweenBase> running = std::exchange(mBounce, nullptr)) {
        running->Dispose();
    }
    // The user may have gone before this bar, hence the checks.
    if (const Ref<UserModel>& user = GameModels::pUser; user && user->Currency) {
        user->Currency->SoftCurrencyChanged->remove(mOnSoft);
        user->Currency->HardCurrencyChanged->remove(mOnHard);
    }
    mOnSoft = nullptr;
    mOnHard = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
