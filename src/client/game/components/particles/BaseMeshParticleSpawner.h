#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "base/Ref.h"

namespace tl {

class EntityMesh;
class MeshParticleBillboardBase;
class Pivot3D;

/// Creates and starts mesh particles of one kind on one view id: a tracked set that it starts and cleans together,
/// or single particles that end by themselves.
class BaseMeshParticleSpawner : public virtual Object {
public:
    static constexpr int32_t DEFAULT_MAX_INSTANCES = 20;
    static constexpr double INV_255 = 0.00392156862745098;
    static constexpr uint32_t WHITE = 0xFFFFFF;

    BaseMeshParticleSpawner(ClassOf<Object> kind, std::string viewId, int32_t maxInstances = DEFAULT_MAX_INSTANCES);

    /// `amount` particles in the colour, untracked; each starts at the point and ends by itself.
    void SpawnIndividualParticlesAt(int32_t x, int32_t y, int32_t z, int32_t param, uint32_t color = WHITE,
                                    int32_t amount = 1, bool randomize = false);
    void StartAt(int32_t x, int32_t y, int32_t z, double param, bool randomize = false);
    void StartOnMesh(const Ref<EntityMesh>& instance, double param = 0);
    /// The i-th particle gets `param` × i.
    void StartOn(const Ref<Pivot3D>& node, double param = 0);
    /// A new tracked set, after the old one was cleaned.
    void CreateParticles();
    const std::vector<Ref<MeshParticleBillboardBase>>& GetParticles() const { return mParticles; }
    void Stop();
    void Clean();
    void Dispose();

    bool pStarted = false;
    bool pEnableColors = false;
    /// An RGB colour given to every tracked particle; negative for none.
    int32_t pOverwriteColor = -1;

protected:
    static void SetColor(EntityMesh& instance, uint32_t color);

    ClassOf<Object> mKind;
    std::string mViewId;
    int32_t mMaxInstances;
    std::vector<Ref<MeshParticleBillboardBase>> mParticles;
};

}  // namespace tl
