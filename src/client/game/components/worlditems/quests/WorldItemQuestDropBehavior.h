#pragma once

#include <string>

#include "base/Callback.h"
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

/// A quest item: while one of the player's open quests asks for it, it puts a collectible on the ground, and
/// hands it to the own robot when the robot comes near.
class WorldItemQuestDropBehavior final : public WorldItemTriggeredBehavior {
public:
    WorldItemQuestDropBehavior();

    bool spawned() const { return mSpawned; }

protected:
    void OnInitialize() override;
    void OnTrigger() override;
    void OnDispose() override;

private:
    void onCrystalsSpawned();
    void check();
    void spawn();

    Callback<void()> mSpawnListener;
    Callback<void()> mQuestListener;
    bool mSpawned = false;
    std::string mUuid;
};

}  // namespace tl
