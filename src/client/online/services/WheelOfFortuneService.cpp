/*
 * Each call becomes one exchange on the persistent connection: a command plus a list of arguments
 * told apart only by position, so their order must stay as written. Both callbacks are handed on
 * untouched and no state is kept, so reading the reply and its result code is left to the caller.
 */
#include "client/online/services/WheelOfFortuneService.h"

#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void WheelOfFortuneService::SpinWheel(int32_t wheelSeasonId, bool isVip, const SuccessCallback& callback,
                                      const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::WHEEL_SPIN, callback, errorCallback,
                                         Value::MakeList({Value(wheelSeasonId), Value(isVip)}));
}

void WheelOfFortuneService::ClaimItem(int32_t wheelPrizeId, const SuccessCallback& callback,
                                      const ErrorCallback& errorCallback) {
    // Played before the request goes out, so it is heard even when the server then refuses the
    // claim.
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    persistentConnection()->SendExchange(SFSCommand::WHEEL_CLAIM_AN_ITEM, callback, errorCallback,
                                         Value::MakeList({Value(wheelPrizeId)}));
}

void WheelOfFortuneService::ClaimPet(int32_t wheelPrizeId, int32_t petUniqueId, const std::vector<uint32_t>& colors,
                                     const std::string& petName, const SuccessCallback& callback,
                                     const ErrorCallback& errorCallback) {
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    Value::List colourList;
    for (uint32_t colour : colors) {
        // Colours are unsigned 32-bit numbers: 0xFFFFFFFF is 4294967295, beyond a signed 32-bit
        // integer, while a double holds it exactly.
        colourList.emplace_back(static_cast<double>(colour));
    }
    // The colours travel as one nested list in third place, so the name stays fourth however many
    // there are, even none. The list is moved from and must not be used afterwards.
    persistentConnection()->SendExchange(
        SFSCommand::WHEEL_CLAIM_A_PET, callback, errorCallback,
        Value::MakeList({Value(wheelPrizeId), Value(petUniqueId), Value(std::move(colourList)), Value(petName)}));
}

void WheelOfFortuneService::BuyExtraSpin(int32_t wheelSeasonId, bool withDiamonds, const SuccessCallback& callback,
                                         const ErrorCallback& errorCallback) {
    // Only the diamond purchase makes the sound; the request is sent either way and carries the
    // flag.
    if (withDiamonds) {
        Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    }
    persistentConnection()->SendExchange(SFSCommand::WHEEL_BUY_EXTRA_SPIN, callback, errorCallback,
                                         Value::MakeList({Value(wheelSeasonId), Value(withDiamonds)}));
}

void WheelOfFortuneService::BuyExtraTicket(int32_t wheelSeasonId, const SuccessCallback& callback,
                                           const ErrorCallback& errorCallback) {
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    persistentConnection()->SendExchange(SFSCommand::WHEEL_BUY_EXTRA_TICKET, callback, errorCallback,
                                         Value::MakeList({Value(wheelSeasonId)}));
}

}  // namespace tl
