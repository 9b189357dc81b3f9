// Feeds arbitrary text to the particle-description reader, with and without an atlas of three frames. A broken
// description is refused with an error; any other gives a frame table within its limit.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/Errors.h"
#include "base/Xml.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"
#include "plovettecustom/textures/Texture.h"

namespace {

/// A particle texture that never reaches the GPU.
class FuzzParticleTexture final : public tl::Texture {
public:
    double width() const override { return 64; }
    double height() const override { return 64; }
};

std::shared_ptr<const tl::XmlElement> FuzzParticleAtlas() {
    static const auto atlas = std::make_shared<const tl::XmlElement>(
        tl::ParseXml(R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="16" height="16"/>)"
                     R"(<SubTexture name="b" x="16" y="0" width="16" height="16"/>)"
                     R"(<SubTexture name="c" x="32" y="0" width="16" height="16"/></TextureAtlas>)")
            .value());
    return atlas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tl::Result<tl::XmlElement> xml = tl::ParseXml(text);
    if (!xml) {
        return 0;
    }
    for (const bool withAtlas : {false, true}) {
        try {
            tl::Ref<tl::ParticleSystemOptions> options = tl::ParticleSystemOptions::fromXML(
                xml.value(), tl::New<FuzzParticleTexture>(), withAtlas ? FuzzParticleAtlas() : nullptr);
            const size_t frames = options->frameLUT()->size();
            if (frames == 0 || frames > tl::ParticleSystemOptions::MAX_FRAME_TABLE_LENGTH) {
                std::abort();
            }
        } catch (const tl::ProgramError&) {
            // Refused as an error.
        }
    }
    return 0;
}
