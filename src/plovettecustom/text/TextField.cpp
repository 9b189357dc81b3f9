/*
 * Draws a block of text as display children: one image of pixels rendered by a shared native
 * field, or a batch of glyph quads from a registered bitmap font. Changing the text or its look
 * only marks the field; redraw() does the work when the field is rendered, flattened or asked for
 * its bounds. Native drawing first measures to find a scale that fits a texture, then renders a
 * bitmap and puts it on the shared atlas or in a texture of its own. Two rectangles carry the
 * size: mGivenArea is what native layout starts from, mHitArea is the result of the last drawing
 * or measurement. Drawing may change the hit area, so the border and the size listeners are served
 * after it.
 */
#include "plovettecustom/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/text/ITextFieldListener.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/utils/Align.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl {

namespace {

constexpr double TEXT_GUTTER = 2;
constexpr double TEXT_AUTO_WIDTH_PADDING = 5;
constexpr double TEXT_AUTO_HEIGHT_PADDING = 4;
constexpr double TEXT_AUTO_SCALE_MARGIN = 4;
// Compared with a format size that is already multiplied by the render scale, so at scale 2 this
// stands for 2 points.
constexpr double TEXT_AUTO_SCALE_SMALLEST = 4;
/// The widest area that the native field lays out in: auto-sized text measures itself inside it.
constexpr double TEXT_LAYOUT_UNBOUNDED = 1000000;
constexpr const char* TEXT_ELLIPSIS = "...";

/// The one native field that measures and renders every text field in turn.
TextRaster& SharedNativeField() {
    // Created on first use and kept for the life of the process. It still holds the format, size
    // and text of whichever text field used it last, so run setUpNativeField before reading any
    // measurement from it.
    static Ref<TextRaster> field = New<TextRaster>();
    return *field;
}

std::string& TextFieldTextureFormat() {
    static std::string format{Texture::BGRA};
    return format;
}

TextAlign NativeAlign(std::string_view hAlign) {
    if (hAlign == HAlign::LEFT) {
        return TextAlign::Left;
    }
    if (hAlign == HAlign::RIGHT) {
        return TextAlign::Right;
    }
    // Any value other than left or right, including an unknown one, ends up centred.
    return TextAlign::Center;
}

bool SizesHorizontally(std::string_view autoSize) {
    return autoSize == TextField::AUTO_SIZE_HORIZONTAL || autoSize == TextField::AUTO_SIZE_BOTH;
}

bool SizesVertically(std::string_view autoSize) {
    return autoSize == TextField::AUTO_SIZE_VERTICAL || autoSize == TextField::AUTO_SIZE_BOTH;
}

/// The texts the truncation shows, counted in characters rather than bytes.
std::string TextPrefix(const std::u16string& text, size_t count) {
    return Text::FromUtf16(std::u16string_view(text).substr(0, count));
}

}  // namespace

// Each layer has its own set of fonts, so a font registered while one layer is current is not
// found while another is. The map sits behind a shared pointer in the layer's context data, and
// the returned reference stays good only as long as that entry does.
TextField::BitmapFonts& TextField::bitmapFonts() {
    if (const Ref<Plovette>& layer = Plovette::current()) {
        Plovette::ContextData& data = layer->contextData();
        auto found = data.find(BITMAP_FONTS_KEY);
        if (found == data.end()) {
            found = data.emplace(BITMAP_FONTS_KEY, std::make_shared<BitmapFonts>()).first;
        }
        return *std::any_cast<std::shared_ptr<BitmapFonts>&>(found->second);
    }
    // Without a layer (tools, tests of the layout alone) the fonts live in the process.
    static BitmapFonts processFonts;
    return processFonts;
}

// The map key is lower-cased but the returned name is not: registering "Title" stores "title" and
// returns "Title". A font already stored under the same key is replaced without being disposed.
std::string TextField::registerBitmapFont(const Ref<BitmapFont>& bitmapFont, std::optional<std::string> name) {
    std::string key = name ? *name : bitmapFont->name();
    bitmapFonts()[Text::ToLowerAscii(key)] = bitmapFont;
    return key;
}

// An unknown name is ignored. Text fields keep only the font's name and look the font up again at
// each composed drawing, which throws if it is gone, so move them to another font first.
void TextField::unregisterBitmapFont(std::string_view name, bool dispose) {
    BitmapFonts& fonts = bitmapFonts();
    const auto found = fonts.find(Text::ToLowerAscii(name));
    if (found == fonts.end()) {
        return;
    }
    if (dispose && found->second) {
        found->second->dispose();
    }
    fonts.erase(found);
}

Ref<BitmapFont> TextField::getBitmapFont(std::string_view name) {
    BitmapFonts& fonts = bitmapFonts();
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

const std::string& TextField::defaultTextureFormat() {
    return TextFieldTextureFormat();
}

// The font name is parked in mPendingFontName because setFontName also decides how the text is
// drawn, and that runs in OnConstructed. mFontName starts empty so that setFontName sees a real
// change there.
TextField::TextField(int32_t width, int32_t height, std::string_view text, std::string_view fontName, double fontSize,
                     uint32_t color, bool bold, double forceScale)
    : mFontSize(fontSize), mColor(color), mText(text), mBold(bold), mForceScale(forceScale) {
    mHitArea = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    mGivenArea = mHitArea;
    mFontName = "";
    mPendingFontName = std::string(fontName);
}

void TextField::OnConstructed() {
    DisplayObjectContainer::OnConstructed();
    setFontName(mPendingFontName);
    mPendingFontName.clear();
    // Needed for an empty font name, for which setFontName returns before marking anything.
    markForRedraw();
    if (Plovette::shouldHandleLostContext()) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->registerToContextLost(Ref<IContext3DRestoredListener>(this));
            // Remembered so that dispose() unregisters only a field that did register.
            mRegistered = true;
        }
    }
}

// A field with neither plain nor HTML text is hidden and has nothing to redraw. Visibility follows
// the text on each call, in both directions.
void TextField::markForRedraw() {
    const bool hasText = !mText.empty() || !mHtmlText.empty();
    mRequiresRedraw = hasText;
    pVisible = hasText;
    noteDrawingChanged();
}

void TextField::setText(std::string_view value) {
    // Empty text never reaches the drawing code, because markForRedraw leaves the redraw flag off,
    // so the old glyphs or picture are cleared here. Only the image is switched to the shared
    // empty texture; mTexture stays owned by the field and is released by the next native drawing
    // or by dispose().
    if (value.empty()) {
        if (mQuadBatch) {
            mQuadBatch->clean();
        }
        if (mImage && Texture::GLOBAL_EMPTY_TEXTURE) {
            mImage->setTexture(Texture::GLOBAL_EMPTY_TEXTURE);
        }
    }
    if (value == mText) {
        return;
    }
    mText = value;
    markForRedraw();
}

void TextField::setHtmlText(std::string_view value) {
    if (value == mHtmlText) {
        return;
    }
    mHtmlText = value;
    mText.clear();
    markForRedraw();
}

void TextField::setFontName(std::string_view value) {
    if (value == mFontName) {
        return;
    }
    // The mini font registers itself the first time a field asks for it, built from the
    // constructor's defaults.
    if (value == BitmapFont::MINI && !getBitmapFont(BitmapFont::MINI)) {
        registerBitmapFont(New<BitmapFont>(), std::string(BitmapFont::MINI));
    }
    mFontName = value;
    markForRedraw();
    // Whether the name belongs to a bitmap font is looked up at this moment, so register the font
    // before giving its name to a field. This comes after the mini font's registration, which
    // would otherwise be missed.
    mIsRenderedText = !getBitmapFont(mFontName);
}

#define TL_TEXT_FIELD_SETTER(Name, Member, Type)                                                                       \
    void TextField::Name(Type value) {                                                                                 \
        if (value == Member) {                                                                                         \
            return;                                                                                                    \
        }                                                                                                              \
        Member = value;                                                                                                \
        markForRedraw();                                                                                               \
    }

// Each generated setter ignores an unchanged value, so assigning the same size or colour every
// frame causes no redraw.
TL_TEXT_FIELD_SETTER(setFontSize, mFontSize, double)
TL_TEXT_FIELD_SETTER(setColor, mColor, uint32_t)
TL_TEXT_FIELD_SETTER(setBold, mBold, bool)
TL_TEXT_FIELD_SETTER(setItalic, mItalic, bool)
TL_TEXT_FIELD_SETTER(setUnderline, mUnderline, bool)
TL_TEXT_FIELD_SETTER(setKerning, mKerning, bool)
TL_TEXT_FIELD_SETTER(setAutoScale, mAutoScale, bool)

#undef TL_TEXT_FIELD_SETTER

void TextField::setAutoSize(std::string_view value) {
    if (value == mAutoSize) {
        return;
    }
    mAutoSize = value;
    markForRedraw();
}

void TextField::setHAlign(std::string_view value) {
    if (!HAlign::isValid(value)) {
        throw ArgumentError("Invalid horizontal align: " + std::string(value));
    }
    if (value != mHAlign) {
        mHAlign = value;
        markForRedraw();
    }
}

void TextField::setVAlign(std::string_view value) {
    if (!VAlign::isValid(value)) {
        throw ArgumentError("Invalid vertical align: " + std::string(value));
    }
    if (value != mVAlign) {
        mVAlign = value;
        markForRedraw();
    }
}

void TextField::setNativeFilters(const std::vector<TextFilter>& filters) {
    // Filters are applied by the native field alone, so the call is refused while a bitmap font is
    // in use. The font name has to be set first.
    if (!mIsRenderedText) {
        throw ProgramError("The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    }
    mNativeFilters = filters;
    markForRedraw();
}

// Turning truncation on also turns multiline off, but turning it off does not bring multiline
// back; call setMultiline(true) for that.
void TextField::setTruncate(bool value) {
    mTruncate = value;
    if (value) {
        mMultiline = false;
    }
    markForRedraw();
}

void TextField::setMultiline(bool value) {
    mMultiline = value;
    markForRedraw();
}

void TextField::setWordWrap(bool value) {
    mWordWrap = value;
    markForRedraw();
}

void TextField::setMaxWidth(int32_t value) {
    mMaxWidth = value;
    markForRedraw();
}

void TextField::setMaxHeight(int32_t value) {
    mMaxHeight = value;
    markForRedraw();
}

void TextField::setBatchable(bool value) {
    mBatchable = value;
    // Needs no redraw: the flag goes straight to the existing batch, and a batch made later takes
    // it from mBatchable.
    if (mQuadBatch) {
        mQuadBatch->pBatchable = value;
    }
}

void TextField::setWidth(double value) {
    // Sizes are whole points, so 99.9 becomes 99. Both areas are set: the hit area takes effect at
    // once, and the given area is what later native layouts start from.
    mHitArea.width = std::trunc(value);
    mGivenArea.width = mHitArea.width;
    markForRedraw();
}

void TextField::setHeight(double value) {
    mHitArea.height = std::trunc(value);
    mGivenArea.height = mHitArea.height;
    markForRedraw();
}

void TextField::setBorder(bool value) {
    if (value == border()) {
        return;
    }
    if (value) {
        mBorder = New<Sprite>();
        // The quads are added in the order of the edges in updateBorder: top, right, bottom, left.
        // Their size of 1 x 1 is only a start and is replaced below.
        for (int32_t edge = 0; edge < 4; ++edge) {
            mBorder->addChild(New<Quad>(1, 1));
        }
        addChild(mBorder);
        updateBorder();
    } else {
        mBorder->removeFromParent(true);
        mBorder = nullptr;
    }
}

void TextField::updateBorder() {
    if (!mBorder) {
        return;
    }
    const double width = mHitArea.width;
    const double height = mHitArea.height;
    // The lines lie inside the hit area: for 100 x 20 the right one starts at x = 99 and the
    // bottom one at y = 19.
    const Rectangle edges[] = {
        {0, 0, width, 1}, {width - 1, 0, 1, height}, {0, height - 1, width, 1}, {0, 0, 1, height}};
    for (int32_t index = 0; index < 4; ++index) {
        auto quad = As<Quad>(mBorder->getChildAt(index));
        const Rectangle& edge = edges[index];
        quad->setX(edge.x);
        quad->setY(edge.y);
        quad->setWidth(edge.width);
        quad->setHeight(edge.height);
        quad->setColor(mColor);
    }
}

// The signal is made on first request, so a field nobody listens to has none and dispatchSize
// skips it. dispose() gives it back through releaseSignal.
const Ref<TextField::SizeSignal>& TextField::sizeChangedSignal() {
    if (!mSizeChangedSignal) {
        mSizeChangedSignal = SizeSignal::getSignal();
    }
    return mSizeChangedSignal;
}

double TextField::renderScale() const {
    // A forced scale of -1 means none, and the layer's content scale is used.
    return mForceScale != -1 ? mForceScale : Plovette::contentScaleFactor();
}

void TextField::redraw() {
    if (!mRequiresRedraw) {
        return;
    }
    if (drawsNatively()) {
        const Ref<Plovette>& layer = Plovette::current();
        if (layer && !layer->isApplication3DContextReady()) {
            return;  // stays marked; the next render retries
        }
        createRenderedContents();
    } else {
        createComposedContents();
        keepTheSizedSides();
    }
    // Follows the drawing, which may have changed the hit area by auto-sizing.
    updateBorder();
    // Cleared before the listeners run. A listener that asks for the bounds comes back into
    // redraw() and must find nothing to do, and one that changes a property sets the mark again,
    // which clearing it later would wipe out.
    mRequiresRedraw = false;
    if (drawsNatively()) {
        dispatchSize(mHitArea.width, mHitArea.height);
    } else {
        const Rectangle bounds = mQuadBatch->getBounds(this);
        dispatchSize(bounds.width, bounds.height);
    }
}

void TextField::dispatchSize(double width, double height) {
    if (mSizeChangedSignal && !mSizeChangedSignal->isEmpty()) {
        mSizeChangedSignal->dispatch(width, height);
    }
    if (listener) {
        // Holds the listener for the length of the call, even if the callback clears or replaces
        // the field's listener.
        Ref<ITextFieldListener> held = listener;
        held->onSizeChange(*this, width, height);
    }
}

void TextField::createComposedContents() {
    if (mImage) {
        mImage->removeFromParent(true);
        mImage = nullptr;
    }
    if (!mQuadBatch) {
        mQuadBatch = New<QuadBatch>();
        mQuadBatch->touchable = false;
        mQuadBatch->pBatchable = mBatchable;
        addChild(mQuadBatch);
    } else {
        mQuadBatch->reset();
    }
    const Ref<BitmapFont> font = getBitmapFont(mFontName);
    if (!font) {
        throw ProgramError("Bitmap font not registered: " + mFontName);
    }
    double width = mHitArea.width;
    double height = mHitArea.height;
    std::string hAlign = mHAlign;
    std::string vAlign = mVAlign;
    // Along an auto-sized side the box has no real limit, so centring or right-aligning would push
    // the glyphs far away from the origin. Local copies are changed, which leaves the owner's
    // alignment in force once auto-sizing is turned off.
    if (SizesHorizontally(mAutoSize)) {
        width = UNLIMITED;
        hAlign = HAlign::LEFT;
    }
    if (SizesVertically(mAutoSize)) {
        height = UNLIMITED;
        vAlign = VAlign::TOP;
    }
    font->fillQuadBatch(*mQuadBatch, width, height, mText, mFontSize, mColor, hAlign, vAlign, mAutoScale, mKerning,
                        mTruncate);
    mQuadBatch->pBatchable = mBatchable;
    // The size runs from the batch's origin to the far edge of the glyphs, not just across them:
    // bounds starting at x = 2 with a width of 57.6 give 59.
    if (mAutoSize != AUTO_SIZE_NONE) {
        const Rectangle bounds = mQuadBatch->getBounds(mQuadBatch.get());
        if (SizesHorizontally(mAutoSize)) {
            mHitArea.width = std::trunc(bounds.x + bounds.width);
        }
        if (SizesVertically(mAutoSize)) {
            mHitArea.height = std::trunc(bounds.y + bounds.height);
        }
    }
}

void TextField::createRenderedContents() {
    if (mQuadBatch) {
        mQuadBatch->removeFromParent(true);
        mQuadBatch = nullptr;
    }
    layOutInTheGivenArea();
    // Saved before the hit area is cut to the bitmap's size below, because onContextRestored has
    // to repeat this same layout.
    mRenderedArea = mHitArea;
    const double scale = scaleThatFitsATexture();
    Ref<Bitmap> bitmap = renderText(scale, nullptr);
    // Cutting loses part of a point: a bitmap 151 pixels wide at scale 1.5 gives 100 points. The
    // next drawing does not build on this value, since layOutInTheGivenArea puts the given size
    // back first.
    mHitArea.width = std::trunc(bitmap->width() / scale);
    mHitArea.height = std::trunc(bitmap->height() / scale);
    keepTheSizedSides();
    if (mTexture) {
        mTexture->dispose();
    }
    mTexture = textureOfDrawnText(bitmap, scale);
    mTextureScale = scale;
    // textureOfDrawnText may have kept the bitmap for a later move into the atlas. It is then
    // released by moveIntoSharedAtlas, the next native drawing or dispose().
    if (bitmap != mBitmapForAtlas) {
        bitmap->Dispose();
    }
    if (!mImage) {
        mImage = New<Image>(mTexture);
        mImage->touchable = false;
        addChild(mImage);
    } else {
        // The reused image still has the corners of the previous text, so they are moved to the
        // new size, in the order top left, top right, bottom left, bottom right. A texture with a
        // frame counts with the frame's size.
        const std::optional<Rectangle> frame = mTexture->frame();
        const double width = frame ? frame->width : mTexture->width();
        const double height = frame ? frame->height : mTexture->height();
        VertexData& vertices = *mImage->vertexData();
        vertices.setPosition(0, 0, 0);
        vertices.setPosition(1, width, 0);
        vertices.setPosition(2, 0, height);
        vertices.setPosition(3, width, height);
        mImage->setTexture(mTexture);
    }
}

// Native text is laid out in the size that its owner gave rather than in the hit area of the last drawing, which
// was cut to whole points from a bitmap of whole pixels: at a content scale that is not whole, every cut takes up to
// a point off, and the text would wrap narrower at each redraw.
void TextField::layOutInTheGivenArea() {
    if (!SizesHorizontally(mAutoSize)) {
        mHitArea.width = mGivenArea.width;
    }
    if (!SizesVertically(mAutoSize)) {
        mHitArea.height = mGivenArea.height;
    }
}

// A side that the text sizes is its owner's from then on, as if it had been given.
void TextField::keepTheSizedSides() {
    // Without this, a field whose auto-sizing is later turned off would fall back to the size it
    // had before.
    if (SizesHorizontally(mAutoSize)) {
        mGivenArea.width = mHitArea.width;
    }
    if (SizesVertically(mAutoSize)) {
        mGivenArea.height = mHitArea.height;
    }
}

Ref<Texture> TextField::textureOfDrawnText(const Ref<Bitmap>& bitmap, double scale) {
    // A bitmap still waiting here shows the previous text and must not reach the atlas any more.
    if (mBitmapForAtlas) {
        std::exchange(mBitmapForAtlas, nullptr)->Dispose();
    }
    SharedTextureAtlas* atlas = Plovette::currentSharedAtlas();
    const bool atlasFormat = defaultTextureFormat() == Texture::BGRA;
    if (atlas && atlasFormat) {
        if (Ref<Texture> placed = atlas->place(*bitmap, scale)) {
            return placed;
        }
    }
    Ref<Texture> own = Texture::fromBitmapData(bitmap, false, false, scale, defaultTextureFormat(), false, false);
    // The field redraws its own pixels in onContextRestored, so the texture is told not to restore
    // itself.
    own->setRestoreType(Texture::RESTORE_TYPE_NONE);
    const PixelRect area = SharedTextureAtlas::nativeArea(*bitmap, scale);
    // The bitmap is kept only if the atlas is not placing at the moment and accepts this size. If
    // placing was possible and still failed, the text stays in its own texture until it is drawn
    // again.
    if (atlas && atlasFormat && !atlas->placesNow() && SharedTextureAtlas::takesSize(area.width, area.height)) {
        mBitmapForAtlas = bitmap;
        atlas->callWhenPlacing(Bind(this, &TextField::moveIntoSharedAtlas));
    }
    return own;
}

void TextField::moveIntoSharedAtlas() {
    // Taken out of the member first, so each waiting bitmap is used once. If several drawings
    // asked for a callback, the later calls find nothing and return. The field may also have been
    // disposed or have lost its image in the meantime, and then the bitmap is just released.
    Ref<Bitmap> bitmap = std::exchange(mBitmapForAtlas, nullptr);
    SharedTextureAtlas* atlas = Plovette::currentSharedAtlas();
    if (!bitmap || hasBeenDisposed || !mImage || !mTexture || !atlas) {
        if (bitmap) {
            bitmap->Dispose();
        }
        return;
    }
    if (Ref<Texture> placed = atlas->place(*bitmap, mTextureScale)) {
        // The image is switched to the atlas region before the old texture is disposed, so it
        // never refers to a disposed one. If no place was found, the text keeps its own texture.
        Ref<Texture> own = std::exchange(mTexture, placed);
        mImage->setTexture(mTexture);
        own->dispose();
    }
    bitmap->Dispose();
}

// Loads the shared field with this text, working in pixels: size and font size are multiplied by
// the scale. The order matters, because shrinking and auto-sizing measure text that must already
// have its format, and truncation needs the final width. With capAutoSize false, auto-sized sides
// are not held to the maximum size.
void TextField::setUpNativeField(TextRaster& field, double scale, bool capAutoSize) {
    double width = mHitArea.width * scale;
    double height = mHitArea.height * scale;
    std::string_view hAlign = mHAlign;
    if (SizesHorizontally(mAutoSize)) {
        width = std::min<double>(mMaxWidth, TEXT_LAYOUT_UNBOUNDED);
        hAlign = HAlign::LEFT;
    }
    if (SizesVertically(mAutoSize)) {
        height = std::min<double>(mMaxHeight, TEXT_LAYOUT_UNBOUNDED);
    }
    TextFormat format;
    format.font = mFontName;
    format.size = mFontSize * scale;
    format.color = mColor;
    format.bold = mBold;
    format.italic = mItalic;
    format.underline = mUnderline;
    format.align = NativeAlign(hAlign);
    format.kerning = mKerning;
    field.setFormat(format);
    field.setSize(width, height);
    field.setMultiline(mMultiline);
    field.setWordWrap(mWordWrap);
    // HTML text wins over plain text when both are set.
    if (!mHtmlText.empty()) {
        field.setHtmlText(mHtmlText);
    } else {
        field.setText(mText);
    }
    field.setFilters(mNativeFilters);
    formatText(field, format);
    if (mAutoScale) {
        autoScaleNativeTextField(field);
    }
    double fieldWidth = field.width();
    double fieldHeight = field.height();
    if (SizesHorizontally(mAutoSize)) {
        // The padding leaves room around the measured text: a width of 57.6 becomes trunc(62.6) +
        // 1 = 63, and a maximum width of 50 then cuts it to 50.
        fieldWidth = std::trunc(field.textWidth() + TEXT_AUTO_WIDTH_PADDING) + 1;
        if (capAutoSize) {
            fieldWidth = std::min<double>(fieldWidth, mMaxWidth);
        }
    }
    if (SizesVertically(mAutoSize)) {
        fieldHeight = std::trunc(field.textHeight() + TEXT_AUTO_HEIGHT_PADDING) + 1;
        if (capAutoSize) {
            fieldHeight = std::min<double>(fieldHeight, mMaxHeight);
        }
    }
    field.setSize(fieldWidth, fieldHeight);
    if (mTruncate) {
        truncateText(field, field.width());
    }
}

// A hook for subclasses, run after text and filters are set and before auto-scaling, so the text
// it shapes is still shrunk to fit. Changes have to be made on the field itself, as the format
// argument is not read again afterwards.
void TextField::formatText(TextRaster&, TextFormat&) {}

void TextField::autoScaleNativeTextField(TextRaster& field) {
    const double limitWidth = std::trunc(field.width() - TEXT_AUTO_SCALE_MARGIN);
    const double limitHeight = std::trunc(field.height() - TEXT_AUTO_SCALE_MARGIN);
    TextFormat format = field.format();
    double size = format.size;
    // Lowers the size one step per round until the text fits both ways. From 12 the rounds set 12,
    // 11, 10 and so on, but never 4 or less, so a long text may still overflow at the end.
    while ((field.textWidth() > limitWidth || field.textHeight() > limitHeight) && size > TEXT_AUTO_SCALE_SMALLEST) {
        format.size = size;
        field.setFormat(format);
        size -= 1;
    }
}

double TextField::scaleThatFitsATexture() {
    // Measured rather than drawn: a bitmap cannot be made larger than a texture, so a drawn one would never show
    // that the text needs a lower scale.
    double scale = renderScale();
    const int32_t largest = Texture::maxSize();
    int32_t margin = 0;
    for (Point size = measureRenderedText(scale); size.x > largest || size.y > largest;
         size = measureRenderedText(scale)) {
        // Shrinks by the side that exceeds the limit more: with a limit of 2048, a text of 4096 x
        // 100 pixels at scale 2 goes to scale 1. Text does not shrink exactly in proportion, so
        // the margin grows each round to keep the loop from hanging just above the limit.
        scale *= std::min((largest - margin) / size.x, (largest - margin) / size.y);
        ++margin;
    }
    return scale;
}

Point TextField::measureRenderedText(double scale) {
    TextRaster& field = SharedNativeField();
    const Point size = sizeNativeField(field, scale);
    field.setText("");
    return size;
}

// Measuring and rendering both come through here, so a scale found by measuring gives a bitmap of
// the same size. Sides are whole pixels and at least 1, even for text with no extent.
Point TextField::sizeNativeField(TextRaster& field, double scale) {
    setUpNativeField(field, scale, true);
    const double width = std::max(1.0, std::trunc(field.width()));
    const double height = std::max(1.0, std::trunc(field.height()));
    field.setSize(width, height);
    return {width, height};
}

Ref<Bitmap> TextField::renderText(double scale, Rectangle* resultTextBounds) {
    TextRaster& field = SharedNativeField();
    const auto [width, height] = sizeNativeField(field, scale);
    const double textWidth = field.textWidth();
    const double textHeight = field.textHeight();
    // The field aligns lines horizontally by itself, so offsetX only serves the reported bounds.
    // The vertical offset does move the drawing.
    double offsetX = (width - textWidth) / 2;
    if (field.format().align == TextAlign::Left) {
        offsetX = TEXT_GUTTER;
    } else if (field.format().align == TextAlign::Right) {
        offsetX = width - textWidth - TEXT_GUTTER;
    }
    double offsetY = (height - textHeight) / 2;
    if (mVAlign == VAlign::TOP || SizesVertically(mAutoSize)) {
        offsetY = TEXT_GUTTER;
    } else if (mVAlign == VAlign::BOTTOM) {
        offsetY = height - textHeight - TEXT_GUTTER;
    }
    Ref<Bitmap> bitmap = New<Bitmap>(static_cast<int32_t>(width), static_cast<int32_t>(height), true, 0);
    // The offset is that of the text, while the field's own top lies a gutter higher: 20 pixels of
    // text centred in 40 have an offset of 10 and are drawn at 8, and top-aligned text is drawn at
    // 0.
    field.drawInto(*bitmap, 0, std::trunc(offsetY) - TEXT_GUTTER);
    field.setText("");
    if (resultTextBounds != nullptr) {
        *resultTextBounds = {offsetX / scale, offsetY / scale, textWidth / scale, textHeight / scale};
    }
    return bitmap;
}

void TextField::truncateText(TextRaster& field, double maxWidth, bool isEllipsed) {
    if (field.numLines() <= 1) {
        return;
    }
    // Read before the field is reused below to measure single letters.
    const std::string original = field.text();
    const std::u16string text = Text::ToUtf16(original);
    field.setHtmlText("W");
    const double widthOfW = std::max(1.0, field.textWidth());
    field.setHtmlText("A");
    const double widthOfA = std::max(1.0, field.textWidth());
    // Starts from a low guess based on the wide W and grows in steps based on the narrower A. With
    // a width of 100, W at 12 and A at 8, it begins with 8 characters; if those measure 60, the
    // next step adds trunc(40 / 8) = 5.
    size_t count = std::min(text.size(), static_cast<size_t>(std::max(0.0, std::trunc(maxWidth / widthOfW))));
    field.setText(TextPrefix(text, count));
    while (field.numLines() <= 1 && count < text.size()) {
        const double step = std::trunc((maxWidth - field.textWidth()) / widthOfA);
        if (step <= 0) {
            break;
        }
        count = std::min(text.size(), count + static_cast<size_t>(step));
        field.setText(TextPrefix(text, count));
    }
    const std::string ellipsis = isEllipsed ? TEXT_ELLIPSIS : "";
    field.setText(TextPrefix(text, count) + ellipsis);
    // Trimming stops once nothing of the text is left; the ellipsis alone is then shown.
    while (field.numLines() > 1 && count > 0) {
        --count;
        field.setText(TextPrefix(text, count) + ellipsis);
    }
}

// Finds the size that native drawing would give without making a bitmap or texture. The redraw
// mark is left as it was, so the picture itself still changes only with redraw().
void TextField::CalculateNewSize(bool dispatch) {
    layOutInTheGivenArea();
    const double scale = scaleThatFitsATexture();
    const Point size = measureRenderedText(scale);
    mHitArea.width = std::trunc(size.x / scale);
    mHitArea.height = std::trunc(size.y / scale);
    keepTheSizedSides();
    if (dispatch) {
        dispatchSize(mHitArea.width, mHitArea.height);
    }
}

// The result is in pixels at the render scale, not in points: text 50 points wide measures about
// 100 at scale 2. Auto-scaling and truncation are already applied to it.
int32_t TextField::realTextWidth() {
    TextRaster& field = SharedNativeField();
    setUpNativeField(field, renderScale(), false);
    return ToInt32(field.textWidth());
}

int32_t TextField::realTextHeight() {
    TextRaster& field = SharedNativeField();
    setUpNativeField(field, renderScale(), false);
    return ToInt32(field.textHeight());
}

Rectangle TextField::textBounds() {
    redraw();
    // Only text from a bitmap font has a batch; natively drawn text gives an empty rectangle.
    return mQuadBatch ? mQuadBatch->getBounds(mQuadBatch.get()) : Rectangle{};
}

void TextField::render(RenderSupport& support, double parentAlpha) {
    // The drawn text is a child of this container, so it has to be up to date before the children
    // are rendered.
    redraw();
    DisplayObjectContainer::render(support, parentAlpha);
}

void TextField::onFlatten() {
    redraw();
    if (mRequiresRedraw) {
        noteDrawingChanged();  // not drawn yet: the group compiles again at its next draw
    }
}

Rectangle TextField::getBounds(DisplayObject* targetSpace) {
    // Auto-sizing settles the hit area only while drawing, so a pending redraw comes first. The
    // bounds are those of the whole box, not of the glyphs.
    redraw();
    return RectangleUtil::getBounds(mHitArea, getTransformationMatrix(targetSpace));
}

// Answers with the field itself, never with one of its children, and uses the hit area as last
// computed, without a redraw. A mask, when present, decides alone; otherwise points exactly on an
// edge count as inside.
Ref<DisplayObject> TextField::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!pVisible || !touchable)) {
        return nullptr;
    }
    if (mask()) {
        return hitTestMask(localPoint) ? Ref<DisplayObject>(this) : nullptr;
    }
    const bool inside = localPoint.x >= mHitArea.x && localPoint.x <= mHitArea.right() && localPoint.y >= mHitArea.y &&
                        localPoint.y <= mHitArea.bottom();
    return inside ? Ref<DisplayObject>(this) : nullptr;
}

void TextField::onContextRestored(const Ref<GpuContext>&) {
    if (!mTexture || !drawsNatively() || mTexture->rootTexture() == nullptr) {
        return;
    }
    // The area that the texture was drawn from, not the hit area cut to whole points after it, so that the same
    // pixels come back.
    const Rectangle hitArea = std::exchange(mHitArea, mRenderedArea);
    // Uses the scale of the existing texture rather than the current render scale, so that the
    // bitmap matches the texture's size. The hit area is swapped only for this call and put back
    // right after.
    Ref<Bitmap> bitmap = renderText(mTextureScale, nullptr);
    mHitArea = hitArea;
    if (As<SharedAtlasRegion>(mTexture)) {
        mTexture->updateFromBitmapdata(bitmap);  // into its own place on the page, which came back clear
    } else {
        // A texture of the field's own has lost its storage with the old context, so the base is
        // created again before the upload.
        Ref<ConcreteTexture> held(mTexture->rootTexture());
        held->createBase();
        held->uploadBitmapData(bitmap);
    }
    bitmap->Dispose();
}

void TextField::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    if (mSizeChangedSignal) {
        SizeSignal::releaseSignal(mSizeChangedSignal);
        mSizeChangedSignal = nullptr;
    }
    if (mImage) {
        const Ref<Texture> shown = mImage->texture();
        mImage->removeFromParent(true);
        // The image may show a texture other than mTexture, which is then released here. The
        // shared empty texture is spared because other fields show it too, and mTexture is
        // disposed once, further down.
        if (shown && shown != Texture::GLOBAL_EMPTY_TEXTURE && shown != mTexture) {
            shown->dispose();
        }
        mImage = nullptr;
    }
    if (mQuadBatch) {
        mQuadBatch->removeFromParent(true);
        mQuadBatch = nullptr;
    }
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    if (mBitmapForAtlas) {
        std::exchange(mBitmapForAtlas, nullptr)->Dispose();
    }
    if (mRegistered) {
        if (const Ref<Plovette>& layer = Plovette::current()) {
            layer->unregisterToContextLost(Ref<IContext3DRestoredListener>(this));
        }
        mRegistered = false;
    }
    listener = nullptr;
    mBorder = nullptr;
    DisplayObjectContainer::dispose();
}

}  // namespace tl
