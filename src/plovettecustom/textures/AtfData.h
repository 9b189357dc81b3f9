#pragma once

#include <cstdint>
#include <string>

#include "base/Bytes.h"

namespace tl {

/// The header of ATF data (the runtime's compressed texture files): format, size and number of mip levels, so that a
/// GPU texture of the right kind can be made for it. Broken headers are a `DecodeError`.
class AtfData final {
public:
    /// The largest size exponent: no GPU texture is wider than 4096 pixels.
    static constexpr int32_t MAX_SIZE_EXPONENT = 12;

    explicit AtfData(const Bytes& data);

    static bool isAtfData(const Bytes& data);
    /// The number of levels of a full mip chain of a texture of this size, down to one pixel.
    static int32_t MipLevelCount(int32_t width, int32_t height);

    const std::string& format() const { return mFormat; }
    /// The format code (the low 7 bits of the format byte), which also says how the texture's body is laid out.
    uint8_t formatCode() const { return mFormatCode; }
    /// Whether the data has the newer, longer header; its body's lump lengths are four bytes instead of three.
    bool newerLayout() const { return mNewerLayout; }
    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    int32_t numTextures() const { return mNumTextures; }
    const Bytes& data() const { return mData; }
    /// Where the header ends.
    size_t position() const { return mPosition; }

private:
    const Bytes& mData;
    std::string mFormat;
    uint8_t mFormatCode = 0;
    bool mNewerLayout = false;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mNumTextures = 0;
    size_t mPosition = 0;
};

}  // namespace tl
