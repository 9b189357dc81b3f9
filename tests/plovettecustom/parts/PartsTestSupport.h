#pragma once

#include <string>
#include <string_view>

#include "base/Xml.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {

/// A texture of a fixed size that never reaches the GPU: enough for layouts, regions and coordinates.
class SizedTexture final : public Texture {
public:
    SizedTexture(double width, double height, double scale = 1) : mWidth(width), mHeight(height), mScale(scale) {}

    double width() const override { return mWidth; }
    double height() const override { return mHeight; }
    double scale() const override { return mScale; }

private:
    double mWidth;
    double mHeight;
    double mScale;
};

inline XmlElement ParseTestXml(std::string_view text) {
    Result<XmlElement> parsed = ParseXml(text);
    if (!parsed) {
        throw ProgramError("test XML: " + parsed.error());
    }
    return std::move(parsed).value();
}

}  // namespace tl::test
