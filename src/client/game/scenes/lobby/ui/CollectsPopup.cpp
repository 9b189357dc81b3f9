/*
 * Holds back its own loading until the user service answers, then fills a list from the user's
 * collects model and lets one button claim them together. The first MarkAsLoaded sends the request
 * and listens for lobby connection changes; the answer calls the base MarkAsLoaded, and Enter
 * takes its rows from the model, not from the answer. Claiming fades rows and spawns the currency
 * particles at once, without waiting for the server, and a failure leads to a new popup with
 * freshly fetched collects. The listeners on the connection and on the model have to come off
 * again before the popup goes.
 */
#include "client/game/scenes/lobby/ui/CollectsPopup.h"

#include <algorithm>
#include <string>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Divided by 100.0 where it is used, which gives 0.5; a whole-number 100 would make it 0.
constexpr uint32_t CLAIMED_ALPHA_PERCENT = 50;
/// The keys of the collects' combined rewards.
constexpr const char* REWARD_XP = "xp";
constexpr const char* REWARD_SOFT = "soft";
constexpr const char* REWARD_HARD = "hard";

Ref<CollectsModel> Collects() {
    return GameModels::pUser ? GameModels::pUser->Collects : nullptr;
}

}  // namespace

// A row.

void CollectsItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

void CollectsItemRenderer::OnSetData(const Value& data) {
    const Ref<CollectValueObject> collect = As<CollectValueObject>(data.asObject());
    // Flag and alpha are set anew for whatever data comes, so a row faded by a claim does not stay
    // faded with its next collect.
    mClaimed = collect && collect->Claimed;
    setAlpha(mClaimed ? CLAIMED_ALPHA_PERCENT / 100.0 : 1);
    if (!collect) {
        return;
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("collect_title")) {
        title->setText(localize("KT_COLLECT_REWARD"));
    }
    const std::pair<const char*, int32_t> amounts[] = {
        {"xp_text", collect->Xp}, {"soft_text", collect->Soft}, {"hard_text", collect->Hard}};
    // An amount of 25 reads "+25"; zero or less clears the field, so that no text from earlier
    // data is left.
    for (const auto& [name, amount] : amounts) {
        if (const Ref<TextField> field = GetComponentByName<TextField>(name)) {
            field->setText(amount > 0 ? "+" + std::to_string(amount) : std::string());
        }
    }
}

// Changes the look only; the collect's own Claimed flag stays as it is, and the next OnSetData
// reads that flag again.
void CollectsItemRenderer::ToClaimState() {
    mClaimed = true;
    setAlpha(CLAIMED_ALPHA_PERCENT / 100.0);
}

// The popup.

const std::vector<std::string>& CollectsPopup::COMMENTS_IDS() {
    static const std::vector<std::string> comments = {"KT_INFO_XP_3", "KT_INFO_XP_4", "KT_INFO_COINS_3"};
    return comments;
}

CollectsPopup::CollectsPopup() {
    RegisterAliasClass(CollectsItemRenderer::ALIAS, ClassOf<Object>::Of<CollectsItemRenderer>());
}

void CollectsPopup::Show() {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->RemoveByClass(ClassOf<BasePopup>::Of<CollectsPopup>());
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<CollectsPopup>(), ClassOf<BasePopupTransition>(), Value(),
                         PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> CollectsPopup::dynamicDependencies() const {
    return {"sound.interface.quest.quest_claim", CollectsItemRenderer::LAYOUT,
            "jsonsprite.mainmenu.collects.collects_sender_item_json_sprite"};
}

void CollectsPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("item_list");
    mClaimAll = GetComponentByName<BaseButton>("claim_all_button");
    if (mClaimAll) {
        mClaimAll->triggeredSignal()->add(Bind(this, &CollectsPopup::onClaimAll));
    }
    mScrollBar = GetComponentByName<ScrollBar>("scroll_bar");
    attachScrollBar();
}

void CollectsPopup::attachScrollBar() {
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
}

// Runs the usual loading step in two stages: the first call only sends the request and returns,
// leaving the popup unloaded; a later call goes straight to the base. With no user service there
// is nothing to wait for, so loading ends at once.
void CollectsPopup::MarkAsLoaded() {
    // Ready only once the current collects are in.
    if (mAsked) {
        BasePopup::MarkAsLoaded();
        return;
    }
    mAsked = true;
    if (!ServiceManager::pUserService) {
        BasePopup::MarkAsLoaded();
        return;
    }
    // A request sent while the lobby connection is down, or still unanswered when it drops, fails for want of a
    // connection; the popup keeps its spinner and asks again once the lobby is connected anew.
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(Bind(this, &CollectsPopup::askForCollects));
    askForCollects();
}

void CollectsPopup::askForCollects() {
    if (!ServiceManager::pUserService) {
        return;
    }
    // The answer may come after the popup has gone, so the callbacks hold it weakly and do nothing
    // when the lock fails.
    Weak<CollectsPopup> weak(Ref<CollectsPopup>(this));
    ServiceManager::pUserService->GetNewCollects(Callback<void()>([weak] {
                                                     if (Ref<CollectsPopup> popup = weak.lock()) {
                                                         popup->onCollects();
                                                     }
                                                 }),
                                                 UserService::ErrorCallback([weak](const Ref<ServerError>& error) {
                                                     if (Ref<CollectsPopup> popup = weak.lock()) {
                                                         popup->onCollectsFailed(error);
                                                     }
                                                 }));
}

void CollectsPopup::stopWaitingForTheLobby() {
    // Removal is done with a fresh Bind, so it relies on two binds of the same object and method
    // counting as equal.
    ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(Bind(this, &CollectsPopup::askForCollects));
}

void CollectsPopup::onCollects() {
    // Asking again after a reconnect can bring more than one answer; the first one to finish the
    // loading wins and the others are dropped.
    if (pIsLoaded) {
        return;
    }
    stopWaitingForTheLobby();
    BasePopup::MarkAsLoaded();
}

void CollectsPopup::onCollectsFailed(const Ref<ServerError>& error) {
    // Losing the connection is not final: the listener stays on and the next connection change
    // asks again. Other errors end the wait.
    if (pIsLoaded || error == ServerError::UserNotConnected) {
        return;
    }
    stopWaitingForTheLobby();
    BasePopup::MarkAsLoaded();
    SimpleTextPopup::ShowError(error);
    CloseMe();
}

void CollectsPopup::Enter() {
    const Ref<CollectsModel> collects = Collects();
    const int32_t count = collects ? static_cast<int32_t>(collects->pValues.size()) : 0;
    if (collects) {
        // Kept in a field so that OnExit can take off the very callback added here.
        mOnChanged = Bind(this, &CollectsPopup::onCollectsChanged);
        collects->Changed->add(mOnChanged);
    }
    if (const Ref<DisplayObject> empty = GetComponentByName<DisplayObject>("no_collects_state")) {
        empty->setVisible(count == 0);
    }
    if (const Ref<DisplayObject> full = GetComponentByName<DisplayObject>("collects_state")) {
        full->setVisible(count != 0);
    }
    if (count > 0) {
        if (const Ref<TextField> title = GetComponentByName<TextField>("collects_title")) {
            title->setText(Text::ReplaceFirst(localize("KT_UPDATES_HEADER"), "{0}", std::to_string(count)));
        }
        if (mList) {
            Value rows = Value::MakeList();
            for (const Ref<CollectValueObject>& collect : collects->pValues) {
                rows.push(Value(Ref<Object>(collect)));
            }
            mList->FillWithData(rows);
            for (const Ref<ItemRenderer>& row : mList->availableItems()) {
                if (const auto collectRow = As<CollectsItemRenderer>(row)) {
                    // The row's link back is weak, so popup, list and rows do not keep one another
                    // alive. Taps are off because collects are claimed together, through the
                    // button.
                    collectRow->pPopup = Ref<CollectsPopup>(this);
                    collectRow->setTapEnable(false);
                }
            }
            // The list's length is known only now.
            attachScrollBar();
        }
    }
    if (const Ref<TextField> comment = GetComponentByName<TextField>("chest_comment_text")) {
        const auto& comments = COMMENTS_IDS();
        const int32_t pick = RandomCustom::Integer(static_cast<int32_t>(comments.size()));
        // The clamp's upper bound of 2 is the last index of the three comments, so it has to
        // change along with COMMENTS_IDS.
        comment->setText(localize(comments[static_cast<size_t>(std::clamp(pick, 0, 2))]));
    }
    if (mClaimAll) {
        mClaimAll->setEnabled(count > 0);
    }
}

void CollectsPopup::onCollectsChanged() {
    const Ref<CollectsModel> collects = Collects();
    if (mClaimAll) {
        mClaimAll->setEnabled(collects && collects->HasAny());
    }
}

void CollectsPopup::onClaimAll(const Ref<BaseButton>&) {
    if (mList) {
        for (const Ref<ItemRenderer>& row : mList->visibleItems()) {
            if (const auto collectRow = As<CollectsItemRenderer>(row)) {
                collectRow->ToClaimState();
            }
        }
    }
    Soma::GetInstance()->PlaySound(SoundConfig::QUEST_CLAIM());
    if (const Ref<CollectsModel> collects = Collects()) {
        const Ref<KeyValueCollection> totals = collects->GetCombinedMonetaryTypes();
        Particle2DManager::GetInstance()->SpawnCurrency(mClaimAll, ToInt32(totals->GetValue(REWARD_XP)),
                                                        ToInt32(totals->GetValue(REWARD_SOFT)),
                                                        ToInt32(totals->GetValue(REWARD_HARD)));
    }
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->ClaimAllCollects(Bind(this, &CollectsPopup::onClaimFailed));
    }
    // Off after one tap, so the claim is not sent twice; onCollectsChanged turns it on again if
    // the model still has something.
    if (mClaimAll) {
        mClaimAll->setEnabled(false);
    }
}

void CollectsPopup::onClaimFailed(const Ref<ServerError>&) {
    // By now rows already look claimed, so the error's callback opens a new popup, which fetches
    // the collects again. Show is static, so this works even when this popup has gone.
    SimpleTextPopup::ShowErrorById(-1, Callback<void()>([] { CollectsPopup::Show(); }));
}

// Runs on exit and again from OnInnerDispose; clearing mOnChanged makes the second run do nothing.
void CollectsPopup::OnExit() {
    if (mOnChanged && Collects()) {
        Collects()->Changed->remove(mOnChanged);
    }
    mOnChanged = nullptr;
}

void CollectsPopup::OnInnerDispose() {
    // Needed when the popup is disposed while still waiting, since no answer has taken the
    // listener off.
    stopWaitingForTheLobby();
    OnExit();
    mList = nullptr;
    mScrollBar = nullptr;
    mClaimAll = nullptr;
}

}  // namespace tl
