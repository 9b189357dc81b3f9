#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class IParticleRenderer;
class LaserDisplayer;
class MiningBotVoxelClickBehaviorBase;
class MiningCubeSelector;
class MiningUpgradesCatalogItemValueObject;
class Sound3D;
class SoundConfig;

/// Shows a bot's work: a beam from its emitter to the face of the block it mines, an outline round the block, sparks
/// where the beam meets it and the laser's hum; the bot turns to the block meanwhile. The own bot follows its own
/// pointing, the others what the room says.
class MiningBotLaserBehavior final : public Behavior {
public:
    static constexpr const char* IMPACT_PARTICLE = "mining_impact";
    static constexpr const char* SELECTOR_NAME = "cube_selector";
    static constexpr const char* CUBE_SELECTOR_MODEL = "mesh.cube_selector";
    static constexpr const char* WEDGE_SELECTOR_MODEL = "mesh.triangle_selector";
    /// How far the outline stands off a block's faces, more for the wedge's sloped ones.
    static constexpr double OUTLINE_MARGIN = 0.5;
    static constexpr double WEDGE_OUTLINE_MARGIN = 0.6;
    static constexpr int32_t WEDGE_SHAPE = 1;
    static constexpr double LASER_SOUND_RADIUS = 160;

    MiningBotLaserBehavior();

    /// The room's laser begin for this bot.
    void ForceTo(int32_t x, int32_t y, int32_t z, int32_t face);
    /// A laser upgrade gives the beam its colour and the hum its pitch, from the next beam on.
    void SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    /// The room broke the block: the own bot's crumbling shows when `byMe`.
    void OnBlockMined(bool byMe);
    void Reset() override;

    /// The laser sound of a laser upgrade's unique id, null for an id without one.
    static Ref<SoundConfig> SoundOf(int32_t laserUniqueId);

    bool showing() const { return mShowing; }
    bool mining() const { return mMining; }
    int32_t tileX() const { return mTileX; }
    int32_t tileY() const { return mTileY; }
    int32_t tileZ() const { return mTileZ; }
    uint32_t laserColor() const;

    Vec3 pLineStart;
    Vec3 pLineEnd;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void startBeam();
    void removeBeam();
    void placeOutline(double gridSize);
    Ref<MiningBotVoxelClickBehaviorBase> tapMining() const;

    Ref<LaserDisplayer> mDisplayer;
    Ref<MiningCubeSelector> mOutline;
    Ref<IParticleRenderer> mImpact;
    Ref<Sound3D> mSound;
    Ref<SoundConfig> mLaserSound;
    int32_t mTileX = -1;
    int32_t mTileY = -1;
    int32_t mTileZ = -1;
    int32_t mFace = -1;
    bool mShowing = false;
    bool mMining = false;
    bool mReady = false;
};

}  // namespace tl
