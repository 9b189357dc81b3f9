#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/game/components/meshes/EntityMesh.h"

namespace tl {

class BulletManager;

/// A rocket of a fireworks battery: a pooled instance in the bullet manager's batch of its model. It waits on its
/// launcher until it is started, then rises to its target above the launcher, slowing as it climbs, bursts there
/// into sparks with a bang, and gives itself back.
class FireworksRocket final : public EntityMesh {
public:
    /// How long a rocket climbs, ms, and the particle effect of its burst.
    static constexpr double RISE_MS = 1500;
    static constexpr const char* BURST_PARTICLE = "fireworks_burst";
    static constexpr double SOUND_RADIUS = 400;

    /// A rocket from the shared pool of entity meshes.
    static Ref<FireworksRocket> Get();

    /// Stands the rocket on the launcher, waiting.
    void PlaceOnly(const Vec3& point);
    /// The point it flies to, from the point it starts on.
    void SetPositions(const Vec3& offset);
    /// Launches it from the point, with a whoosh.
    void StartOn(const Vec3& point);
    /// Out of the bullet manager's batches and back to the pool; repeated calls do no harm.
    void Dispose() override;
    std::string_view getClass() const override { return "FireworksRocket"; }

    /// Whether it is climbing.
    bool flying() const { return mFlown >= 0; }

    /// The model of its batch.
    std::string pViewId;
    Weak<BulletManager> pBulletManager;

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;

private:
    void burst();

    Vec3 mStart;
    Vec3 mOffset;
    /// Ms since the launch; -1 while waiting.
    double mFlown = -1;
};

}  // namespace tl
