/*
 * Offers one rewarded advert and turns the player's answer into either a plain close or the start
 * of the advert. OpenWith packs the record and the first-offer flag into the popup's parameters
 * and queues it; Enter unpacks them, picks the title and fills the reward rows. The record that
 * Enter keeps is the one a tap on Watch passes to GameAdsController.
 */
#include "client/managers/ads/video/popups/GameVideoAdsConfirmationPopup.h"

#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Ties a reward's container and label to the record member that holds its amount. The pointer to
// member lets the one loop in Enter read a different field for each row.
struct OfferedReward {
    const char* container;
    const char* text;
    int32_t GameVideoAdValueObject::*amount;
};

constexpr OfferedReward OFFERED_REWARDS[] = {
    {"xp_reward_container", "xp_reward_text", &GameVideoAdValueObject::Xp},
    {"soft_reward_container", "soft_reward_text", &GameVideoAdValueObject::SoftCurrency},
    {"hard_reward_container", "hard_reward_text", &GameVideoAdValueObject::HardCurrency},
    {"wheel_reward_container", "wheel_reward_text", &GameVideoAdValueObject::WheelSpin},
};

}  // namespace

void GameVideoAdsConfirmationPopup::OpenWith(const Ref<GameVideoAdValueObject>& record, bool firstOffer) {
    // Without a record there is nothing to offer, so no popup is queued.
    if (!record) {
        return;
    }
    Value params = Value::MakeMap();
    params.set(PARAM_PLACEMENT, Value(record));
    params.set(PARAM_FIRST_OFFER, firstOffer);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<GameVideoAdsConfirmationPopup>(),
                                              ClassOf<BasePopupTransition>(), params);
}

void GameVideoAdsConfirmationPopup::OnComponentsCreated() {
    if (const Ref<BaseButton> watch = GetComponentByName<BaseButton>("watch_button")) {
        watch->triggeredSignal()->add(Bind(this, &GameVideoAdsConfirmationPopup::onWatch));
    }
    if (const Ref<BaseButton> later = GetComponentByName<BaseButton>("later_button")) {
        later->triggeredSignal()->add(Bind(this, &GameVideoAdsConfirmationPopup::onLater));
    }
}

void GameVideoAdsConfirmationPopup::Enter() {
    mRecord = pParams.get(PARAM_PLACEMENT).asObjectOf<GameVideoAdValueObject>();
    const bool first = pParams.get(PARAM_FIRST_OFFER).asBool();
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setText(localize(first ? FIRST_OFFER_TITLE : NEXT_OFFER_TITLE));
    }
    for (const OfferedReward& reward : OFFERED_REWARDS) {
        // A missing record counts as 0 for each reward, which hides all the containers. With Xp at
        // 50 and WheelSpin at 0, the first row shows "+50" and the wheel row is hidden.
        const int32_t amount = mRecord ? (*mRecord).*reward.amount : 0;
        if (const Ref<DisplayObject> container = GetComponentByName<DisplayObject>(reward.container)) {
            container->setVisible(amount > 0);
        }
        if (const Ref<TextField> text = GetComponentByName<TextField>(reward.text)) {
            text->setText("+" + std::to_string(amount));
        }
    }
    if (const Ref<DisplayObjectList> rewards = GetComponentByName<DisplayObjectList>("rewards_list")) {
        // The rows are placed once their visibility is settled and before the list's width is read
        // for centring: a list 200 wide on a background 600 wide gets x = 300 - 100 = 200.
        rewards->PlaceItems();
        if (const Ref<DisplayObject> background = GetComponentByName<DisplayObject>("content_background")) {
            rewards->setX(background->width() / 2 - rewards->width() / 2);
        }
    }
}

void GameVideoAdsConfirmationPopup::onWatch(const Ref<BaseButton>& /*button*/) {
    // The local reference keeps the record for OpenVideoAd, since OnInnerDispose clears mRecord
    // once the popup goes.
    const Ref<GameVideoAdValueObject> record = mRecord;
    CloseMe();
    GameAdsController::OpenVideoAd(record);
}

void GameVideoAdsConfirmationPopup::onLater(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void GameVideoAdsConfirmationPopup::OnInnerDispose() {
    mRecord = nullptr;
}

}  // namespace tl
