/*
 * Tracks the claimed free gifts by unique id and derives the offered ones from the gifts
 * catalogue. The offer is computed once and cached, and pickups are consulted while it is being
 * built, so FillWith has to run before the first GetAvailableGifts for the server's ids to be left
 * out.
 */
#include "client/online/models/progress/FreeGiftsModel.h"

#include <string_view>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/GiftsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_PICKED_UP = "cg";

}  // namespace

const FreeGiftsModel::Gifts& FreeGiftsModel::GetAvailableGifts() {
    if (!mAvailable) {
        mAvailable.emplace();
        for (const auto& gift : CatalogsModel::pGiftsCatalog->valueObjects()) {
            // The null test comes first because the later tests dereference the gift.
            if (gift && gift->Purchasable && !IsPickedUp(gift->UniqueId) && gift->BuyRules()->Validate()) {
                mAvailable->push_back(gift);
            }
        }
    }
    return *mAvailable;
}

void FreeGiftsModel::ClaimGift(const Ref<BaseCatalogItemValueObject>& gift) {
    if (!gift) {
        return;
    }
    if (!IsPickedUp(gift->UniqueId) && ServiceManager::pUserService) {
        ServiceManager::pUserService->ClaimFreeGift(gift);
    }
    // Marked regardless of how the request ends, so a second claim of the same gift sends nothing.
    mPickedUp.insert(gift->UniqueId);
}

void FreeGiftsModel::FillWith(const WireObject& reply) {
    for (const WireValue& uniqueId : reply.getArray(KEY_PICKED_UP)) {
        mPickedUp.insert(uniqueId.asInt());
    }
}

void FreeGiftsModel::Clean() {
    mPickedUp.clear();
    mAvailable.reset();
}

}  // namespace tl
