/*
 * Fills one row of a room list from a GameInstanceAggregate: the player count as text, and the
 * icon of the room's game mode, looked up in the game mode catalog.
 */
#include "client/commonui/ui/browser/ugc/BrowserPlayingRoomItemRenderer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BrowserPlayingRoomItemRenderer::OnInnerComponentsCreated() {
    mModeIcon = GetComponentByName<DynamicImage>("room_mode_icon");
    mPlayers = GetComponentByName<TextField>("room_players_text");
    // Applies the data already held, since a call of OnSetData before this point finds both
    // components null and shows nothing.
    OnSetData(pData);
}

void BrowserPlayingRoomItemRenderer::OnSetData(const Value& data) {
    const Ref<GameInstanceAggregate> room = data.asObjectOf<GameInstanceAggregate>();
    if (mPlayers) {
        mPlayers->setText(room ? std::to_string(room->numberOfPlayers()) : std::string());
    }
    const Ref<GameModesCatalogItemCollection>& modes = CatalogsModel::pGameModeCatalog;
    // Null without a room or a catalog, or for a mode the catalog does not know. The icon is then
    // hidden, so it cannot show the mode of earlier data.
    const Ref<GameModeCatalogItemValueObject> mode = room && modes ? modes->GetValueObject(room->gameMode()) : nullptr;
    if (mModeIcon) {
        mModeIcon->setVisible(mode != nullptr);
        if (mode) {
            mModeIcon->Load(mode->ViewId());
        }
    }
}

}  // namespace tl
