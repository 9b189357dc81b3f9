#include "client/game/components/camera/Fog.h"

#include "base/NotBuiltYet.h"

namespace tl {

Fog::Fog(const Ref<Scene3D>& scene) : mScene(scene) {}

void Fog::InitWith(bool enabled, double farDistance, double nearDistance, double red, double green, double blue,
                   double alpha) {
    NotBuiltYet("scene fog");
}

void Fog::setEnabled(bool enabled) {
    NotBuiltYet("scene fog");
}

void Fog::setIntensity(int32_t level) {
    NotBuiltYet("scene fog");
}

}  // namespace tl
