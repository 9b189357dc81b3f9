#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class GameObject;
class Pivot3D;
class ShaderMaterial3D;
class Texture3D;

/// Puts a photo on a polaroid model: the model's mesh "photo" takes a material of its own whose picture is the
/// photo, so that polaroids of one model each keep theirs.
class PolaroidDisplayer final : public virtual Object {
public:
    static constexpr const char* PHOTO_MESH_NAME = "photo";
    static constexpr const char* MODEL_ID = "social_item.social_item_polaroid";

    PolaroidDisplayer() = default;

    /// Shows the picture on the model; a model without the photo mesh or its picture slot is left as it is, and
    /// an empty picture changes nothing. The item is the placed item that carries the model.
    void SetData(const Ref<GameObject>& item, const Ref<Pivot3D>& polaroid, const Ref<Bitmap>& picture);
    void Dispose();

    /// Gives the first surface of the model's mesh of that name a clone of its material that shows the texture, so
    /// that other items of the model keep their own picture: the clone, or null when there is no such mesh.
    static Ref<ShaderMaterial3D> ShowOnOwnMaterial(const Ref<Pivot3D>& model, const std::string& meshName,
                                                   const Ref<Texture3D>& texture);

    const Ref<Texture3D>& texture() const { return mTexture; }
    const Ref<ShaderMaterial3D>& material() const { return mMaterial; }

private:
    Ref<ShaderMaterial3D> mMaterial;
    Ref<Texture3D> mTexture;
};

}  // namespace tl
