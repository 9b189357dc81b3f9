// Feeds arbitrary text to the atlas reader. Broken XML is refused; any tree gives regions that can be measured.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Xml.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/textures/TextureAtlas.h"

namespace {

/// An atlas texture that never reaches the GPU.
class FuzzAtlasTexture final : public tl::Texture {
public:
    double width() const override { return 256; }
    double height() const override { return 128; }
    double scale() const override { return 2; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tl::Result<tl::XmlElement> xml = tl::ParseXml(text);
    if (!xml) {
        return 0;
    }
    tl::Ref<tl::TextureAtlas> atlas = tl::New<tl::TextureAtlas>(tl::New<FuzzAtlasTexture>(), &xml.value());
    std::vector<tl::Ref<tl::SubTexture>> regions;
    atlas->getTextures("", regions);
    for (const tl::Ref<tl::SubTexture>& region : regions) {
        double coords[] = {0, 0, 1, 1};
        region->adjustTexCoords(coords, 2, 2);
        (void)region->clipping();
    }
    return 0;
}
