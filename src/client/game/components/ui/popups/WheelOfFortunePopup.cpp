/*
 * Shows the season's wheel with its spins, tickets and prizes, and turns button presses into
 * requests to the wheel service. onSpin asks for a spin, onSpun takes the slice won from the
 * answer, OnUpdate turns the marker towards it and onSpinEnded writes the result, so the outcome
 * is known before the marker moves. mAsking is set while a request waits and mSpinning while the
 * marker turns; the handlers test them to keep spins apart. mVipWheel tells which of the two
 * wheels is on show, and slices, spins and requests follow it.
 */
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/VipShopPopup.h"
#include "client/commonui/ui/browser/cells/BrowserGameContentItemRenderer.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* NORMAL_PLATE = "big_asset.wheel_background";
constexpr const char* VIP_PLATE = "big_asset.wheel_vip_background";
constexpr const char* NORMAL_MARKER = "big_asset.wheel_normal_quarter";
constexpr const char* VIP_MARKER = "big_asset.wheel_vip_quarter";
constexpr double TURN = 2 * std::numbers::pi;

// Read from the user at each use instead of being kept, so the popup follows the current user
// model; null without a user.
Ref<WheelModel> Wheel() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Wheel : nullptr;
}

// A missing user or VIP model counts as a player without VIP.
bool PlayerIsVip() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Vip && user->Vip->IsVip();
}

int32_t Held(const std::string& id) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Inventory ? user->Inventory->GetAmount(id) : 0;
}

int32_t Diamonds() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Currency ? user->Currency->GetValue(CurrencyModel::HARD) : 0;
}

/// A slice's picture: a ticket shows its season's ticket, anything else its item's preview.
std::string SlicePicture(const WheelRewardCatalogItemValueObject& slice) {
    if (As<FakeWheelTicketCatalogItemValueObject>(slice.RewardItem)) {
        return FakeWheelTicketCatalogItemValueObject::GetReminderIcon(slice.WheelSeasonId);
    }
    return slice.RewardItem ? slice.RewardItem->GetPreviewViewId(true) : std::string();
}

/// The diamonds that today's extra spin costs.
int32_t ExtraSpinPrice() {
    // Without game parameters the price is 0, which OffersExtraSpin takes as no offer.
    return CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pWheelSpinsDiamondCosts : 0;
}

std::string CurrencyIcon(const std::optional<std::string>& currency) {
    // An absent currency does not equal "hard", so it gets the soft icon.
    return currency == "hard" ? BrowserBaseGameContentDisplayer::HARD_ICON : BrowserBaseGameContentDisplayer::SOFT_ICON;
}

}  // namespace

void WheelOfFortunePopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<WheelOfFortunePopup>(),
                                              ClassOf<BasePopupTransition>(), Value::MakeMap(), PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void WheelOfFortunePopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue) {
    if (queue) {
        queue->AddPopup(ClassOf<BasePopup>::Of<WheelOfFortunePopup>(), ClassOf<BasePopupTransition>(), Value::MakeMap(),
                        PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

// The plate's slice 0 starts at the top and the slices follow clockwise; the marker's picture points up, at the
// middle of no slice, so each slice is half a slice further on.
double WheelOfFortunePopup::SliceAngle(int32_t slice) {
    // The result is in radians. If there were 8 slices, each would span 45 degrees: slice 0 would
    // lie at 22.5 degrees and slice 2 at 2.5 * 45 = 112.5.
    return (slice + 0.5) * TURN / SLICES;
}

std::optional<int32_t> WheelOfFortunePopup::SpinRefusal(const WheelModel& wheel, bool vipWheel, bool playerIsVip) {
    // An empty result means that the spin may go ahead. A player without VIP gets the same
    // explanation for the VIP wheel, whatever its spins, as for a used up normal wheel.
    if (!playerIsVip) {
        return vipWheel || !wheel.CanSpinWheel(false)
                   ? std::optional<int32_t>(WheelOfFortuneInformationPopup::TYPE_NON_VIP_DONE)
                   : std::nullopt;
    }
    if (wheel.CanSpinWheel(vipWheel)) {
        return std::nullopt;
    }
    // A VIP on the VIP wheel with its spins used but a normal spin left gets TYPE_VIP_NOT_DONE,
    // and explainSpins then offers the normal wheel. With both wheels used it is TYPE_VIP_DONE.
    return wheel.CanSpinWheel(!vipWheel) ? WheelOfFortuneInformationPopup::TYPE_VIP_NOT_DONE
                                         : WheelOfFortuneInformationPopup::TYPE_VIP_DONE;
}

bool WheelOfFortunePopup::IsKingSpin(const WheelModel& wheel, bool vipWheel) {
    // The extra spin is sold only once the normal wheel's spins, its king spin among them, are used: a spin left after
    // it was bought is that spin.
    const bool extraSpinBought = !vipWheel && !wheel.CanBuyExtraSpin;
    // The king spin is the last one left: at 2 spins the button keeps its ordinary label, at 1 it
    // changes. On the VIP wheel a bought extra spin plays no part in this.
    return wheel.CanUseKingSpin() && wheel.GetSpinCount(vipWheel) == 1 && !extraSpinBought;
}

bool WheelOfFortunePopup::OffersExtraSpin(const WheelModel& wheel, bool vipWheel, int32_t price) {
    // The offer needs the normal wheel on show, no spin left on it, a purchase still open and a
    // real price. Both showSpins and onExtraSpin ask here, so the button shows and works under the
    // same conditions.
    return !vipWheel && !wheel.CanSpinWheel(false) && wheel.CanBuyExtraSpin && price > 0;
}

std::vector<std::string> WheelOfFortunePopup::dynamicDependencies() const {
    // Both plates and both markers are listed, because showWheel swaps them while the popup is
    // open.
    return {BACKGROUND, NORMAL_PLATE, VIP_PLATE, NORMAL_MARKER, VIP_MARKER, BrowserGameContentItemRenderer::LAYOUT};
}

template <class T>
Ref<T> WheelOfFortunePopup::find(const char* name) const {
    return GetComponentByName<T>(name);
}

// The prizes' row names its cells' class, so the class is known before the layout is read.
WheelOfFortunePopup::WheelOfFortunePopup() {
    RegisterAliasClass(BrowserGameContentItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserGameContentItemRenderer>());
}

void WheelOfFortunePopup::OnComponentsCreated() {
    for (int32_t index = 0; index < SLICES; ++index) {
        const std::string suffix = std::to_string(index);
        // The layout numbers its slices from 0, as the catalog's index does. A component that is
        // not found stays null and showSlice passes over it.
        mSlices[index].icon = GetComponentByName<DynamicImage>("slice_icon_" + suffix);
        mSlices[index].amount = GetComponentByName<TextField>("slice_amount_" + suffix);
    }
    mPlate = find<DynamicImage>("wheel_plate");
    mMarker = find<DynamicImage>("wheel_marker");
    if (mMarker) {
        // The marker turns about the wheel's middle.
        const double width = mMarker->width() / mMarker->scaleX();
        const double height = mMarker->height() / mMarker->scaleY();
        // Width and height were divided by the scale because the pivot is in unscaled units. A
        // marker 300 wide at scale 0.5 is 600 unscaled: its pivot is 300, while x moves by 150 in
        // the parent's units, so the picture stays in place.
        mMarker->setPivotX(width / 2);
        mMarker->setPivotY(height / 2);
        mMarker->setX(mMarker->x() + mMarker->width() / 2);
        mMarker->setY(mMarker->y() + mMarker->height() / 2);
    }
    mSpinsText = find<TextField>("spins_left_text");
    mResultText = find<TextField>("result_text");
    mTicketsText = find<TextField>("tickets_text");
    mTicketPriceText = find<TextField>("ticket_price_text");
    mTicketPriceIcon = find<DynamicImage>("ticket_price_icon");
    mSpinButton = find<BaseButton>("spin_button");
    mBuyTicketButton = find<BaseButton>("buy_ticket_button");
    mExtraSpinButton = find<BaseButton>("extra_spin_button");
    mExtraSpinPrice = find<DisplayObject>("extra_spin_price_container");
    mPrizes = find<ItemList>("prizes_list");
    mPrizesBar = find<ScrollBar>("prizes_scroll_bar");
    const std::pair<const char*, void (WheelOfFortunePopup::*)(const Ref<BaseButton>&)> buttons[] = {
        {"normal_wheel_button", &WheelOfFortunePopup::onNormalWheel},
        {"vip_wheel_button", &WheelOfFortunePopup::onVipWheel},
        {"spin_button", &WheelOfFortunePopup::onSpin},
        {"buy_ticket_button", &WheelOfFortunePopup::onBuyTicket},
        {"extra_spin_button", &WheelOfFortunePopup::onExtraSpin},
        {"close_button", &WheelOfFortunePopup::onClose},
    };
    for (const auto& [name, handler] : buttons) {
        if (const Ref<BaseButton> button = find<BaseButton>(name)) {
            button->triggeredSignal()->add(Bind(this, handler));
            // OnInnerDispose builds the same binding again from this pair to take the handler off,
            // so the button and its handler are kept together.
            mWired.push_back({button, handler});
        }
    }
    if (mPrizes) {
        mPrizes->setOnItemClick(Bind(this, &WheelOfFortunePopup::onPrize));
    }
    if (mResultText) {
        mResultText->setText("");
    }
    if (const Ref<DynamicImage> ticket = find<DynamicImage>("tickets_icon")) {
        ticket->Load(FakeWheelTicketCatalogItemValueObject::GetReminderIcon(seasonId()));
    }
    // The lock is just a sign: the VIP wheel can still be opened and looked at without VIP, and
    // SpinRefusal is what stops its spin.
    if (const Ref<DisplayObject> lock = find<DisplayObject>("vip_wheel_lock")) {
        lock->setVisible(!PlayerIsVip());
    }
    const Ref<BaseSeasonCatalogItemValueObject>& season = WheelSeasonManager::GetInstance()->GetSeason();
    if (const Ref<TextField> days = find<TextField>("days_text"); days && season) {
        days->setText(Text::ReplaceAll(localize(DAYS_TEXT), "{0}", std::to_string(season->DaysRemaining())));
    }
    if (GameModels::pUser && GameModels::pUser->Inventory) {
        // Remembers that the handler was added, so OnInnerDispose removes it only in that case.
        mListening = true;
        GameModels::pUser->Inventory->Changed->add(Bind(this, &WheelOfFortunePopup::onHoldingsChanged));
    }
    // A VIP with a VIP spin left starts on the VIP wheel, anyone else on the normal one. This
    // comes after the lookups above because the show methods write straight into those components.
    showWheel(PlayerIsVip() && Wheel() && Wheel()->CanSpinWheel(true));
    showTickets();
    showPrizes();
}

int32_t WheelOfFortunePopup::seasonId() const {
    return WheelSeasonManager::GetInstance()->GetSeasonUniqueId();
}

Ref<WheelRewardCatalogItemValueObject> WheelOfFortunePopup::sliceAt(int32_t index) const {
    // Looks at the wheel on show, so mVipWheel must be right before the call.
    return CatalogsModel::pWheelRewardsCatalog->GetRewardsFromIndex(seasonId(), mVipWheel, index);
}

// ---- The wheel ------------------------------------------------------------------------------------------------

void WheelOfFortunePopup::showWheel(bool vipWheel) {
    // Set first, because sliceAt and showSpins below read it.
    mVipWheel = vipWheel;
    mWonSlice.reset();
    if (mPlate) {
        mPlate->Load(vipWheel ? VIP_PLATE : NORMAL_PLATE);
    }
    if (mMarker) {
        mMarker->Load(vipWheel ? VIP_MARKER : NORMAL_MARKER);
        // A hidden marker also tells onSpun to begin the next spin from the top instead of from
        // the old wheel's slice.
        mMarker->setVisible(false);
    }
    for (int32_t index = 0; index < SLICES; ++index) {
        showSlice(mSlices[index], sliceAt(index));
    }
    for (const auto& [name, selected] :
         {std::pair{"normal_wheel_selected", !vipWheel}, {"vip_wheel_selected", vipWheel}}) {
        if (const Ref<DisplayObject> mark = find<DisplayObject>(name)) {
            mark->setVisible(selected);
        }
    }
    if (mResultText) {
        mResultText->setText("");
    }
    showSpins();
}

void WheelOfFortunePopup::showSlice(const SliceView& view, const Ref<WheelRewardCatalogItemValueObject>& slice) {
    if (view.icon) {
        // A slice the catalog does not give leaves its place blank: the icon is hidden and the
        // amount emptied, so nothing stays from the wheel shown before.
        view.icon->setVisible(slice != nullptr);
        if (slice) {
            view.icon->Load(SlicePicture(*slice));
        }
    }
    if (view.amount) {
        view.amount->setText(slice ? "x" + std::to_string(slice->Amount) : std::string());
    }
}

void WheelOfFortunePopup::showSpins() {
    const Ref<WheelModel> wheel = Wheel();
    // A negative count is shown as 0, and so is a missing wheel model.
    const int32_t spins = wheel ? std::max(0, wheel->GetSpinCount(mVipWheel)) : 0;
    if (mSpinsText) {
        mSpinsText->setText(Text::ReplaceAll(localize(SPINS_TEXT), "{0}", std::to_string(spins)));
    }
    if (mSpinButton && mSpinButton->textfield()) {
        const bool king = wheel && IsKingSpin(*wheel, mVipWheel);
        mSpinButton->textfield()->setText(localize(king ? KING_SPIN_TEXT : SPIN_TEXT));
    }
    const int32_t price = ExtraSpinPrice();
    // A negative season id stands for no season, and then nothing is offered; onSpin and
    // onExtraSpin refuse on the same test.
    const bool extra = wheel && seasonId() >= 0 && OffersExtraSpin(*wheel, mVipWheel, price);
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(mExtraSpinButton), mExtraSpinPrice}) {
        if (part) {
            part->setVisible(extra);
        }
    }
    // The offer stands where the count of spins left, none, would.
    if (mSpinsText) {
        mSpinsText->setVisible(!extra);
    }
    if (const Ref<TextField> priceText = find<TextField>("extra_spin_price_text"); priceText && extra) {
        priceText->setText(std::to_string(price));
    }
}

void WheelOfFortunePopup::onNormalWheel(const Ref<BaseButton>& /*button*/) {
    // Switching in the middle of a spin would break it: onSpun refuses an answer for a wheel other
    // than the one on show, and onSpinEnded would look up the slice won on the wrong wheel.
    if (!mSpinning && !mAsking) {
        showWheel(false);
    }
}

void WheelOfFortunePopup::onVipWheel(const Ref<BaseButton>& /*button*/) {
    if (!mSpinning && !mAsking) {
        showWheel(true);
    }
}

// ---- A spin ---------------------------------------------------------------------------------------------------

void WheelOfFortunePopup::onSpin(const Ref<BaseButton>& /*button*/) {
    const Ref<WheelModel> wheel = Wheel();
    if (mSpinning || mAsking || !wheel || seasonId() < 0 || !ServiceManager::pWheelService) {
        return;
    }
    // Checked before a request is sent, so a spin that the model already rules out costs no call
    // and gets an explanation instead of the general refusal.
    if (const std::optional<int32_t> refusal = SpinRefusal(*wheel, mVipWheel, PlayerIsVip())) {
        explainSpins(*refusal);
        return;
    }
    // Set before the call, so a second press cannot send another request. onSpun and onSpinRefused
    // clear it.
    mAsking = true;
    Soma::GetInstance()->PlaySound(mVipWheel ? SoundConfig::WHEEL_SPIN_VIP() : SoundConfig::WHEEL_SPIN_NORMAL());
    LogInfo("wheel: spinning the {} wheel of season {}", mVipWheel ? "VIP" : "normal", seasonId());
    // The callbacks keep the popup object alive until the service lets go of them. It may have
    // been closed by then, hence the hasBeenDisposed checks where the answers arrive.
    const Ref<WheelOfFortunePopup> self(this);
    ServiceManager::pWheelService->SpinWheel(
        seasonId(), mVipWheel,
        WheelOfFortuneService::SuccessCallback([self](const Value& answer) { self->onSpun(answer); }),
        WheelOfFortuneService::ErrorCallback([self](const Ref<ServerError>&) { self->onSpinRefused(); }));
}

// The wheel says why it does not spin: a player without VIP is told that VIPs spin more and may go to their shop; a
// VIP with the other wheel's spin left is turned to that wheel.
void WheelOfFortunePopup::explainSpins(int32_t type) {
    using Information = WheelOfFortuneInformationPopup;
    // Stays empty for TYPE_VIP_DONE, where the button has nothing left to offer and just closes
    // the explanation.
    Information::Confirmed next;
    if (type == Information::TYPE_NON_VIP_DONE) {
        next = Information::Confirmed([] { VipShopPopup::Open(); });
    } else if (type == Information::TYPE_VIP_NOT_DONE) {
        // The explanation does not keep the wheel alive: the callback switches wheels only if the
        // popup still exists and has not been disposed.
        const Weak<WheelOfFortunePopup> weak(Ref<WheelOfFortunePopup>(this));
        const bool other = !mVipWheel;
        next = Information::Confirmed([weak, other] {
            if (const Ref<WheelOfFortunePopup> wheel = weak.lock(); wheel && !wheel->hasBeenDisposed) {
                wheel->showWheel(other);
            }
        });
    }
    Information::OpenWith(type, next);
}

void WheelOfFortunePopup::onSpun(const Value& answer) {
    // Cleared before any return below, so no outcome leaves the buttons blocked.
    mAsking = false;
    const Ref<WheelSpinResponse> response = answer.asObjectOf<WheelSpinResponse>();
    if (hasBeenDisposed) {
        return;
    }
    // An answer of the wrong type, a code other than 0 or an answer for the other wheel counts as
    // a refusal, before a spin is taken from the model.
    if (!response || response->Code != 0 || response->VipWheel != mVipWheel) {
        LogInfo("wheel: the spin was refused");
        onSpinRefused();
        return;
    }
    // Takes the spin off the local model first, so that showSpins writes the new count, button
    // label and extra spin offer.
    Wheel()->UseSpin(mVipWheel);
    showSpins();
    mWonSlice = response->Reward;
    // From where the marker stands, whole turns and on to the slice won.
    const double from = mMarker && mMarker->visible() ? std::fmod(mMarker->rotation(), TURN) : 0;
    mSpinFrom = from;
    mSpinTo = SPIN_TURNS * TURN + SliceAngle(response->Reward);
    mSpinElapsed = 0;
    mSpinning = true;
    if (mMarker) {
        mMarker->setRotation(mSpinFrom);
        mMarker->setVisible(true);
    }
    if (mResultText) {
        mResultText->setText("");
    }
}

// Also the error path of the extra spin and the ticket purchase, which share mAsking with the
// spin; clearing it here frees the buttons after any of the three.
void WheelOfFortunePopup::onSpinRefused() {
    mAsking = false;
    if (!hasBeenDisposed) {
        SimpleTextPopup::OpenWith(REFUSED_TEXT);
    }
}

void WheelOfFortunePopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    if (!mSpinning || !mMarker) {
        return;
    }
    // The cap makes the last step end exactly on the duration: with 5 ms left, a frame of 16 ms
    // adds just 5, and the test below then ends the spin.
    mSpinElapsed = std::min(SPIN_DURATION_MS, mSpinElapsed + deltaTime);
    mMarker->setRotation(EasingFunctionCubic::Out(0, mSpinElapsed, mSpinFrom, mSpinTo, SPIN_DURATION_MS));
    if (mSpinElapsed >= SPIN_DURATION_MS) {
        onSpinEnded();
    }
}

std::string WheelOfFortunePopup::WonText(const WheelRewardCatalogItemValueObject& slice) {
    std::string name;
    if (As<FakeWheelTicketCatalogItemValueObject>(slice.RewardItem)) {
        // A ticket takes the general ticket text instead of its item's own name. For another item
        // named "Hat" with an amount of 3, "Hat x3" replaces the placeholder.
        name = localize(TICKET_TEXT);
    } else if (slice.RewardItem) {
        name = localize(slice.RewardItem->Name);
    }
    return Text::ReplaceAll(localize(WON_TEXT), "{0}", name + " x" + std::to_string(slice.Amount));
}

void WheelOfFortunePopup::onSpinEnded() {
    mSpinning = false;
    // mVipWheel is still the wheel that was spun, since the wheel buttons do nothing during a
    // spin, so the index finds the right slice.
    const Ref<WheelRewardCatalogItemValueObject> slice = mWonSlice ? sliceAt(*mWonSlice) : nullptr;
    LogInfo("wheel: the wheel stopped on slice {}", mWonSlice.value_or(-1));
    if (mResultText && slice) {
        mResultText->setText(WonText(*slice));
    }
    Soma::GetInstance()->PlaySound(SoundConfig::WHEEL_BELL());
    if (const Ref<WheelModel> wheel = Wheel()) {
        // Sent now and not when the answer came, so listeners do not learn of the win before the
        // marker has stopped.
        wheel->WheelRewardWon->dispatch();
    }
}

// ---- The extra spin --------------------------------------------------------------------------------------------

void WheelOfFortunePopup::onExtraSpin(const Ref<BaseButton>& /*button*/) {
    const Ref<WheelModel> wheel = Wheel();
    const int32_t price = ExtraSpinPrice();
    // The conditions are tested again at the press, because the model may have changed since
    // showSpins last set the button's visibility.
    if (mSpinning || mAsking || !wheel || seasonId() < 0 || !ServiceManager::pWheelService ||
        !OffersExtraSpin(*wheel, mVipWheel, price)) {
        return;
    }
    // Too few diamonds are told at once, without a request; holding exactly the price is enough.
    if (Diamonds() < price) {
        SimpleTextPopup::OpenWith(NOT_ENOUGH_DIAMONDS_TEXT, NOT_ENOUGH_TITLE);
        return;
    }
    mAsking = true;
    LogInfo("wheel: buying the extra spin of season {}", seasonId());
    const Ref<WheelOfFortunePopup> self(this);
    ServiceManager::pWheelService->BuyExtraSpin(
        seasonId(), true,
        WheelOfFortuneService::SuccessCallback([self](const Value& code) { self->onExtraSpinBought(code); }),
        WheelOfFortuneService::ErrorCallback([self](const Ref<ServerError>&) { self->onSpinRefused(); }));
}

void WheelOfFortunePopup::onExtraSpinBought(const Value& code) {
    mAsking = false;
    if (hasBeenDisposed) {
        return;
    }
    if (code.asInt() != WheelBuySpinExchange::CODE_BOUGHT) {
        SimpleTextPopup::OpenWith(REFUSED_TEXT);
    }
    // Runs after a refusal code too, so the count and the offer match the model whichever way the
    // purchase went.
    showSpins();
}

// ---- Tickets and prizes ---------------------------------------------------------------------------------------

void WheelOfFortunePopup::showTickets() {
    // No season, or one that is not a wheel season, shows 0 tickets and puts none up for sale.
    const auto season = As<WheelSeasonCatalogItemValueObject>(WheelSeasonManager::GetInstance()->GetSeason());
    if (mTicketsText) {
        mTicketsText->setText(std::to_string(season ? Held(season->TicketInventoryName) : 0));
    }
    const Ref<WheelModel> wheel = Wheel();
    const bool forSale = season && wheel && wheel->CanBuyExtraTicket();
    if (mBuyTicketButton) {
        mBuyTicketButton->setVisible(forSale);
    }
    for (const char* name : {"ticket_price_container"}) {
        if (const Ref<DisplayObject> price = find<DisplayObject>(name)) {
            price->setVisible(forSale);
        }
    }
    if (forSale && mTicketPriceText) {
        // forSale is true only with a wheel model, so the model needs no test of its own here or
        // for the icon.
        mTicketPriceText->setText(std::to_string(wheel->GetTicketPurchaseCost()));
    }
    if (forSale && mTicketPriceIcon) {
        mTicketPriceIcon->Load(CurrencyIcon(wheel->GetTicketPurchaseCurrency()));
    }
}

void WheelOfFortunePopup::onBuyTicket(const Ref<BaseButton>& /*button*/) {
    const Ref<WheelModel> wheel = Wheel();
    // A waiting request blocks the purchase but a turning marker does not: buying a ticket touches
    // neither the slices nor the marker.
    if (mAsking || !wheel || !wheel->CanBuyExtraTicket() || seasonId() < 0 || !ServiceManager::pWheelService) {
        return;
    }
    mAsking = true;
    const Ref<WheelOfFortunePopup> self(this);
    ServiceManager::pWheelService->BuyExtraTicket(
        seasonId(), WheelOfFortuneService::SuccessCallback([self](const Value& code) { self->onTicketBought(code); }),
        WheelOfFortuneService::ErrorCallback([self](const Ref<ServerError>&) { self->onSpinRefused(); }));
}

void WheelOfFortunePopup::onTicketBought(const Value& code) {
    mAsking = false;
    if (hasBeenDisposed) {
        return;
    }
    if (code.asInt() != 0) {
        SimpleTextPopup::OpenWith(REFUSED_TEXT);
    }
    // Shown again after either outcome, since a purchase can change both the count held and
    // whether another ticket is for sale.
    showTickets();
}

// The prizes' cells are shop tiles whose price is in the season's tickets.
void WheelOfFortunePopup::showPrizes() {
    if (!mPrizes) {
        return;
    }
    Value listed = Value::MakeList();
    for (const Ref<WheelPrizeCatalogItemValueObject>& prize :
         CatalogsModel::pWheelPrizesCatalog->GetWheelPrizesFrom(seasonId())) {
        // Prizes that cannot be bought are left out of the row altogether, not shown as locked.
        if (prize->Purchasable) {
            listed.push(Value(Ref<Object>(prize)));
        }
    }
    mPrizes->FillWithData(listed);
    // The bar under the prizes measures the row as it is filled now: hidden while every prize shows.
    if (mPrizesBar) {
        mPrizesBar->AttachToItemList(mPrizes);
    }
    const std::string ticketIcon = FakeWheelTicketCatalogItemValueObject::GetCurrencyIcon(seasonId());
    // This has to follow FillWithData, which gives the list its cells. The ticket icon is set
    // before SetData hands the tile its item again, so the tile is filled with that icon already
    // in place.
    for (const Ref<ItemRenderer>& cell : mPrizes->visibleItems()) {
        if (const auto shop = As<BrowserGameContentItemRenderer>(cell); shop && shop->tile()) {
            shop->tile()->setCustomCurrencyIcon(ticketIcon);
            shop->tile()->SetData(cell->pData.asObjectOf<BaseCatalogItemValueObject>());
        }
    }
}

void WheelOfFortunePopup::onPrize(const Ref<ItemRenderer>& cell) {
    const Ref<BaseCatalogItemValueObject> prize = cell ? cell->pData.asObjectOf<BaseCatalogItemValueObject>() : nullptr;
    // No purchase is opened over a turning wheel; a null cell or one without an item is ignored.
    if (prize && !mSpinning) {
        BrowserBuyContentConfirmationPopup::OpenWith(prize);
    }
}

// Tickets are held in the inventory, so a change there can alter the count shown, and the prizes
// are filled again along with it.
void WheelOfFortunePopup::onHoldingsChanged() {
    showTickets();
    showPrizes();
}

void WheelOfFortunePopup::onClose(const Ref<BaseButton>& /*button*/) {
    // Closing waits for the marker to stop, so the result is seen. A request still waiting does
    // not hold the popup open; its answer then finds hasBeenDisposed set.
    if (!mSpinning) {
        CloseMe();
    }
}

void WheelOfFortunePopup::OnInnerDispose() {
    for (const auto& [button, handler] : mWired) {
        // Works on the pairs stored when the handlers were added, so buttons the layout lacked do
        // not come up here.
        button->triggeredSignal()->remove(Bind(this, handler));
    }
    mWired.clear();
    // The user or the inventory may be gone by now, for which mListening alone would not be
    // enough.
    if (mListening && GameModels::pUser && GameModels::pUser->Inventory) {
        GameModels::pUser->Inventory->Changed->remove(Bind(this, &WheelOfFortunePopup::onHoldingsChanged));
    }
    mListening = false;
    mPrizes = nullptr;
    mPrizesBar = nullptr;
    // Without a marker OnUpdate returns early, so a spin cut short by disposal does not go on to
    // onSpinEnded.
    mMarker = nullptr;
    mPlate = nullptr;
}

}  // namespace tl
