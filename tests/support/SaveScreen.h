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

/// Writes a picture of what a GPU context's screen shows (its back buffer, read by `drawToBitmap`) to
/// build/screens/NAME.png: its colours as they stand, opaque. Blending leaves the back buffer's alpha below one
/// under anything see-through, shadows and fading models among them; the screen does not show that alpha, and a
/// picture that kept it would show those places washed out.
inline void SaveShownScreen(const std::string& name, const Bitmap& backBuffer) {
    const Ref<Bitmap> shown = backBuffer.clone();
    for (uint32_t& word : shown->words()) {
        word |= 0xFF000000u;
    }
    SaveScreen(name, *shown);
}

}  // namespace tl::test
