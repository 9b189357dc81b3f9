/*
 * Works out how long a player must wait between XP gifts and whether that wait is over. FillWith
 * stores the time of the last gift, and the two queries measure from it on the SFSConnection
 * clock. Both take the wait from WaitingMinutes at each call, so a change of VIP status counts at
 * once.
 */
#include "client/online/models/progress/XpGiftModel.h"

#include <string_view>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_LAST_GIFT = "xpt";
constexpr std::string_view GIFT_TIME_EFFECT = "giftTime";
constexpr double MS_PER_MINUTE = 60000;

}  // namespace

void XpGiftModel::FillWith(const WireObject& reply) {
    if (reply.containsKey(KEY_LAST_GIFT)) {
        LastTimestamp = static_cast<double>(reply.getLong(KEY_LAST_GIFT));
    }
}

double XpGiftModel::WaitingMinutes() {
    double limit = CatalogsModel::pGameParameters->pXpGiftTimeRestrictionMinutes;
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Vip->IsVip()) {
        // An effect of 0 means the tier sets no wait of its own, so the game parameter stays in
        // force.
        const double effect = user->Vip->GetEffectValue(GIFT_TIME_EFFECT);
        if (effect != 0) {
            limit = effect;
        }
    }
    return limit;
}

bool XpGiftModel::CanSendXpGift() const {
    if (LastTimestamp == NOT_SENT) {
        return false;
    }
    return (SFSConnection::GetLocalUtcTime() - LastTimestamp) / MS_PER_MINUTE >= WaitingMinutes();
}

// With a 30 minute wait and a gift sent 10 minutes ago this gives 1800000 - 600000 = 1200000 ms.
double XpGiftModel::GetXpGiftRemainingTime() const {
    return WaitingMinutes() * MS_PER_MINUTE - (SFSConnection::GetLocalUtcTime() - LastTimestamp);
}

void XpGiftModel::Clean() {
    LastTimestamp = NOT_SENT;
    XpGiftMessageServerTimestamp = 0;
}

}  // namespace tl
