#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class BaseMeshParticleSpawner;
class Chunk;

/// A fan that blows a column of air straight up, as high as "airreach" cells or up to the first thing above it,
/// and lifts the own robot inside. Works the same in rooms and in test play, and sends nothing.
class FanWorldItemBehavior final : public WorldItemBehavior {
public:
    /// The lift per 60-fps frame, and the factor for a robot that falls.
    static constexpr double POWER = 20;
    static constexpr double MULTI = 1.5;
    static constexpr int32_t WIND_PARTICLES = 20;
    static constexpr double WIND_PHASE_STEP = 100;
    static constexpr int32_t START_DELAY_MS = 500;
    static constexpr int32_t RESTART_DELAY_MS = 100;
    static constexpr const char* WIND_VIEW_ID = "mesh.fan_cloud";
    static constexpr const char* ROTATION_NODE = "fan_rotation_dummy";

    FanWorldItemBehavior();

    /// The air height in cells from the fan's own cell; 1 means blocked right above it.
    int32_t currentAirHeight() const { return mCurrentAirHeight; }
    const Ref<BoxCollider>& collider() const { return mCollider; }
    bool windStarted() const { return mStarted; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void CalculateAirHeight();
    void OnChunkchanged(const Ref<Chunk>& chunk, int32_t changeType);
    void ComputeAirHeight();
    void Lift(RobotAvatar& robot) const;

    Ref<Pivot3D> mRotatePivot;
    Weak<RobotAvatar> mRobotAvatar;
    Ref<BoxCollider> mCollider;
    int32_t mChunkPosX = -1;
    int32_t mChunkPosY = -1;
    int32_t mChunkPosZ = -1;
    int32_t mMaxAirReach = 0;
    int32_t mCurrentAirHeight = 1;
    bool mAirHeightChanged = false;
    Ref<BaseMeshParticleSpawner> mParticles;
    bool mStarted = false;
    int32_t mTimeToStart = START_DELAY_MS;
    bool mListensToChunks = false;
};

}  // namespace tl
