#pragma once

#include <array>

#include "engine3d/Texture3D.h"

namespace tl {

/// A cube of six square faces (+X, -X, +Y, -Y, +Z, -Z), sampled by direction. The faces are laid out three by two
/// in one texture, so that any profile of the GPU layer can hold it; shaders read it with `tl_SampleCube`.
class CubeTexture3D final : public Texture3D {
public:
    static constexpr int32_t FACE_COUNT = 6;
    static constexpr int32_t ATLAS_COLUMNS = 3;
    static constexpr int32_t ATLAS_ROWS = 2;

    /// Faces of one size; null when the sizes differ.
    static Ref<CubeTexture3D> FromFaces(const std::array<Ref<Bitmap>, FACE_COUNT>& faces, std::string_view name = {});
    /// A picture whose faces are already laid out three by two; null when they are not square.
    static Ref<CubeTexture3D> FromAtlas(const Ref<Bitmap>& atlas, std::string_view name = {});

    CubeTexture3D() = default;
    int32_t faceSize() const { return mFaceSize; }

private:
    int32_t mFaceSize = 0;
};

}  // namespace tl
