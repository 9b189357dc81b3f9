/*
 * Maps a quest's progress kind to a progressor object once, at construction, and later passes each
 * action parameter to it to get the amount to add. The progressors hold no state, so the amount
 * depends on the parameter alone.
 */
#include "client/managers/quest/QuestsProgress.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

int32_t QuestsProgressorBase::GetProgressFrom(const Value& /*parameter*/) {
    return 1;
}

int32_t QuestsProgressorCollectibles::GetProgressFrom(const Value& parameter) {
    if (Ref<CollectibleCatalogItemValueObject> collectible =
            parameter.asObjectOf<CollectibleCatalogItemValueObject>()) {
        // An amount of 0 or less still counts as one pickup.
        return std::max(collectible->CollectAmount, 1);
    }
    return 1;
}

int32_t QuestsProgressorBattleScore::GetProgressFrom(const Value& parameter) {
    Ref<GameModeUserData> round = parameter.asObjectOf<GameModeUserData>();
    // A negative score is raised to 0, so a round cannot take progress back; a parameter that
    // holds no round also adds 0.
    return round ? std::max(round->Score, 0) : 0;
}

int32_t QuestsProgressorRedeems::GetProgressFrom(const Value& parameter) {
    // For example, 5 adds 5 and -2 adds 0, while a parameter that is not a number adds 1.
    return parameter.isNumber() ? std::max(ToInt32(parameter.asNumber()), 0) : 1;
}

QuestsProgress::QuestsProgress(std::string_view kind) {
    if (kind == COLLECTIBLES) {
        mProgressor = New<QuestsProgressorCollectibles>();
    } else if (kind == BATTLE_SCORE) {
        mProgressor = New<QuestsProgressorBattleScore>();
    } else if (kind == REDEEMS) {
        mProgressor = New<QuestsProgressorRedeems>();
    } else {
        mProgressor = New<QuestsProgressorBase>();
    }
}

}  // namespace tl
