#include "client/game/components/materials/MaterialProvider.h"

#include "base/NotBuiltYet.h"

namespace tl {

void MaterialProvider::DisposePools() {
    NotBuiltYet("material provider");
}

bool MaterialProvider::IsGlobalMaterial(const Ref<Object>& material) {
    NotBuiltYet("material provider");
    return false;
}

void MaterialProvider::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("material provider");
}

}  // namespace tl
