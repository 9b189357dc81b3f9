/*
 * Builds glyphs from a texture and an XML description, then sets text in a box as quads of a batch
 * or as images in a sprite. Both outputs go through arrangeChars, which decodes the text, runs
 * layoutPass at falling sizes if auto scale is on, then aligns the lines and scales them to the
 * caller's units. Measuring is done in font units, with the box divided by the scale, so glyph
 * metrics are used unchanged. The passes share one scratch object, so a caller must use up its
 * result before the next layout starts.
 */
#include "plovettecustom/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Xml.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/text/BitmapChar.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/Align.h"
#include "plovettecustom/utils/SystemUtil.h"

namespace tl {

namespace {

constexpr int32_t FONT_CHAR_SPACE = 32;
constexpr int32_t FONT_CHAR_TAB = 9;
constexpr int32_t FONT_CHAR_LINE_FEED = 10;
constexpr int32_t FONT_CHAR_CARRIAGE_RETURN = 13;
constexpr int32_t FONT_CHAR_FULL_STOP = 46;
constexpr int32_t FONT_ELLIPSIS_GLYPHS = 3;
constexpr double FONT_DEFAULT_SIZE_FOR_ZERO = 16;
// Auto scale tries no further size once it is at or below this one.
constexpr double FONT_SMALLEST_AUTO_SIZE = 3;
// Glyph edges are compared with the box's in font units, which divisions leave a little inexact.
constexpr double FONT_FIT_TOLERANCE = 1e-6;

/// The layout's shared state: the text as character codes, the lines of the pass and the result. Shared by every
/// font; layouts never run at the same time, and reusing the storage keeps steady layouts free of allocation.
struct FontLayoutScratch {
    std::vector<int32_t> codes;
    std::vector<std::vector<BitmapFont::CharLocation>> lines;
    // Counts the lines in use; entries of the list beyond it are leftovers of earlier passes and
    // must not be read.
    size_t numLines = 0;
    std::vector<BitmapFont::CharLocation> result;

    std::vector<BitmapFont::CharLocation>& newLine() {
        if (numLines == lines.size()) {
            // Growing the list can move the lines already in it, so a reference from an earlier
            // call must not be used after this one.
            lines.emplace_back();
        }
        std::vector<BitmapFont::CharLocation>& line = lines[numLines++];
        line.clear();
        return line;
    }
};

FontLayoutScratch& TheFontLayoutScratch() {
    static FontLayoutScratch scratch;
    return scratch;
}

/// Decodes UTF-8 into code points; a byte that starts no valid sequence stands for itself.
void DecodeFontText(std::string_view text, std::vector<int32_t>& codes) {
    codes.clear();
    size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot
        // start one, such as a continuation byte.
        int32_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
        // The second test catches a sequence cut off by the end of the text, before the loop below
        // would read past it.
        if (length == 0 || index + length > text.size()) {
            codes.push_back(lead);
            ++index;
            continue;
        }
        // The mask removes the length bits: for two bytes 0x7F >> 2 is 0x1F, so C3 A9 becomes 3,
        // then (3 << 6) | 0x29 = 233.
        int32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int32_t offset = 1; offset < length; ++offset) {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            codes.push_back(lead);
            // Only the lead is consumed, so the bytes after it are examined again and a valid
            // character among them is not lost.
            ++index;
            continue;
        }
        codes.push_back(code);
        index += length;
    }
}

// The reverse of the decoding, with six bits in each byte after the lead: 233 becomes C3 A9. A
// stray byte that was decoded as itself therefore comes back as a valid sequence, not as the
// original byte.
std::string EncodeFontChar(int32_t code) {
    std::string out;
    const auto unit = [&out](int32_t value) {
        out.push_back(static_cast<char>(value));
    };
    if (code < 0x80) {
        unit(code);
    } else if (code < 0x800) {
        unit(0xC0 | (code >> 6));
        unit(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        unit(0xE0 | (code >> 12));
        unit(0x80 | ((code >> 6) & 0x3F));
        unit(0x80 | (code & 0x3F));
    } else {
        unit(0xF0 | (code >> 18));
        unit(0x80 | ((code >> 12) & 0x3F));
        unit(0x80 | ((code >> 6) & 0x3F));
        unit(0x80 | (code & 0x3F));
    }
    return out;
}

/// The next size that auto scale tries after an unfinished pass. Sizes above the box height cannot be laid out at
/// all, so the steps of one point down to the box height are taken at once; the result is the size that stepping
/// would reach, without one pass per point.
double NextAutoScaleSize(double fontSize, double boxHeight) {
    double next = fontSize - 1;
    if (fontSize > boxHeight) {
        // Whole points are subtracted so that the fraction of the size survives: 40 in a box 20.5
        // high loses ceil(19.5) = 20 and gives 20.
        const double firstFitting = fontSize - std::ceil(fontSize - boxHeight);
        const double firstSmallest = fontSize - std::ceil(fontSize - FONT_SMALLEST_AUTO_SIZE);
        // The jump stops at the first size that auto scale would not shrink further: for size 40
        // and a box 1 high the candidates are 1 and 3, and 3 is taken.
        next = std::min(next, std::max(firstFitting, firstSmallest));
    }
    return next;
}

}  // namespace

BitmapFont::BitmapFont(const Ref<Texture>& texture, const XmlElement* fontXml, std::optional<std::string> forceName,
                       double scaleMultiplier)
    : mTexture(texture), mForceName(std::move(forceName)), mScaleMultiplier(scaleMultiplier) {
    if (mTexture) {
        mHelperImage = New<Image>(mTexture);
    }
    if (mTexture && fontXml != nullptr) {
        parseFontXml(*fontXml);
    }
}

void BitmapFont::parseFontXml(const XmlElement& fontXml) {
    // Converts the file's pixel values to font units: with a texture scale of 2 and a multiplier
    // of 1, a size of 32 becomes 16. Every metric below must use the same divisor, or glyphs and
    // line heights would no longer match.
    const double divisor = mTexture->scale() * mScaleMultiplier;
    const std::optional<Rectangle> frame = mTexture->frame();
    const double frameX = frame ? frame->x : 0;
    const double frameY = frame ? frame->y : 0;
    if (const XmlElement* info = fontXml.child("info")) {
        mName = mForceName ? *mForceName : SystemUtil::cleanMasterStringByteArray(info->attribute("face"));
        mSize = info->attributeNumber("size") / divisor;
    } else if (mForceName) {
        mName = *mForceName;
    }
    if (const XmlElement* common = fontXml.child("common")) {
        mLineHeight = common->attributeNumber("lineHeight") / divisor;
        mBaseline = common->attributeNumber("base") / divisor;
    }
    setSmoothing("bilinear");
    // Layout divides by the size, so zero cannot stay; a negative size counts by its magnitude,
    // -24 as 24.
    if (mSize == 0) {
        mSize = FONT_DEFAULT_SIZE_FOR_ZERO;
    } else if (mSize < 0) {
        mSize = -mSize;
    }
    if (const XmlElement* chars = fontXml.child("chars")) {
        for (const XmlElement* element : chars->childrenNamed("char")) {
            const int32_t id = element->attributeInt("id");
            std::optional<Rectangle> region = Rectangle{
                element->attributeNumber("x") / divisor + frameX, element->attributeNumber("y") / divisor + frameY,
                element->attributeNumber("width") / divisor, element->attributeNumber("height") / divisor};
            const Ref<Texture> glyphTexture = Texture::fromTexture(mTexture, &region);
            addChar(id, New<BitmapChar>(id, glyphTexture, element->attributeNumber("xoffset") / divisor,
                                        element->attributeNumber("yoffset") / divisor,
                                        element->attributeNumber("xadvance") / divisor));
        }
    }
    // Kernings come after the glyphs because each is stored in the second character of its pair,
    // which must already be registered. A pair whose second character has no glyph is dropped.
    if (const XmlElement* kernings = fontXml.child("kernings")) {
        for (const XmlElement* element : kernings->childrenNamed("kerning")) {
            if (const Ref<BitmapChar> second = getChar(element->attributeInt("second"))) {
                second->addKerning(element->attributeInt("first"), element->attributeNumber("amount") / divisor);
            }
        }
    }
}

void BitmapFont::dispose() {
    if (mTexture) {
        mTexture->dispose();
    }
}

Ref<BitmapChar> BitmapFont::getChar(int32_t charId) const {
    const auto found = mChars.find(charId);
    return found == mChars.end() ? nullptr : found->second;
}

void BitmapFont::addChar(int32_t charId, const Ref<BitmapChar>& bitmapChar) {
    mChars[charId] = bitmapChar;
}

// Appends each character without a glyph once, in order of appearance. Entries already in the list
// count as seen, so several texts can be checked into the same list. The codes are decoded into a
// local vector, which leaves the shared layout state alone.
void BitmapFont::verifyChars(std::string_view text, std::vector<std::string>& out) const {
    std::vector<int32_t> codes;
    DecodeFontText(text, codes);
    for (const int32_t code : codes) {
        if (getChar(code)) {
            continue;
        }
        std::string character = EncodeFontChar(code);
        if (std::find(out.begin(), out.end(), character) == out.end()) {
            out.push_back(std::move(character));
        }
    }
}

const std::string& BitmapFont::smoothing() const {
    return mHelperImage ? mHelperImage->smoothing() : mSmoothing;
}

void BitmapFont::setSmoothing(std::string_view value) {
    if (mHelperImage) {
        mHelperImage->setSmoothing(value);
    }
    // Kept here too, so that a font without a texture, and so without a helper image, can still
    // report its smoothing.
    mSmoothing = value;
}

void BitmapFont::fillQuadBatch(QuadBatch& quadBatch, double width, double height, std::string_view text,
                               double fontSize, uint32_t color, std::string_view hAlign, std::string_view vAlign,
                               bool autoScale, bool kerning, bool truncate) {
    const std::vector<CharLocation>& locations =
        arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning, truncate);
    if (static_cast<int32_t>(locations.size()) > MAX_GLYPHS) {
        // The result is shared, so it is emptied before the exception leaves as well as on the
        // normal path.
        TheFontLayoutScratch().result.clear();
        throw ArgumentError("Bitmap Font text is limited to 8192 characters.");
    }
    if (mHelperImage) {
        mHelperImage->setColor(color);
        // One helper image is refitted for every glyph and added to the batch, so no image is
        // created per character. Texture and size are set before position and scale, which then
        // apply to the new glyph.
        for (const CharLocation& location : locations) {
            mHelperImage->setTexture(location.glyph->texture());
            mHelperImage->readjustSize();
            mHelperImage->setX(location.x);
            mHelperImage->setY(location.y);
            mHelperImage->setScale(location.scale);
            quadBatch.addQuad(*mHelperImage, 1, location.glyph->texture(), mHelperImage->smoothing());
        }
    }
    TheFontLayoutScratch().result.clear();
}

// Gives every glyph an image of its own, so that callers can move or tint the characters
// separately. Text is never shortened with an ellipsis here.
Ref<Sprite> BitmapFont::createSprite(double width, double height, std::string_view text, double fontSize,
                                     uint32_t color, std::string_view hAlign, std::string_view vAlign, bool autoScale,
                                     bool kerning) {
    const std::vector<CharLocation>& locations =
        arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning, false);
    Ref<Sprite> sprite = New<Sprite>();
    for (const CharLocation& location : locations) {
        Ref<Image> image = location.glyph->createImage();
        image->setX(location.x);
        image->setY(location.y);
        image->setScale(location.scale);
        image->setColor(color);
        image->setSmoothing(smoothing());
        sprite->addChild(image);
    }
    TheFontLayoutScratch().result.clear();
    return sprite;
}

// Returns the placed glyphs in the caller's units, in storage that the next layout overwrites. If
// the text does not fit even at the last size tried, the lines kept by that pass are still
// returned. Glyphs without area, such as spaces, shape the lines but are left out of the result.
const std::vector<BitmapFont::CharLocation>& BitmapFont::arrangeChars(double width, double height,
                                                                      std::string_view text, double fontSize,
                                                                      std::string_view hAlign, std::string_view vAlign,
                                                                      bool autoScale, bool kerning, bool truncate) {
    FontLayoutScratch& scratch = TheFontLayoutScratch();
    scratch.result.clear();
    scratch.numLines = 0;
    if (text.empty()) {
        return scratch.result;
    }
    DecodeFontText(text, scratch.codes);
    if (fontSize < 0) {
        // A negative size is a multiple of the font's own: -2 with a font size of 16 gives 32.
        fontSize *= -mSize;
    }
    double scale = 1;
    double containerWidth = 0;
    double containerHeight = 0;
    double lineY = 0;
    while (true) {
        scale = fontSize / mSize;
        // The box shrinks instead of the glyphs growing: for size 32 and a font size of 16 the
        // scale is 2, and a width of 200 becomes 100 font units.
        containerWidth = width / scale;
        containerHeight = height / scale;
        // Each attempt starts from scratch; lines of a larger size would otherwise be drawn
        // together with the new ones.
        scratch.numLines = 0;
        lineY = 0;
        bool finished = false;
        if (mSize <= containerHeight) {
            finished = layoutPass(containerWidth, containerHeight, autoScale, kerning, truncate, lineY);
        }
        // The pass measures each glyph's drawn edge across the box but its lines only by the line height, which
        // outlines and accents reach beyond: a text that is shrunk to fit goes on shrinking until its glyphs also
        // stay between the box's top and bottom.
        if (finished && autoScale) {
            finished = glyphsFitTheHeight(containerHeight, lineY, vAlign);
        }
        // The negated comparison also ends the loop for a NaN size, which no step could bring down
        // to the limit.
        if (finished || !autoScale || !(fontSize > FONT_SMALLEST_AUTO_SIZE)) {
            break;
        }
        // A size too large for a step of one to change stops shrinking rather than trying it for ever.
        const double next = NextAutoScaleSize(fontSize, height);
        if (!(next < fontSize)) {
            break;
        }
        fontSize = next;
    }

    const double yOffset = verticalOffset(containerHeight, lineY, vAlign);
    for (size_t lineIndex = 0; lineIndex < scratch.numLines; ++lineIndex) {
        const std::vector<CharLocation>& line = scratch.lines[lineIndex];
        // Blank lines have no last glyph for horizontalOffset to read; their height is already in
        // the positions of the lines below.
        if (line.empty()) {
            continue;
        }
        const double xOffset = horizontalOffset(line, containerWidth, hAlign);
        for (const CharLocation& location : line) {
            if (location.glyph->width() > 0 && location.glyph->height() > 0) {
                scratch.result.push_back({location.glyph, scale * (location.x + xOffset + mOffsetX),
                                          scale * (location.y + yOffset + mOffsetY), scale});
            }
        }
    }
    return scratch.result;
}

// Places the block by its last line: with a container of 100, lineY 20 and a line height of 20,
// the bottom is 40 and centring gives 30. The fraction is cut off toward zero, keeping the shift
// at whole font units. Top alignment is what remains for any other value.
double BitmapFont::verticalOffset(double containerHeight, double lineY, std::string_view vAlign) const {
    const double bottom = lineY + mLineHeight;
    double yOffset = 0;
    if (vAlign == VAlign::BOTTOM) {
        yOffset = containerHeight - bottom;
    } else if (vAlign == VAlign::CENTER) {
        yOffset = (containerHeight - bottom) / 2;
    }
    return std::trunc(yOffset);
}

// Needs a line with at least one glyph, since it measures from the last one.
double BitmapFont::horizontalOffset(const std::vector<CharLocation>& line, double containerWidth,
                                    std::string_view hAlign) {
    const CharLocation& last = line.back();
    // Taking the glyph's own offset away gives the pen position, to which the advance is added: x
    // 42, offset 2 and advance 10 give 50. In a container of 101, centring then yields 25.5, cut
    // to 25.
    const double right = last.x - last.glyph->xOffset() + last.glyph->xAdvance();
    double xOffset = 0;
    if (hAlign == HAlign::RIGHT) {
        xOffset = containerWidth - right;
    } else if (hAlign == HAlign::CENTER) {
        xOffset = (containerWidth - right) / 2;
    }
    return std::trunc(xOffset);
}

bool BitmapFont::glyphsFitTheHeight(double containerHeight, double lineY, std::string_view vAlign) const {
    const FontLayoutScratch& scratch = TheFontLayoutScratch();
    // Must match the offset that arrangeChars applies afterwards, including mOffsetY, or the test
    // would judge other positions than the drawn ones.
    const double yOffset = verticalOffset(containerHeight, lineY, vAlign) + mOffsetY;
    for (size_t lineIndex = 0; lineIndex < scratch.numLines; ++lineIndex) {
        for (const CharLocation& location : scratch.lines[lineIndex]) {
            const double glyphHeight = location.glyph->height();
            if (location.glyph->width() <= 0 || glyphHeight <= 0) {
                continue;
            }
            const double top = location.y + yOffset;
            if (top < -FONT_FIT_TOLERANCE || top + glyphHeight > containerHeight + FONT_FIT_TOLERANCE) {
                return false;
            }
        }
    }
    return true;
}

// Fills lines from left to right, going back to the last space or tab when a glyph reaches the
// right edge. True means that the text was placed to its end or closed by the ellipsis step; false
// means that the box ran out or a word did not fit. In lineY it leaves the top of the last line,
// which the vertical alignment needs.
bool BitmapFont::layoutPass(double containerWidth, double containerHeight, bool autoScale, bool kerning, bool truncate,
                            double& lineY) {
    FontLayoutScratch& scratch = TheFontLayoutScratch();
    const std::vector<int32_t>& codes = scratch.codes;
    const int32_t length = static_cast<int32_t>(codes.size());
    double penX = 0;
    int32_t lastBreak = -1;
    int32_t previousCode = -1;
    bool ellipsisRequested = truncate;
    std::vector<CharLocation>* line = &scratch.newLine();
    for (int32_t index = 0; index < length; ++index) {
        bool lineEnds = false;
        const int32_t code = codes[index];
        if (code == FONT_CHAR_LINE_FEED || code == FONT_CHAR_CARRIAGE_RETURN) {
            lineEnds = true;
            // An explicit line break switches the ellipsis off for the rest of the pass.
            ellipsisRequested = false;
        } else if (const auto found = mChars.find(code); found != mChars.end()) {
            // Only characters with a glyph get here; others take no room and leave the previous
            // character for kerning unchanged.
            BitmapChar& glyph = *found->second;
            if (code == FONT_CHAR_SPACE || code == FONT_CHAR_TAB) {
                lastBreak = index;
            }
            if (kerning) {
                penX += glyph.getKerning(previousCode);
            }
            const CharLocation location{&glyph, penX + glyph.xOffset(), lineY + glyph.yOffset(), 1};
            line->push_back(location);
            penX += glyph.xAdvance();
            previousCode = code;
            // A glyph that exactly touches the right edge already counts as too wide.
            if (location.x + glyph.width() >= containerWidth) {
                if (!truncate) {
                    // While shrinking, a word is not split: failing here makes arrangeChars try a
                    // smaller size.
                    if (autoScale && lastBreak == -1) {
                        // The unfinished line never joins the list.
                        --scratch.numLines;
                        return false;
                    }
                    // Takes back everything after the break: with the break at 5 and the overflow
                    // at 8, three glyphs go and the index returns to 5, so the next line starts at
                    // 6. Without a break only the overflowing glyph moves on. If the break itself
                    // overflows, the count is 0.
                    const int32_t back = lastBreak == -1 ? 1 : index - lastBreak;
                    const size_t removed = std::min(static_cast<size_t>(back), line->size());
                    line->resize(line->size() - removed);
                    // Nothing is left when even a single glyph is too wide, and moving it to
                    // another line would not help.
                    if (line->empty()) {
                        return false;
                    }
                    index -= back;
                }
                lineEnds = true;
            }
        }
        if (lineEnds) {
            if (ellipsisRequested) {
                addEllipsis(*line, lineY);
                return true;
            }
            // The space or tab at which the line was broken is removed, so that it does not count
            // in right or centre alignment.
            if (lastBreak == index && !line->empty()) {
                line->pop_back();
            }
            // The next line starts one line height down and needs the font size below that: with
            // line height 20, size 16 and a container of 50, the second line fits (36) and the
            // third does not (56).
            if (lineY + mLineHeight + mSize > containerHeight) {
                return false;
            }
            line = &scratch.newLine();
            penX = 0;
            lineY += mLineHeight;
            // A break or kerning partner from the finished line must not affect the new one; -1
            // stands for none in both.
            lastBreak = -1;
            previousCode = -1;
        } else if (index == length - 1) {
            return true;
        }
    }
    return false;
}

void BitmapFont::addEllipsis(std::vector<CharLocation>& line, double lineY) const {
    const Ref<BitmapChar> fullStop = getChar(FONT_CHAR_FULL_STOP);
    // Without a full stop the line stays as it is: there is nothing to draw the ellipsis with.
    if (line.size() <= FONT_ELLIPSIS_GLYPHS || !fullStop) {
        return;
    }
    // With truncation the overflowing glyph is still in the line, so it is among the three
    // replaced: in a line of ten, indices 7 to 9 become full stops.
    const size_t first = line.size() - FONT_ELLIPSIS_GLYPHS;
    // Starts at the pen position of the first replaced glyph: x 42 with offset 2, and a full stop
    // offset of 1, give 41.
    double x = line[first].x - line[first].glyph->xOffset() + fullStop->xOffset();
    for (size_t index = first; index < line.size(); ++index) {
        line[index] = {fullStop.get(), x, lineY + fullStop->yOffset(), 1};
        x += fullStop->xAdvance();
    }
}

}  // namespace tl
