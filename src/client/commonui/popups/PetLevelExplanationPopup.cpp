/*
 * Queues the inherited text popup under its own class, with the message already translated and
 * filled in, while the title is handed over as a key.
 */
#include "client/commonui/popups/PetLevelExplanationPopup.h"

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl {

void PetLevelExplanationPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(
        ClassOf<BasePopup>::Of<PetLevelExplanationPopup>(), ClassOf<BasePopupTransition>(),
        ParamsFor(Explanation(), TITLE, nullptr, POPUP_NORMAL, ""), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

std::string PetLevelExplanationPopup::Explanation() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // Without game parameters the text names level 0; with an unlock level of 5 the first {0}
    // becomes 5.
    const int32_t level = parameters ? parameters->pPetLevelUnlockAccessories : 0;
    return Text::ReplaceFirst(localize(TEXT), "{0}", std::to_string(level));
}

}  // namespace tl
