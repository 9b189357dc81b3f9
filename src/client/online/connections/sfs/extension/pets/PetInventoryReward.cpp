/*
 * Hands the received object unchanged to the own user's inventory, to be added as from a purchase;
 * without a user or inventory it is dropped.
 */
#include "client/online/connections/sfs/extension/pets/PetInventoryReward.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "protocol/WireValue.h"

namespace tl {

void PetInventoryReward::FromSfsObject(const WireObject& params) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Inventory) {
        user->Inventory->AddFromPurchase(params);
    }
}

}  // namespace tl
