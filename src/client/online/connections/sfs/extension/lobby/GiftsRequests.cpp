#include "client/online/connections/sfs/extension/lobby/GiftsRequests.h"

#include "base/NotBuiltYet.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

void SendXpGiftExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("lobby requests: gifts");
}

void ClaimFreeGiftExchange::FillParams(WireObject& params, const Value& args) {
    if (Ref<BaseCatalogItemValueObject> gift = args[0].asObjectOf<BaseCatalogItemValueObject>()) {
        params.putInt("u", gift->UniqueId);
    }
}

}  // namespace tl
