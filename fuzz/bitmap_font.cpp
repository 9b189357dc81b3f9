// Feeds arbitrary text to the bitmap-font reader and lays a text out with the font that it gives.
#include <cstdint>
#include <string_view>

#include "base/Xml.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/textures/Texture.h"

namespace {

/// A font texture that never reaches the GPU.
class FuzzFontTexture final : public tl::Texture {
public:
    double width() const override { return 128; }
    double height() const override { return 128; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tl::Result<tl::XmlElement> xml = tl::ParseXml(text);
    if (!xml) {
        return 0;
    }
    tl::Ref<tl::BitmapFont> font = tl::New<tl::BitmapFont>(tl::New<FuzzFontTexture>(), &xml.value());
    tl::Ref<tl::QuadBatch> batch = tl::New<tl::QuadBatch>();
    for (const bool truncate : {false, true}) {
        try {
            font->fillQuadBatch(*batch, 200, 60, "Hello, robots!\nAB  CD\r\n.", -1, 0xFFFFFF, "center", "center", true,
                                true, truncate);
        } catch (const tl::ArgumentError&) {
            // Too many glyphs: refused as an error.
        }
    }
    return 0;
}
