/*
 * Adds the game mode's name to the title that the base class shows. Setup and OnComponentsCreated
 * both end in showGameMode, so the order of the two doesn't matter: mGameMode keeps the id until
 * the field exists.
 */
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

namespace tl {

void LobbyFeaturedArenaTitleTooltip::Setup(const std::string& description, int32_t gameMode) {
    mGameMode = gameMode;
    setText(description);
    showGameMode();
}

void LobbyFeaturedArenaTitleTooltip::OnComponentsCreated() {
    LobbyTriggerTooltip::OnComponentsCreated();
    showGameMode();
}

void LobbyFeaturedArenaTitleTooltip::showGameMode() {
    const Ref<DynamicTextfield> field = GetComponentByName<DynamicTextfield>(GAME_MODE_TEXT);
    if (!field) {
        return;
    }
    const Ref<GameModeCatalogItemValueObject> mode = CatalogsModel::pGameModeCatalog->GetValueObject(mGameMode);
    // A mode without a catalogue entry clears the line, so no earlier name stays.
    field->setText(mode ? localize(mode->Name) : std::string());
}

}  // namespace tl
