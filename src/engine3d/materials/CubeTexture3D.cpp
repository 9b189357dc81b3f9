/*
 * Builds a cube texture as one picture of six square faces, three across and two down. One way
 * copies separate faces into a new atlas, the other takes a finished atlas; both check the
 * measurements before making anything, log and return null on a mismatch, and record the face size
 * beside the bitmap.
 */
#include "engine3d/materials/CubeTexture3D.h"

#include "base/Log.h"
#include "platform/image/Bitmap.h"

namespace tl {

Ref<CubeTexture3D> CubeTexture3D::FromFaces(const std::array<Ref<Bitmap>, FACE_COUNT>& faces, std::string_view name) {
    const int32_t size = faces[0] ? faces[0]->width() : 0;
    for (const Ref<Bitmap>& face : faces) {
        if (!face || face->width() != size || face->height() != size || size <= 0) {
            LogError("a cube texture needs six square faces of one size");
            return nullptr;
        }
    }
    auto atlas = New<Bitmap>(size * ATLAS_COLUMNS, size * ATLAS_ROWS, true);
    for (int32_t index = 0; index < FACE_COUNT; ++index) {
        // Faces fill the first row, then the second: with 64-pixel faces, index 4 lands at column
        // 1, row 1, so at (64, 64) of a 192 by 128 atlas.
        atlas->copyPixels(*faces[index], faces[index]->rect(), (index % ATLAS_COLUMNS) * size,
                          (index / ATLAS_COLUMNS) * size);
    }
    auto cube = New<CubeTexture3D>();
    cube->name = name;
    cube->mFaceSize = size;
    cube->setBitmap(atlas);
    return cube;
}

Ref<CubeTexture3D> CubeTexture3D::FromAtlas(const Ref<Bitmap>& atlas, std::string_view name) {
    // The remainder test is needed because the division rounds down: 301 by 200 would otherwise
    // pass as faces of 100.
    if (!atlas || atlas->width() <= 0 || atlas->width() % ATLAS_COLUMNS != 0 ||
        atlas->width() / ATLAS_COLUMNS * ATLAS_ROWS != atlas->height()) {
        LogError("a cube texture's picture needs six square faces, three by two");
        return nullptr;
    }
    auto cube = New<CubeTexture3D>();
    cube->name = name;
    cube->mFaceSize = atlas->width() / ATLAS_COLUMNS;
    cube->sampling.wrap = TextureSampling::Wrap::Clamp;
    cube->setBitmap(atlas);
    return cube;
}

}  // namespace tl
