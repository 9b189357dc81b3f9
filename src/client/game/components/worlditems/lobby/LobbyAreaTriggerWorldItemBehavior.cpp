/*
 * Fills the title tooltip inherited from the lobby trigger with the area's own catalogue item.
 */
#include "client/game/components/worlditems/lobby/LobbyAreaTriggerWorldItemBehavior.h"

#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

LobbyAreaTriggerWorldItemBehavior::LobbyAreaTriggerWorldItemBehavior()
    : LobbyTriggerWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_AREA) {}

void LobbyAreaTriggerWorldItemBehavior::OnInitialize() {
    LobbyTriggerWorldItemBehavior::OnInitialize();
    // Either may be absent, and the title then stays as the base class's initialization left it.
    if (mBaseTitleTooltip && mCatalogItem) {
        mBaseTitleTooltip->Setup(std::nullopt, nullptr, mCatalogItem);
    }
}

}  // namespace tl
