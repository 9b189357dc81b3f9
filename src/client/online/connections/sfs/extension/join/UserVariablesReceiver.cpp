/*
 * Moves the values of a pushed message into the progression and currency models under the global
 * user, then passes the message on to the base receiver.
 */
#include "client/online/connections/sfs/extension/join/UserVariablesReceiver.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/UserProgressionModel.h"

namespace tl {

void UserVariablesReceiver::Apply(const std::string& command, const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user model the pushed values are dropped, not kept for later.
    if (user) {
        // Each value only when pushed, in this order: a level-up reads the experience that came with it.
        if (params.containsKey("xp")) {
            user->Progression->OnXpChanged(params.getDouble("xp"));
        }
        if (params.containsKey("lvl")) {
            user->Progression->OnLevelChanged(params.getInt("lvl"));
        }
        if (params.containsKey("soft")) {
            user->Currency->OnSoftCurrencyChanged(params.getInt("soft"));
        }
        if (params.containsKey("hard")) {
            user->Currency->OnHardCurrencyChanged(params.getInt("hard"));
        }
    }
    // Stands outside the user check, so the base class gets the push even when no model took its
    // values.
    BaseReceiver::Apply(command, params);
}

}  // namespace tl
