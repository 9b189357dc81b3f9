#include "engine3d/Light3D.h"

#include "engine3d/Scene3D.h"

namespace tl {

Light3D::Light3D(std::string_view name, uint32_t color, double intensity)
    : Pivot3D(name), mColor(color), mIntensity(intensity) {}

void Light3D::addedToScene(const Ref<Scene3D>& scene) {
    Pivot3D::addedToScene(scene);
    scene->addLight(Ref<Light3D>(this));
}

void Light3D::removedFromScene(const Ref<Scene3D>& scene) {
    scene->removeLight(Ref<Light3D>(this));
    Pivot3D::removedFromScene(scene);
}

Ref<Pivot3D> Light3D::clone() {
    auto copy = New<Light3D>(name, mColor, mIntensity);
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
