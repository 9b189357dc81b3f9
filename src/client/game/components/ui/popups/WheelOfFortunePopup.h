#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DynamicImage;
class ItemList;
class ItemRenderer;
class PopupQueueHandler;
class ScrollBar;
class TextField;
class WheelModel;
class WheelRewardCatalogItemValueObject;

/// The wheel of fortune of the current wheel season: the normal and the VIP wheel with what each slice gives, a spin
/// of the day's spins that the server draws, the season's prizes paid in its tickets, and a ticket to buy.
class WheelOfFortunePopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "wheel_of_fortune_popup_json_sprite";
    static constexpr const char* BACKGROUND = "wheel_bg_striped";
    static constexpr int32_t SLICES = 8;
    /// A spin turns the marker this many whole turns before it stops on the slice won.
    static constexpr int32_t SPIN_TURNS = 4;
    static constexpr double SPIN_DURATION_MS = 3000;
    static constexpr const char* DAYS_TEXT = "KT_WHEEL_DAYS_LEFT";
    static constexpr const char* SPINS_TEXT = "KT_WHEEL_SPINS_LEFT";
    static constexpr const char* WON_TEXT = "KT_WHEEL_YOU_WON";
    /// What a ticket of the wheel's season is called where the wheel names a prize.
    static constexpr const char* TICKET_TEXT = "KT_WHEEL_TICKET";
    static constexpr const char* REFUSED_TEXT = "KT_GENERAL_ERROR";
    static constexpr const char* SPIN_TEXT = "KT_WHEEL_SPIN";
    /// The label of a wheel's last spin of the day while king spins are on.
    static constexpr const char* KING_SPIN_TEXT = "KT_WHEEL_KING_SPIN";
    static constexpr const char* NOT_ENOUGH_DIAMONDS_TEXT = "KT_NOT_ENOUGH_DIAMONDS";
    static constexpr const char* NOT_ENOUGH_TITLE = "DLVMOBILE_OOPS";

    WheelOfFortunePopup();

    /// Queues the wheel on layer 1.
    static void Open();
    /// Appends the wheel to a queue of popups.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue);
    /// The marker's turn, in radians, that points at the middle of a slice.
    static double SliceAngle(int32_t slice);
    /// Why a spin of a wheel cannot be made, as the information popup's type that explains it; none when it can:
    /// without VIP the VIP wheel or a day's spin used up, with VIP both wheels' spins used up, or only this one's.
    static std::optional<int32_t> SpinRefusal(const WheelModel& wheel, bool vipWheel, bool playerIsVip);
    /// Whether a wheel's next spin is its king spin: king spins are on and it is the day's last of its own (not the
    /// extra spin bought after them).
    static bool IsKingSpin(const WheelModel& wheel, bool vipWheel);
    /// Whether today's extra spin of the normal wheel is offered for diamonds: the day's spins are used up, the
    /// player may still buy one and it has a price.
    static bool OffersExtraSpin(const WheelModel& wheel, bool vipWheel, int32_t price);
    /// What the wheel says a slice won: its prize's name and amount ("You won Sea Shell x3!"). A ticket of the
    /// season is a client-made item whose own name is for the game, not the player, so it is named as a ticket.
    static std::string WonText(const WheelRewardCatalogItemValueObject& slice);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "WheelOfFortunePopup"; }
    bool closeAfterBlockerClick() const override { return !mSpinning; }
    std::vector<std::string> dynamicDependencies() const override;

    bool showsVipWheel() const { return mVipWheel; }
    bool spinning() const { return mSpinning; }
    /// The slice that the last spin stopped on; none before a spin.
    std::optional<int32_t> wonSlice() const { return mWonSlice; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    /// A slice's picture and amount on the wheel.
    struct SliceView {
        Ref<DynamicImage> icon;
        Ref<TextField> amount;
    };

    void showWheel(bool vipWheel);
    void showSlice(const SliceView& view, const Ref<WheelRewardCatalogItemValueObject>& slice);
    void showSpins();
    void showTickets();
    void showPrizes();
    void onNormalWheel(const Ref<BaseButton>& button);
    void onVipWheel(const Ref<BaseButton>& button);
    void onSpin(const Ref<BaseButton>& button);
    void onSpun(const Value& response);
    void onSpinRefused();
    void onSpinEnded();
    void onExtraSpin(const Ref<BaseButton>& button);
    void onExtraSpinBought(const Value& code);
    void onBuyTicket(const Ref<BaseButton>& button);
    void onTicketBought(const Value& code);
    void onPrize(const Ref<ItemRenderer>& cell);
    void onClose(const Ref<BaseButton>& button);
    void onHoldingsChanged();
    void explainSpins(int32_t type);
    int32_t seasonId() const;
    Ref<WheelRewardCatalogItemValueObject> sliceAt(int32_t index) const;
    template <class T>
    Ref<T> find(const char* name) const;

    bool mVipWheel = false;
    bool mSpinning = false;
    bool mAsking = false;
    std::optional<int32_t> mWonSlice;
    double mSpinFrom = 0;
    double mSpinTo = 0;
    double mSpinElapsed = 0;
    bool mListening = false;

    std::array<SliceView, SLICES> mSlices;
    Ref<DynamicImage> mPlate;
    Ref<DynamicImage> mMarker;
    Ref<TextField> mSpinsText;
    Ref<TextField> mResultText;
    Ref<TextField> mTicketsText;
    Ref<TextField> mTicketPriceText;
    Ref<DynamicImage> mTicketPriceIcon;
    Ref<BaseButton> mSpinButton;
    Ref<BaseButton> mExtraSpinButton;
    Ref<DisplayObject> mExtraSpinPrice;
    Ref<BaseButton> mBuyTicketButton;
    Ref<ItemList> mPrizes;
    Ref<ScrollBar> mPrizesBar;  // null when the layout has none
    using ButtonHandler = void (WheelOfFortunePopup::*)(const Ref<BaseButton>&);
    std::vector<std::pair<Ref<BaseButton>, ButtonHandler>> mWired;
};

}  // namespace tl
