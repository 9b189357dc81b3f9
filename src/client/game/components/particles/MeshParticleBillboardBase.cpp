/*
 * Lets a particle return itself to the MeshParticlesManager under its pMeshId; without an id
 * nothing happens.
 */
#include "client/game/components/particles/MeshParticleBillboardBase.h"

#include "client/managers/particles/MeshParticlesManager.h"

namespace tl {

void MeshParticleBillboardBase::ReleaseMe() {
    if (pMeshId) {
        const std::string viewId = *pMeshId;
        MeshParticlesManager::GetInstance()->ReleaseInstance(Ref<EntityMesh>(this), viewId);
    }
}

}  // namespace tl
