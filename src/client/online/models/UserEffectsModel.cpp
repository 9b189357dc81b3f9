/*
 * Hands out one shared instance, created on first use and kept for the whole run; both effect
 * operations go to NotBuiltYet, and the lookup returns null.
 */
#include "client/online/models/UserEffectsModel.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<UserEffectsModel>& UserEffectsModel::GetInstance() {
    static auto* instance = new Ref<UserEffectsModel>(New<UserEffectsModel>());
    return *instance;
}

Ref<ZozozaVadmsActiveData> UserEffectsModel::GetUserEffect(int32_t itemUniqueId) {
    NotBuiltYet("player effects");
    return nullptr;
}

void UserEffectsModel::RemoveSessionEffects() {
    NotBuiltYet("player effects");
}

}  // namespace tl
