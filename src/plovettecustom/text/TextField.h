#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "platform/text/TextRaster.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class Bitmap;
class BitmapFont;
class ITextFieldListener;
class Image;
class QuadBatch;
class Sprite;
class Texture;

/// A text in a rectangular area. A font name under which a bitmap font is registered draws one quad per glyph in a
/// batch of its own; any other renders natively (plain or marked up, with glows and shadows) into a texture. A
/// change only marks the field: it lays the text out once, when next drawn, flattened or measured.
class TextField : public DisplayObjectContainer {
public:
    using SizeSignal = CustomSignal<double, double>;
    using BitmapFonts = std::map<std::string, Ref<BitmapFont>, std::less<>>;

    static constexpr const char* BITMAP_FONTS_KEY = "plovettecustom.display.TextField.BitmapFonts";
    static constexpr int32_t UNLIMITED = std::numeric_limits<int32_t>::max();
    static constexpr std::string_view AUTO_SIZE_NONE = "none";
    static constexpr std::string_view AUTO_SIZE_HORIZONTAL = "horizontal";
    static constexpr std::string_view AUTO_SIZE_VERTICAL = "vertical";
    static constexpr std::string_view AUTO_SIZE_BOTH = "bothDirections";

    // The bitmap-font registry, by lower-cased name.
    static std::string registerBitmapFont(const Ref<BitmapFont>& bitmapFont,
                                          std::optional<std::string> name = std::nullopt);
    static void unregisterBitmapFont(std::string_view name, bool dispose = true);
    /// Looks the name up as given, without lower-casing it.
    static Ref<BitmapFont> getBitmapFont(std::string_view name);
    static BitmapFonts& bitmapFonts();
    static const std::string& defaultTextureFormat();

    TextField(int32_t width, int32_t height, std::string_view text, std::string_view fontName = "Verdana",
              double fontSize = 12, uint32_t color = 0, bool bold = false, double forceScale = -1);
    void OnConstructed() override;

    Ref<ITextFieldListener> listener;

    const std::string& text() const { return mText; }
    virtual void setText(std::string_view value);
    const std::string& htmlText() const { return mHtmlText; }
    virtual void setHtmlText(std::string_view value);
    const std::string& fontName() const { return mFontName; }
    void setFontName(std::string_view value);
    double fontSize() const { return mFontSize; }
    void setFontSize(double value);
    uint32_t color() const override { return mColor; }
    void setColor(uint32_t value) override;
    bool bold() const { return mBold; }
    void setBold(bool value);
    bool italic() const { return mItalic; }
    void setItalic(bool value);
    bool underline() const { return mUnderline; }
    void setUnderline(bool value);
    bool kerning() const { return mKerning; }
    void setKerning(bool value);
    bool autoScale() const { return mAutoScale; }
    void setAutoScale(bool value);
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(std::string_view value);
    const std::string& hAlign() const { return mHAlign; }
    /// "left", "center" or "right"; anything else is an argument error.
    void setHAlign(std::string_view value);
    const std::string& vAlign() const { return mVAlign; }
    void setVAlign(std::string_view value);
    const std::vector<TextFilter>& nativeFilters() const { return mNativeFilters; }
    /// Native text only: bitmap fonts refuse filters.
    void setNativeFilters(const std::vector<TextFilter>& filters);
    bool truncate() const { return mTruncate; }
    void setTruncate(bool value);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool value);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool value);
    int32_t maxWidth() const { return mMaxWidth; }
    void setMaxWidth(int32_t value);
    int32_t maxHeight() const { return mMaxHeight; }
    void setMaxHeight(int32_t value);
    bool batchable() const { return mBatchable; }
    void setBatchable(bool value);
    bool border() const { return static_cast<bool>(mBorder); }
    void setBorder(bool value);
    /// The hit area's size; setting it never scales the field.
    double width() override { return mHitArea.width; }
    void setWidth(double value) override;
    double height() override { return mHitArea.height; }
    void setHeight(double value) override;

    const Ref<SizeSignal>& sizeChangedSignal();
    /// Lays the text out now when it is marked.
    void redraw();
    void forceRedraw() { markForRedraw(); }
    void render(RenderSupport& support, double parentAlpha) override;
    /// Measures the native text and sets the hit area without making a texture.
    void CalculateNewSize(bool dispatch = false);
    int32_t realTextWidth();
    int32_t realTextHeight();
    /// After a pending redraw, the glyph quads' bounds in the batch's own space (empty for native text).
    Rectangle textBounds();
    const Ref<QuadBatch>& quadBatch() const { return mQuadBatch; }
    Rectangle getBounds(DisplayObject* targetSpace) override;
    Ref<DisplayObject> hitTest(const Point& localPoint, bool forTouch = false) override;
    /// Cuts the native text to one line of at most `maxWidth` pixels, ending in "..." when ellipsed.
    static void truncateText(TextRaster& field, double maxWidth, bool isEllipsed = true);
    void onContextRestored(const Ref<GpuContext>& context) override;
    void dispose() override;

    bool requiresRedraw() const { return mRequiresRedraw; }
    const Ref<Image>& image() const { return mImage; }
    /// Whether the text is drawn by the native text renderer (HTML, or a font without glyphs) rather than glyphs.
    bool drawsNatively() const { return mIsRenderedText || !mHtmlText.empty(); }

protected:
    void onFlatten() override;
    /// Set up with the shared native field before auto scale; empty here.
    virtual void formatText(TextRaster& field, TextFormat& format);
    /// Fills the glyph batch from the bitmap font.
    virtual void createComposedContents();

private:
    void markForRedraw();
    void createRenderedContents();
    /// Puts the sides that the text does not size back to the size that the owner gave.
    void layOutInTheGivenArea();
    void keepTheSizedSides();
    /// The drawn text's texture: a region of the shared atlas where it fits, else a texture of its own, which moves
    /// into the atlas at the next frame when the atlas could not take it while the frame was drawn.
    Ref<Texture> textureOfDrawnText(const Ref<Bitmap>& bitmap, double scale);
    void moveIntoSharedAtlas();
    Ref<Bitmap> renderText(double scale, Rectangle* resultTextBounds);
    /// The render scale, lowered until the drawn text fits the largest texture.
    double scaleThatFitsATexture();
    /// The pixel size that `renderText` draws at the scale.
    Point measureRenderedText(double scale);
    /// Sets the shared native field up for drawing at the scale and gives its whole-pixel size.
    Point sizeNativeField(TextRaster& field, double scale);
    void setUpNativeField(TextRaster& field, double scale, bool capAutoSize);
    void autoScaleNativeTextField(TextRaster& field);
    void updateBorder();
    void dispatchSize(double width, double height);
    double renderScale() const;

    Ref<SizeSignal> mSizeChangedSignal;
    Ref<Texture> mTexture;
    Ref<Bitmap> mBitmapForAtlas;  // the pixels of a texture of its own, until the shared atlas takes them
    double mTextureScale = 1;
    double mFontSize;
    uint32_t mColor;
    std::string mText;
    std::string mHtmlText;
    std::string mFontName;
    std::string mHAlign = "center";
    std::string mVAlign = "center";
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    bool mAutoScale = false;
    std::string mAutoSize{AUTO_SIZE_NONE};
    bool mKerning = false;
    std::vector<TextFilter> mNativeFilters;
    bool mRequiresRedraw = false;
    bool mIsRenderedText = false;
    bool mBatchable = true;
    Rectangle mHitArea;
    Rectangle mGivenArea;  // the size that the owner set, which native text is laid out in
    Rectangle mRenderedArea;
    Ref<Sprite> mBorder;
    Ref<Image> mImage;
    Ref<QuadBatch> mQuadBatch;
    bool mTruncate = false;
    bool mMultiline = true;
    bool mWordWrap = true;
    int32_t mMaxWidth = UNLIMITED;
    int32_t mMaxHeight = UNLIMITED;
    double mForceScale = -1;
    bool mRegistered = false;
    std::string mPendingFontName;
};

}  // namespace tl
