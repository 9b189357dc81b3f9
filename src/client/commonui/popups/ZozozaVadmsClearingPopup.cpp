/*
 * Lists the effects on the player and lets them ask the room to end one. Show passes the effects
 * through the params and Enter copies them into mEffects. A row's button calls Clear, which marks
 * the effect in mClearing and sends the request but leaves the row in place. OnUpdate then watches
 * the player's own effects through dropEnded, and the row goes once the effect has left them or
 * run out. Rows hold a weak link to the popup and read from it whether their effect is already
 * being cleared.
 */
#include "client/commonui/popups/ZozozaVadmsClearingPopup.h"

#include <algorithm>

#include "base/Log.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

/// The small picture of a social item, as the toasts show it.
constexpr const char* SMALL_PICTURE_SUFFIX = "_small";

bool Contains(const EffectList& effects, const Ref<GameInitialReceiveEntityEffectData>& effect) {
    return std::ranges::find(effects, effect) != effects.end();
}

/// Whether the player's own effects still hold this very entry: the room's "cpe" takes it out of them.
bool PlayerStillHas(const Ref<GameInitialReceiveEntityEffectData>& effect) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user or their effects the answer is no, so dropEnded then empties the list.
    return user && user->UserEffects && Contains(*user->UserEffects->Values, effect);
}

}  // namespace

// A row.

void ZozozaVadmsClearingItemRenderer::OnInnerComponentsCreated() {
    mClearButton = GetComponentByName<BaseButton>("clear_button");
    if (mClearButton) {
        mClearButton->triggeredSignal()->add(Bind(this, &ZozozaVadmsClearingItemRenderer::onClear));
        RegisterForDeactivationAtScroll(mClearButton);
    }
    RefreshData();
}

// Also runs with data that holds no effect: the name is then emptied, the icon hidden and the
// button disabled.
void ZozozaVadmsClearingItemRenderer::OnSetData(const Value& data) {
    mEffect = As<GameInitialReceiveEntityEffectData>(data.asObject());
    const Ref<ZozozaVadmCatalogItemValueObject> item = mEffect ? mEffect->pCatalog : nullptr;
    if (const Ref<TextField> name = GetComponentByName<TextField>("effect_name")) {
        name->setText(item ? localize(item->Name) : std::string());
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("effect_icon")) {
        icon->setVisible(item != nullptr);
        if (item) {
            icon->Load(item->GetPreviewViewId(true) + SMALL_PICTURE_SUFFIX);
        }
    }
    // The link is weak, so it may come back null; no effect then counts as being cleared.
    const Ref<ZozozaVadmsClearingPopup> popup = pPopup.lock();
    if (mClearButton) {
        // Set both ways on each fill, because onClear disables the button and the same row may
        // later show another effect.
        mClearButton->setEnabled(mEffect && !(popup && popup->clearing(mEffect)));
    }
    // Writes the time at once, so a newly filled row does not wait for the popup's next tick.
    ShowTimeLeft(SFSConnection::GetLocalUtcTime());
}

// The time left is held at zero or above: an end time of 10,000 read at 12,000 gives max(-2,000,
// 0), so 0 is shown.
void ZozozaVadmsClearingItemRenderer::ShowTimeLeft(double nowMs) {
    const Ref<TextField> time = GetComponentByName<TextField>("effect_time_left");
    if (!time || !mEffect) {
        return;
    }
    // A session effect lasts until the player leaves the room, whatever its end time says.
    time->setText(mEffect->pSessionEffect
                      ? localize("KT_SOCIAL_CLEAR_SESSION")
                      : StringFormatter::FormatMillisecondsInHMS(std::max(mEffect->pExpirationDate - nowMs, 0.0)));
}

// Takes the same path as a tap, including the checks in onClear.
void ZozozaVadmsClearingItemRenderer::PressClear() {
    onClear(mClearButton);
}

void ZozozaVadmsClearingItemRenderer::onClear(const Ref<BaseButton>&) {
    const Ref<ZozozaVadmsClearingPopup> popup = pPopup.lock();
    // The last check stops a second press from sending the request again while the first is still
    // unanswered.
    if (!popup || !mEffect || popup->clearing(mEffect)) {
        return;
    }
    popup->Clear(mEffect);
    if (mClearButton) {
        mClearButton->setEnabled(false);
    }
}

void ZozozaVadmsClearingItemRenderer::OnClean() {
    // Without an effect the row ignores presses and time updates until it gets data again.
    mEffect = nullptr;
}

// The popup.

ZozozaVadmsClearingPopup::ZozozaVadmsClearingPopup() {
    // Done in the constructor so that the alias is known before the components, rows among them,
    // are created.
    RegisterAliasClass(ZozozaVadmsClearingItemRenderer::ALIAS, ClassOf<Object>::Of<ZozozaVadmsClearingItemRenderer>());
}

void ZozozaVadmsClearingPopup::Show(const EffectList& effects) {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Has to come before the new popup is queued, since removal goes by class and would otherwise
    // cover that one as well.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<ZozozaVadmsClearingPopup>());
    Value listed = Value::MakeList();
    for (const Ref<GameInitialReceiveEntityEffectData>& effect : effects) {
        // Stored as a plain Object reference; Enter casts it back and skips entries that are not
        // effects.
        listed.push(Value(Ref<Object>(effect)));
    }
    Value params = Value::MakeMap();
    params.set(PARAM_EFFECTS, listed);
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<ZozozaVadmsClearingPopup>(), ClassOf<BasePopupTransition>(), params,
                         PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> ZozozaVadmsClearingPopup::dynamicDependencies() const {
    return {ZozozaVadmsClearingItemRenderer::LAYOUT};
}

void ZozozaVadmsClearingPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("item_list");
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &ZozozaVadmsClearingPopup::onClose));
    }
}

void ZozozaVadmsClearingPopup::Enter() {
    mEffects.clear();
    const Value& listed = pParams.get(PARAM_EFFECTS);
    for (size_t index = 0; index < listed.size(); ++index) {
        if (const auto effect = As<GameInitialReceiveEntityEffectData>(listed[index].asObject())) {
            mEffects.push_back(effect);
        }
    }
    // Effects may have ended between Show and Enter, so they are dropped before the first rows are
    // made.
    dropEnded(SFSConnection::GetLocalUtcTime());
    LogInfo("effects: the clearing popup lists {} effects", mEffects.size());
    showEffects();
}

void ZozozaVadmsClearingPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    const double now = SFSConnection::GetLocalUtcTime();
    // The room's answer is seen at once; the times left move by whole seconds.
    if (dropEnded(now)) {
        showEffects();
        return;
    }
    mSinceTickMs += deltaTime;
    if (mSinceTickMs >= TICK_MS) {
        mSinceTickMs = 0;
        showTimesLeft(now);
    }
}

// Takes out effects that have run out or left the player's own effects, and returns whether any
// went. A session effect is not judged by its end time, so it stays until the player no longer has
// it.
bool ZozozaVadmsClearingPopup::dropEnded(double nowMs) {
    const size_t before = mEffects.size();
    std::erase_if(mEffects, [nowMs](const Ref<GameInitialReceiveEntityEffectData>& effect) {
        const bool runOut = !effect->pSessionEffect && effect->pExpirationDate <= nowMs;
        return runOut || !PlayerStillHas(effect);
    });
    // Must follow the removal above, because it keeps just the marks whose effect is still listed.
    std::erase_if(mClearing, [this](const Ref<GameInitialReceiveEntityEffectData>& effect) {
        return !Contains(mEffects, effect);
    });
    // Comparing sizes is enough, since this method removes entries and adds none.
    return mEffects.size() != before;
}

void ZozozaVadmsClearingPopup::showEffects() {
    const bool any = !mEffects.empty();
    if (const Ref<DisplayObject> listed = GetComponentByName<DisplayObject>("effects_state")) {
        listed->setVisible(any);
    }
    if (const Ref<DisplayObject> none = GetComponentByName<DisplayObject>("no_effects_state")) {
        none->setVisible(!any);
    }
    if (!mList) {
        return;
    }
    Value rows = Value::MakeList();
    for (const Ref<GameInitialReceiveEntityEffectData>& effect : mEffects) {
        rows.push(Value(Ref<Object>(effect)));
    }
    // The rows ask the popup whether their effect is being cleared, so they know it before their data.
    for (const Ref<ItemRenderer>& row : mList->availableItems()) {
        if (const auto effectRow = As<ZozozaVadmsClearingItemRenderer>(row)) {
            effectRow->pPopup = Ref<ZozozaVadmsClearingPopup>(this);
        }
    }
    mList->FillWithData(rows);
    for (const Ref<ItemRenderer>& row : mList->availableItems()) {
        if (const auto effectRow = As<ZozozaVadmsClearingItemRenderer>(row)) {
            // Set again after the fill, to reach rows that the list did not offer before it.
            effectRow->pPopup = Ref<ZozozaVadmsClearingPopup>(this);
            effectRow->setTapEnable(false);
            // A row that got its data before it knew the popup would show an enabled button for an
            // effect already being cleared; reading the data again corrects that.
            effectRow->RefreshData();
        }
    }
}

void ZozozaVadmsClearingPopup::showTimesLeft(double nowMs) {
    if (!mList) {
        return;
    }
    // Only visible rows are updated on a tick; other rows get their time when data is set on them.
    for (const Ref<ItemRenderer>& row : mList->visibleItems()) {
        if (const auto effectRow = As<ZozozaVadmsClearingItemRenderer>(row)) {
            effectRow->ShowTimeLeft(nowMs);
        }
    }
}

void ZozozaVadmsClearingPopup::Clear(const Ref<GameInitialReceiveEntityEffectData>& effect) {
    // The null check comes first because the next one reads the effect. The catalog item is needed
    // for the id in the request, and an effect that is already marked or no longer listed is
    // ignored.
    if (!effect || !effect->pCatalog || clearing(effect) || !Contains(mEffects, effect)) {
        return;
    }
    // From here clearing() is true for this effect, which keeps its button disabled through later
    // refills. The mark goes when dropEnded removes the effect.
    mClearing.push_back(effect);
    LogInfo("effects: the player asks the room to end the effect of item {}", effect->pCatalog->UniqueId);
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->ClearPlayerEffect(effect->pCatalog->UniqueId);
    }
}

bool ZozozaVadmsClearingPopup::clearing(const Ref<GameInitialReceiveEntityEffectData>& effect) const {
    return Contains(mClearing, effect);
}

void ZozozaVadmsClearingPopup::onClose(const Ref<BaseButton>&) {
    CloseMe();
}

void ZozozaVadmsClearingPopup::OnInnerDispose() {
    // Drops the popup's hold on the list and the effects; showEffects and showTimesLeft both check
    // for a null list.
    mList = nullptr;
    mEffects.clear();
    mClearing.clear();
}

}  // namespace tl
