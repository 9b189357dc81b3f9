#pragma once

#include "base/Ref.h"

namespace tl {

class BoxCollider;
class Collider;
class Material3D;
class Surface3D;
class Texture3D;
class XmlElement;

/// The steps that free objects of the 3D engine completely: their GPU copies, their entries in the shared
/// scene's lists, and the references by which they would keep each other alive.
class DisposeHelper final {
public:
    /// Frees the tree at once.
    static void Xml(XmlElement& tree);
    /// Frees the bitmap and the GPU copy, and takes the texture out of the shared scene when there is one.
    static void Texture_3D(const Ref<Texture3D>& texture);
    static void Material_3D(const Ref<Material3D>& material);
    static void Surface_3D(const Ref<Surface3D>& surface);
    /// Disposes the collider and drops everything it points at.
    static void Base_Collider(const Ref<Collider>& collider);
    static void Box_Collider(const Ref<BoxCollider>& collider);
};

}  // namespace tl
