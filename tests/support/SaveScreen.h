#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image/ImageCodec.h"

namespace tl::test {

/// Writes a picture that a test drew to build/screens/NAME.png, for people to look at. Only tests that link the
/// platform layer include this.
inline void SaveScreen(const std::string& name, const Bitmap& bitmap) {
    const std::filesystem::path folder = "build/screens";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> bytes = ImageCodec::EncodePng(bitmap);
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tl::test
