#include "client/managers/particles/MeshParticlesManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<MeshParticlesManager>& MeshParticlesManager::GetInstance() {
    static auto* instance = new Ref<MeshParticlesManager>(New<MeshParticlesManager>());
    return *instance;
}

void MeshParticlesManager::Dispose() {
    NotBuiltYet("mesh particles");
}

void MeshParticlesManager::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("mesh particles");
}

}  // namespace tl
