#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class GameModeCatalogItemValueObject;

/// Sets up the game-mode portal of a lobby quick-play item: the mode it leads to is the placement's own game mode,
/// else the catalogue item's.
class LobbyQuickPlayGameModeWorldItemBehavior final : public WorldItemBehavior {
public:
    LobbyQuickPlayGameModeWorldItemBehavior();

    /// The mode the item leads to, null when it names none the catalogue knows.
    const Ref<GameModeCatalogItemValueObject>& gameMode() const { return mGameMode; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Ref<GameModeCatalogItemValueObject> mGameMode;
};

}  // namespace tl
