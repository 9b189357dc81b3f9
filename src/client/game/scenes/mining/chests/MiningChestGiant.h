#pragma once

#include "client/game/scenes/mining/chests/MiningChest.h"

namespace tl {

/// The mine's giant chest, a box of cells that several players must mine together: the more players in the room,
/// the more miners it asks for. When it opens, its cells are emptied.
class MiningChestGiant final : public MiningChest {
public:
    static constexpr const char* GIANT_ANIMATION_GROUP = "mining_big_chest";
    static constexpr const char* GIANT_MODEL = "mesh.mining.mining_big_chest";
    /// The fewest miners it asks for, and how many players of the room it lets off.
    static constexpr int32_t FEWEST_MINERS = 2;
    static constexpr int32_t PLAYERS_LET_OFF = 2;

    MiningChestGiant(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z, int32_t width, int32_t height,
                     int32_t depth);

    bool IsAtPosition(int32_t x, int32_t y, int32_t z) const override;
    void SetOpeningState(int32_t state, int32_t duration) override;
    /// The miners it asks for follow the number of players; shown at once unless it is opening.
    void setPlayerCount(int32_t count);
    int32_t requiredMiners() const { return mRequiredMiners; }

protected:
    void LoadAnimations() override;
    void LoadMesh(int32_t type) override;
    void OnChestOpened() override;

private:
    int32_t mWidth;
    int32_t mHeight;
    int32_t mDepth;
    int32_t mRequiredMiners = 0;
};

}  // namespace tl
