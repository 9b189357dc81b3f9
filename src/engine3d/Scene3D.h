#pragma once

#include "engine3d/Pivot3D.h"
#include <string_view>

namespace tl {

class Collider;
class CustomCamera3D;
class Material3D;
class Surface3D;
class Texture3D;

/// The one 3D scene of the client, on the shared GPU context.
class Scene3D final : public Pivot3D {
public:
    /// The scene's camera.
    Ref<CustomCamera3D> camera() const;
    /// Channels from 0 to 1.
    void setAmbientColor(double red, double green, double blue);
    void resetAssetLibrary();
    /// Releases every material from the GPU, from the last to the first, except those `keep` names.
    void releaseMaterials(bool (*keep)(const Ref<Object>& material));
    /// Releases every surface, from the last to the first, and empties the list.
    void releaseSurfaces();
    /// Releases every texture from the GPU, from the last to the first, except those `keep` names.
    void releaseTextures(bool (*keep)(std::string_view name));
    /// Forgets the asset of that name in the scene's library.
    void removeFromLibrary(std::string_view name);
    void removeTexture(const Ref<Texture3D>& texture);
    void removeMaterial(const Ref<Material3D>& material);
    void removeSurface(const Ref<Surface3D>& surface);
    /// Adds a collider to the scene's physics world.
    void addCollider(const Ref<Collider>& collider);
};

}  // namespace tl
