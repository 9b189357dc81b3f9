#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of the wheel of fortune.
class WheelOfFortuneService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// Spins the normal or the VIP wheel of a season ("stw"); the callback receives a `WheelSpinResponse`.
    void SpinWheel(int32_t wheelSeasonId, bool isVip, const SuccessCallback& callback,
                   const ErrorCallback& errorCallback = nullptr);
    /// Claims a prize with the season's tickets ("cai"); the callback receives the code, 0 claimed.
    void ClaimItem(int32_t wheelPrizeId, const SuccessCallback& callback, const ErrorCallback& errorCallback = nullptr);
    /// Claims a pet prize named and coloured by the player ("cap"); the callback receives the new pet.
    void ClaimPet(int32_t wheelPrizeId, int32_t petUniqueId, const std::vector<uint32_t>& colors,
                  const std::string& petName, const SuccessCallback& callback, const ErrorCallback& errorCallback);
    /// Buys today's extra spin, with diamonds or as an advert's reward ("bes"); the callback receives the code.
    void BuyExtraSpin(int32_t wheelSeasonId, bool withDiamonds, const SuccessCallback& callback,
                      const ErrorCallback& errorCallback = nullptr);
    /// Buys the season's next ticket at the next price ("bet"); the callback receives the code, 0 bought.
    void BuyExtraTicket(int32_t wheelSeasonId, const SuccessCallback& callback,
                        const ErrorCallback& errorCallback = nullptr);
};

}  // namespace tl
