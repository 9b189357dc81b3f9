#pragma once

#include <cstdint>
#include <string>

namespace tl {

/// One row of the loader table: which kind of loader serves a file extension of a resource type.
struct LoaderTypeEntry {
    static constexpr int32_t URL_LOADER = 0;
    static constexpr int32_t LOADER = 1;
    static constexpr int32_t IMAGE_C = 2;
    static constexpr int32_t SOUND = 3;
    static constexpr int32_t ZKM3 = 4;
    static constexpr int32_t KM3 = 5;
    static constexpr int32_t SOUND_MVF = 6;
    static constexpr int32_t COMPILED_3D = 7;
    static constexpr int32_t KIND_COUNT = 8;
    /// The extension of a row that serves every extension of its type.
    static constexpr const char* ANY_EXTENSION = ".*";

    std::string pExtension;
    int32_t pType = URL_LOADER;
    /// A kind-0 loader hands over bytes instead of text; the other kinds ignore it.
    bool pBinary = false;
};

}  // namespace tl
