#pragma once

#include <cstdint>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class Pivot3D;
class Sound3D;

/// Dynamite placed in the mine: a bomb with a clock whose two hands make one full turn while its fuse burns down,
/// then a bang, a flash and a shake for those near it. The blocks it clears come from the room's blast, apart from
/// this; the item keeps its own clock from the moment it appeared.
class MiningToolDynamiteBehavior final : public ZozozaVadmBaseBehavior {
public:
    static constexpr double TARGET_FUSE_DISTANCE = 3.1;
    static constexpr double TARGET_POINTER_ROTATION = 360;
    /// The hands' turn at which the warning sounds.
    static constexpr double WARNING_ROTATION = 340;
    static constexpr const char* RIGHT_HAND = "pointer_right";
    static constexpr const char* LEFT_HAND = "pointer_left";
    static constexpr const char* FUSE = "fuse";
    static constexpr const char* NORMAL_ID = "mining_tool_dynamite_normal";
    static constexpr const char* MEDIUM_ID = "mining_tool_dynamite_medium";
    static constexpr const char* EXPLOSION_PARTICLE = "explosion_effect";
    static constexpr const char* RADIUS_PROPERTY = "radius";
    static constexpr double SHAKE_MS = 250;
    static constexpr double MS_PER_MINUTE = 60 * 1000;

    explicit MiningToolDynamiteBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    int32_t radius() const { return mRadius; }
    double fuseTime() const { return mFuseTime; }
    double rotation() const { return mRotation; }
    double fuseSunk() const { return mFuseSunk; }
    bool warned() const { return mWarned; }
    bool exploded() const { return mExploded; }

protected:
    void OnInnerInitialize() override;
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void turnHands(double elapsed);
    void sinkFuse(double elapsed);
    void explode();
    void shakeNearbyCamera() const;
    void stopBeep();
    /// The part of the fuse burnt after that many ms; a fuse of no time is burnt at once.
    double burnt(double elapsed) const;

    int32_t mRadius = 0;
    double mFuseTime = 0;
    double mStartTime = 0;
    Ref<Pivot3D> mRightHand;
    Ref<Pivot3D> mLeftHand;
    Ref<Pivot3D> mFuse;
    Vec3 mFuseStart;
    double mRotation = 0;
    double mFuseSunk = 0;
    bool mWarned = false;
    bool mExploded = false;
    Ref<Sound3D> mBeep;
};

}  // namespace tl
