#pragma once

#include "client/game/components/worlditems/handlers/base/BaseTutorialProcessSelfie.h"

namespace tl {

/// The photo that ends the battle training: the guide stops watching the player and the weapon's range goes; when
/// the player closes the photo the battle's end is announced with the player's participant record.
class BattleTutorialProcessSelfie final : public BaseTutorialProcessSelfie {
public:
    using BaseTutorialProcessSelfie::BaseTutorialProcessSelfie;

protected:
    void onExecute() override;
    void OnPopupClosed() override;
};

}  // namespace tl
