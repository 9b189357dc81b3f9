/*
 * Keeps a light's settings and enters the light in its scene's list of lights for as long as it
 * belongs to that scene.
 */
#include "engine3d/Light3D.h"

#include <algorithm>

#include "engine3d/Scene3D.h"

namespace tl {

Light3D::Light3D(std::string_view name, uint32_t color, double intensity, Kind kind)
    : Pivot3D(name), mColor(color), mIntensity(intensity), mKind(kind) {}

void Light3D::setRange(double radius, double attenuation, bool infinite) {
    // Both limits together keep fadeStart between 0 and the radius.
    mRadius = std::max(radius, 0.0);
    mAttenuation = std::clamp(attenuation, 0.0, 1.0);
    mInfinite = infinite;
}

double Light3D::fadeStart() const {
    // With a radius of 10 and an attenuation of 0.25 the fade starts at 7.5.
    return mRadius * (1 - mAttenuation);
}

void Light3D::addedToScene(const Ref<Scene3D>& scene) {
    Pivot3D::addedToScene(scene);
    scene->addLight(Ref<Light3D>(this));
}

void Light3D::removedFromScene(const Ref<Scene3D>& scene) {
    // Undoes addedToScene in reverse order, so the light leaves the list before the node's own
    // removal runs.
    scene->removeLight(Ref<Light3D>(this));
    Pivot3D::removedFromScene(scene);
}

void Light3D::copyLightInto(Light3D& target) const {
    target.mColor = mColor;
    target.mIntensity = mIntensity;
    target.mKind = mKind;
    target.mRadius = mRadius;
    target.mAttenuation = mAttenuation;
    target.mInfinite = mInfinite;
}

Ref<Pivot3D> Light3D::clone() {
    auto copy = New<Light3D>(name);
    copyLightInto(*copy);
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

ShadowProjector3D::ShadowProjector3D(std::string_view name, uint32_t color, double intensity)
    : Light3D(name, color, intensity, Kind::Directional) {}

Ref<Pivot3D> ShadowProjector3D::clone() {
    // Overridden so that the copy is a projector too and takes the shadow settings, which
    // copyLightInto does not carry.
    auto copy = New<ShadowProjector3D>(name);
    copyLightInto(*copy);
    copy->shadow = shadow;
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
