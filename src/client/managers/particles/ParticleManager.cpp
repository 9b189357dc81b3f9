#include "client/managers/particles/ParticleManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<ParticleManager>& ParticleManager::GetInstance() {
    static auto* instance = new Ref<ParticleManager>(New<ParticleManager>());
    return *instance;
}

void ParticleManager::Clean() {
    NotBuiltYet("catalogue particle effects");
}

void ParticleManager::SpawnEffect(const std::string& particleId, const Vec3& position) {
    NotBuiltYet("catalogue particle effects");
}

void ParticleManager::Update(double /*time*/, double /*deltaTime*/, bool /*draw*/) {
    NotBuiltYet("catalogue particle effects");
}

}  // namespace tl
