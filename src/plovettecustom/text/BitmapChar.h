#pragma once

#include <cstdint>
#include <map>

#include "base/Ref.h"

namespace tl {

class Image;
class Texture;

/// One glyph of a bitmap font: its picture, where the picture sits relative to the pen, how far the pen moves
/// after it, and the kerning after each preceding character.
class BitmapChar final : public virtual Object {
public:
    BitmapChar(int32_t charId, const Ref<Texture>& texture, double xOffset, double yOffset, double xAdvance);

    const Ref<Texture>& texture() const { return mTexture; }
    double xOffset() const { return mXOffset; }
    double yOffset() const { return mYOffset; }
    double xAdvance() const { return mXAdvance; }
    double width() const;
    double height() const;

    void addKerning(int32_t previousCharId, double amount) { mKernings[previousCharId] = amount; }
    /// 0 for a pair without kerning, and at the start of a line (-1).
    double getKerning(int32_t previousCharId) const;
    Ref<Image> createImage() const;

private:
    int32_t mCharId;
    Ref<Texture> mTexture;
    double mXOffset;
    double mYOffset;
    double mXAdvance;
    std::map<int32_t, double> mKernings;
};

}  // namespace tl
