#pragma once

#include "base/Ref.h"

namespace tl {

class WireObject;

/// When the player last sent an XP gift to another player, and whether the wait before the next one is over.
class XpGiftModel final : public virtual Object {
public:
    static constexpr double NOT_SENT = -1;

    /// Ms since the epoch of the last gift sent; 0 lets a gift go at once; -1 while unknown.
    double LastTimestamp = NOT_SENT;
    double XpGiftMessageServerTimestamp = 0;

    /// Reads "xpt" of the user data.
    void FillWith(const WireObject& reply);
    bool CanSendXpGift() const;
    /// Ms left before the next gift; 0 or less when a gift may go.
    double GetXpGiftRemainingTime() const;
    void Clean();

private:
    /// The wait in minutes: the game parameter, or the VIP tier's "giftTime" when it gives one.
    static double WaitingMinutes();
};

}  // namespace tl
