/*
 * Takes 3D objects and XML trees apart on request, so that their contents go at a known moment and
 * not when the last reference happens to fall away. The texture, material and surface steps free
 * the object's own resources first and then take it out of the shared scene, if one exists; a null
 * reference is accepted and ignored. `Box_Collider` clears its own part and hands the rest to
 * `Base_Collider`.
 */
#include "client/utils/pools/DisposeHelper.h"

#include "base/Xml.h"
#include "client/app/GlobalData.h"
#include "engine3d/Collider.h"
#include "engine3d/Material3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"

namespace tl {

void DisposeHelper::Xml(XmlElement& tree) {
    // Assigning an empty element drops the old content while the caller's object stays usable.
    tree = XmlElement();
}

void DisposeHelper::Texture_3D(const Ref<Texture3D>& texture) {
    if (!texture) {
        return;
    }
    if (texture->hasBitmap()) {
        texture->disposeBitmap();
    }
    texture->releaseGpu();
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        scene->removeFromLibrary(texture->name);
        scene->removeTexture(texture);
    }
}

void DisposeHelper::Material_3D(const Ref<Material3D>& material) {
    if (!material) {
        return;
    }
    material->dispose();
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        scene->removeMaterial(material);
    }
}

void DisposeHelper::Surface_3D(const Ref<Surface3D>& surface) {
    if (!surface) {
        return;
    }
    surface->dispose();
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        scene->removeSurface(surface);
    }
}

void DisposeHelper::Base_Collider(const Ref<Collider>& collider) {
    if (!collider) {
        return;
    }
    collider->dispose();
    collider->parent = nullptr;
    collider->angularVelocity = Vec3();
    collider->linearVelocity = Vec3();
    collider->displacement = Vec3();
    collider->gravity = Vec3();
    collider->offset = Vec3();
    collider->orientation = Quat();
    collider->position = Vec3();
    collider->node = nullptr;
    collider->contacts.clear();
    // `clear` alone keeps the capacity; this asks for the storage back as well.
    collider->contacts.shrink_to_fit();
}

void DisposeHelper::Box_Collider(const Ref<BoxCollider>& collider) {
    if (!collider) {
        return;
    }
    collider->vertices.clear();
    collider->vertices.shrink_to_fit();
    collider->axisX = Vec3();
    collider->axisY = Vec3();
    collider->axisZ = Vec3();
    Base_Collider(collider);
}

}  // namespace tl
