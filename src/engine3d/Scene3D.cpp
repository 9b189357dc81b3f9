#include "engine3d/Scene3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

Ref<CustomCamera3D> Scene3D::camera() const {
    NotBuiltYet("3D scene");
    return nullptr;
}

void Scene3D::setAmbientColor(double red, double green, double blue) {
    NotBuiltYet("3D scene");
}

void Scene3D::resetAssetLibrary() {
    NotBuiltYet("3D scene");
}

void Scene3D::releaseMaterials(bool (*keep)(const Ref<Object>& material)) {
    NotBuiltYet("3D scene");
}

void Scene3D::releaseSurfaces() {
    NotBuiltYet("3D scene");
}

void Scene3D::releaseTextures(bool (*keep)(std::string_view name)) {
    NotBuiltYet("3D scene");
}

void Scene3D::removeFromLibrary(std::string_view /*name*/) {
    NotBuiltYet("3D scene");
}

void Scene3D::removeTexture(const Ref<Texture3D>& /*texture*/) {
    NotBuiltYet("3D scene");
}

void Scene3D::removeMaterial(const Ref<Material3D>& /*material*/) {
    NotBuiltYet("3D scene");
}

void Scene3D::removeSurface(const Ref<Surface3D>& /*surface*/) {
    NotBuiltYet("3D scene");
}

void Scene3D::addCollider(const Ref<Collider>& /*collider*/) {
    NotBuiltYet("physics world");
}

}  // namespace tl
