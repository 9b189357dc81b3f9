#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BitmapChar;
class Image;
class QuadBatch;
class Sprite;
class Texture;
class XmlElement;

/// Text drawn from glyph pictures in one texture, with the metrics of a font description: lays text out in a box
/// (line breaks, wrapping, kerning, alignment, shrinking to fit, an ellipsis) as one textured quad per glyph.
class BitmapFont final : public virtual Object {
public:
    static constexpr double NATIVE_SIZE = -1;
    static constexpr const char* MINI = "mini";
    /// More visible glyphs than this in one text are refused.
    static constexpr int32_t MAX_GLYPHS = 8192;

    /// Reads the description when one is given; its lengths are divided by the texture's scale times the multiplier.
    explicit BitmapFont(const Ref<Texture>& texture = nullptr, const XmlElement* fontXml = nullptr,
                        std::optional<std::string> forceName = std::nullopt, double scaleMultiplier = 1);

    /// Disposes the font's texture.
    void dispose();
    Ref<BitmapChar> getChar(int32_t charId) const;
    void addChar(int32_t charId, const Ref<BitmapChar>& bitmapChar);
    /// Appends each character of the text that has no glyph and is not in `out` yet.
    void verifyChars(std::string_view text, std::vector<std::string>& out) const;

    /// Lays the text out in a box of width x height points and adds one quad per visible glyph to the batch.
    void fillQuadBatch(QuadBatch& quadBatch, double width, double height, std::string_view text,
                       double fontSize = NATIVE_SIZE, uint32_t color = 0xFFFFFF, std::string_view hAlign = "center",
                       std::string_view vAlign = "center", bool autoScale = true, bool kerning = true,
                       bool truncate = false);
    /// The same layout without truncation, as a sprite of one image per visible glyph.
    Ref<Sprite> createSprite(double width, double height, std::string_view text, double fontSize = NATIVE_SIZE,
                             uint32_t color = 0xFFFFFF, std::string_view hAlign = "center",
                             std::string_view vAlign = "center", bool autoScale = true, bool kerning = true);

    const std::string& name() const { return mName; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    double baseline() const { return mBaseline; }
    double offsetX() const { return mOffsetX; }
    double offsetY() const { return mOffsetY; }
    const std::string& smoothing() const;
    void setSmoothing(std::string_view value);
    const Ref<Texture>& texture() const { return mTexture; }

    /// Where one glyph of a laid-out text goes, in points.
    struct CharLocation {
        BitmapChar* glyph = nullptr;
        double x = 0;
        double y = 0;
        double scale = 1;
    };

private:
    void parseFontXml(const XmlElement& fontXml);
    /// Fills the shared result list; valid until the next layout of any font.
    const std::vector<CharLocation>& arrangeChars(double width, double height, std::string_view text, double fontSize,
                                                  std::string_view hAlign, std::string_view vAlign, bool autoScale,
                                                  bool kerning, bool truncate);
    bool layoutPass(double containerWidth, double containerHeight, bool autoScale, bool kerning, bool truncate,
                    double& lineY);
    void addEllipsis(std::vector<CharLocation>& line, double lineY) const;
    /// The offset of the laid-out lines in the box, the last of which starts at `lineY`, in font units.
    double verticalOffset(double containerHeight, double lineY, std::string_view vAlign) const;
    /// The offset of one laid-out line in the box, from the pen position after its last glyph, in font units.
    static double horizontalOffset(const std::vector<CharLocation>& line, double containerWidth,
                                   std::string_view hAlign);
    /// Whether every glyph of the pass's lines, drawn where vertical alignment puts it, lies between the box's top
    /// and bottom.
    bool glyphsFitTheHeight(double containerHeight, double lineY, std::string_view vAlign) const;

    Ref<Texture> mTexture;
    std::map<int32_t, Ref<BitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    double mBaseline = 14;
    double mOffsetX = 0;
    double mOffsetY = 0;
    std::optional<std::string> mForceName;
    double mScaleMultiplier;
    Ref<Image> mHelperImage;
    std::string mSmoothing = "bilinear";
};

}  // namespace tl
