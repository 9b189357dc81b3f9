/*
 * Sends gifts and claims them. The XP gift request writes its receiver, then turns the reply into
 * a number for the callback while updating the waiting time in the signed-in user's XP gift model;
 * the claim only writes the catalogue item's id.
 */
#include "client/online/connections/sfs/extension/lobby/GiftsRequests.h"

#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

void SendXpGiftExchange::FillParams(WireObject& params, const Value& args) {
    const int64_t conversationId = args[1].asInt64();
    // A conversation id of 0 or less means none, and "ci" is then left out altogether.
    if (conversationId > 0) {
        params.putLong("ci", conversationId);
    }
    params.putText("pi", args[0].asText());
}

Value SendXpGiftExchange::ProcessResponse(const WireObject& reply) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (reply.getInt("r") == 0) {
        // Not sent: the server says when the player gave last, which the waiting time counts from.
        if (user) {
            user->XpGift->LastTimestamp = static_cast<double>(reply.getLong("t"));
        }
        return Value(NOT_SENT);
    }
    if (user) {
        // On success the waiting time starts from the local UTC clock, while the message time
        // comes from the server's "d".
        user->XpGift->LastTimestamp = SFSConnection::GetLocalUtcTime();
        user->XpGift->XpGiftMessageServerTimestamp = static_cast<double>(reply.getLong("d"));
    }
    return Value(reply.getInt("x"));
}

void ClaimFreeGiftExchange::FillParams(WireObject& params, const Value& args) {
    // An argument that is not a catalogue item leaves the parameters without "u".
    if (Ref<BaseCatalogItemValueObject> gift = args[0].asObjectOf<BaseCatalogItemValueObject>()) {
        params.putInt("u", gift->UniqueId);
    }
}

}  // namespace tl
