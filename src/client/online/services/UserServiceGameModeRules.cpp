// Whether the player may enter a game mode, by its buy rules and, for a VIP rule, by the lobby's word.

#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* GOING_TO_WORLD_TEXT = "KT_LOADING_GOING_TO_WORLD";

}  // namespace

void UserService::ValidateGameModeRules(const Ref<GameModeCatalogItemValueObject>& gameMode,
                                        const Callback<void(bool)>& callback) {
    Callback<void(bool)> answer = callback;
    const Ref<RequirementCollection>& rules = gameMode ? gameMode->BuyRules() : RequirementCollection::EMPTY();
    if (!gameMode || !rules->Validate()) {
        if (answer) {
            answer(false);
        }
        return;
    }
    if (rules->GetConditionsByClass<RequirementUserVip>().empty()) {
        if (answer) {
            answer(true);
        }
        return;
    }
    NativeDialogController::ShowSpinner(GOING_TO_WORLD_TEXT);
    ValidateVipAction(answer);
}

}  // namespace tl
