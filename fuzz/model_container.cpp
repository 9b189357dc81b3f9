// Feeds arbitrary record streams, deflated as the file wraps them, to the packed model container's loader. It either
// refuses them with a decode error or builds a model whose surfaces only index vertices they have.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Zlib.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"

namespace {

void CheckSurfaces(const tl::Ref<tl::Pivot3D>& node) {
    if (tl::Ref<tl::Mesh3D> mesh = tl::As<tl::Mesh3D>(node)) {
        for (const tl::Ref<tl::Surface3D>& surface : mesh->surfaces) {
            const int32_t vertices = surface->numVertices(0);
            if (const auto& indices = surface->indexData()) {
                for (uint16_t index : *indices) {
                    if (index >= vertices) {
                        std::abort();
                    }
                }
                if (surface->firstIndex + surface->drawnTriangles() * 3 > static_cast<int32_t>(indices->size())) {
                    std::abort();
                }
            }
        }
    }
    for (const tl::Ref<tl::Pivot3D>& child : node->children()) {
        CheckSurfaces(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::ByteArray bytes(tl::ZlibDeflate({data, size}));
    tl::Ref<tl::ZKM3Loader> loader = tl::New<tl::ZKM3Loader>(std::string("fuzz.3d"));
    try {
        loader->loadBytesFrom3DFormat(bytes);
        CheckSurfaces(loader);
    } catch (const tl::DecodeError&) {
    }
    loader->dispose();
    tl::ZKM3Loader::ClearAnimationCache();
    return 0;
}
