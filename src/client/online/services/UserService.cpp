#include "client/online/services/UserService.h"

#include "base/NotBuiltYet.h"

namespace tl {

void UserService::UpdateCurrentlyPlayingScene(const Ref<BaseScene>& /*scene*/) {
    NotBuiltYet("user service");
}

void UserService::UpdateCurrentActivity(int32_t /*activity*/) {
    NotBuiltYet("user service");
}

void UserService::ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& /*gift*/) {
    NotBuiltYet("user service");
}

}  // namespace tl
