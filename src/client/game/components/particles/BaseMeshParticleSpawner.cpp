/*
 * Fills and empties sets of pooled mesh particles taken from the MeshParticlesManager. Each
 * tracked start builds a fresh set through CreateParticles, which first cleans the old one, and
 * then starts its particles one by one. Clean returns the set under the same view id it was taken
 * with. Individually spawned particles are never put in the set, so Stop and Clean do not reach
 * them.
 */
#include "client/game/components/particles/BaseMeshParticleSpawner.h"

#include <utility>

#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/particles/MeshParticleBillboardBase.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "plovettecustom/utils/Color.h"

namespace tl {

BaseMeshParticleSpawner::BaseMeshParticleSpawner(ClassOf<Object> kind, std::string viewId, int32_t maxInstances)
    : mKind(std::move(kind)), mViewId(std::move(viewId)), mMaxInstances(maxInstances) {
    // The count must not be negative, as the cast would turn it into a huge size.
    mParticles.reserve(static_cast<size_t>(maxInstances));
}

void BaseMeshParticleSpawner::SetColor(EntityMesh& instance, uint32_t color) {
    // Maps a channel from 0–255 to 0–1: 51 becomes 0.2.
    instance.pColorR = Color::getRed(color) * INV_255;
    instance.pColorG = Color::getGreen(color) * INV_255;
    instance.pColorB = Color::getBlue(color) * INV_255;
}

void BaseMeshParticleSpawner::SpawnIndividualParticlesAt(int32_t x, int32_t y, int32_t z, int32_t param, uint32_t color,
                                                         int32_t amount, bool randomize) {
    const Ref<MeshParticlesManager>& manager = MeshParticlesManager::GetInstance();
    for (int32_t index = 0; index < amount; ++index) {
        auto particle = As<MeshParticleBillboardBase>(
            manager->AddInstance(mKind, mViewId, MeshBatchConfiguration::Get()->WithColor(true)));
        if (!particle) {
            continue;
        }
        particle->StartAt(x, y, z, param, randomize);
        // The spawner keeps no reference, so the particle needs its view id to give itself back;
        // ReleaseMe does nothing without one.
        particle->pMeshId = mViewId;
        // Coloured after the start, so this colour wins over one set by StartAt.
        SetColor(*particle, color);
    }
}

void BaseMeshParticleSpawner::CreateParticles() {
    Clean();
    // Zero is a real colour, black, so only negative values mean none.
    const bool overwrite = pOverwriteColor >= 0;
    const Ref<MeshParticlesManager>& manager = MeshParticlesManager::GetInstance();
    for (int32_t index = 0; index < mMaxInstances; ++index) {
        auto particle = As<MeshParticleBillboardBase>(
            manager->AddInstance(mKind, mViewId, MeshBatchConfiguration::Get()->WithColor(pEnableColors || overwrite)));
        if (!particle) {
            // Refused instances are left out, so the set can be smaller than mMaxInstances and
            // holds no null entries.
            continue;
        }
        if (overwrite) {
            SetColor(*particle, static_cast<uint32_t>(pOverwriteColor));
        }
        mParticles.push_back(particle);
    }
}

void BaseMeshParticleSpawner::StartAt(int32_t x, int32_t y, int32_t z, double param, bool randomize) {
    CreateParticles();
    // Must follow CreateParticles, whose Clean sets the flag to false.
    pStarted = true;
    for (const Ref<MeshParticleBillboardBase>& particle : mParticles) {
        particle->StartAt(x, y, z, param, randomize);
    }
}

void BaseMeshParticleSpawner::StartOnMesh(const Ref<EntityMesh>& instance, double param) {
    CreateParticles();
    pStarted = true;
    for (const Ref<MeshParticleBillboardBase>& particle : mParticles) {
        particle->StartOnMesh(instance, param);
    }
}

void BaseMeshParticleSpawner::StartOn(const Ref<Pivot3D>& node, double param) {
    CreateParticles();
    pStarted = true;
    for (size_t index = 0; index < mParticles.size(); ++index) {
        // With a param of 300 the particles get 0, 300, 600 and so on, which lets a kind use it as
        // a stagger in time.
        mParticles[index]->StartOn(node, param * static_cast<double>(index));
    }
}

void BaseMeshParticleSpawner::Stop() {
    pStarted = false;
    Clean();
}

void BaseMeshParticleSpawner::Clean() {
    pStarted = false;
    const Ref<MeshParticlesManager>& manager = MeshParticlesManager::GetInstance();
    for (const Ref<MeshParticleBillboardBase>& particle : mParticles) {
        manager->ReleaseInstance(particle, mViewId);
    }
    mParticles.clear();
}

void BaseMeshParticleSpawner::Dispose() {
    Clean();
    // Clearing keeps the vector's capacity, so the memory is given up separately here.
    mParticles.shrink_to_fit();
}

}  // namespace tl
