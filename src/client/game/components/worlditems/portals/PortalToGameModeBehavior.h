#pragma once

#include "client/game/components/worlditems/portals/BasePortalToBehavior.h"

namespace tl {

class GameModeCatalogItemValueObject;

/// A lobby portal into an online game mode: the mode's training is offered first to a player who has not done
/// it, and then a quick play joins a room of the mode.
class PortalToGameModeBehavior final : public BasePortalToBehavior {
public:
    static constexpr int32_t MINING_GAME_MODE = 8;
    static constexpr const char* TUTORIAL_STEP_PREFIX = "tutorial_";

    using BasePortalToBehavior::BasePortalToBehavior;

    /// Keeps the destination's picture when the data is a texture.
    void SetUpPortalOne(const Value& data) override;
    void SetGameMode(const Ref<GameModeCatalogItemValueObject>& gameMode);
    int32_t gameModeId() const { return mGameModeId; }

protected:
    Ref<Texture3D> getSnapshotTexture() override { return mSnapshotTexture; }
    void OnEnterPortal() override;

private:
    void join();

    Ref<GameModeCatalogItemValueObject> mGameMode;
    int32_t mGameModeId = -1;
    Ref<Texture3D> mSnapshotTexture;
};

}  // namespace tl
