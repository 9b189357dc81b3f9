#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/SubTexture.h"

namespace tl {

class ConcreteTexture;

/// Free room of one page: rows of shelves, each with its free runs. A shelf is as tall as the first picture that
/// opened it (rounded up), later pictures of up to that height share it, and runs freed next to each other merge.
class ShelfPacker final {
public:
    ShelfPacker(int32_t width, int32_t height) : mWidth(width), mHeight(height) {}

    /// Room for a rectangle of the size, or none when the page is full.
    std::optional<PixelRect> allocate(int32_t width, int32_t height);
    /// Gives back a rectangle that `allocate` returned.
    void release(const PixelRect& area);
    bool isEmpty() const { return mShelves.empty(); }

private:
    struct Run {
        int32_t x;
        int32_t width;
    };
    struct Shelf {
        int32_t y;
        int32_t height;
        std::vector<Run> free;
        int32_t used = 0;
    };

    std::optional<PixelRect> takeFromShelf(Shelf& shelf, int32_t width);
    void dropEmptyShelvesAtTheBottom();

    int32_t mWidth;
    int32_t mHeight;
    std::vector<Shelf> mShelves;
};

/// One texture of the shared atlas. A picture goes up to the GPU into its own rectangle, through a band of memory
/// as large as the largest picture, and lives on the GPU alone: after a lost context the page comes back clear, and
/// whoever placed each picture writes it again (a layout's picture reads its file again, a text draws itself again).
class SharedAtlasPage final : public virtual Object {
public:
    /// A page of the size in native pixels; a texture of another scale may cut it to whole points.
    SharedAtlasPage(int32_t width, int32_t height, double scale);
    void OnConstructed() override;

    double scale() const { return mScale; }
    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    const Ref<Texture>& texture() const { return mTexture; }
    /// Room for a picture of the native size with a margin round it, or none.
    std::optional<PixelRect> allocate(int32_t width, int32_t height);
    void release(const PixelRect& picture);
    /// Writes the bitmap's pixels into the picture's rectangle (cut to it, the rest left clear), repeats its edges
    /// into the margin so that filtering at the edges reads what the picture's own texture would, and uploads it.
    void write(const PixelRect& picture, const Bitmap& bitmap);
    int32_t regionCount() const { return mRegionCount; }
    /// Makes the page's texture again, clear, on the restored context.
    void restore();
    void dispose();

private:
    int32_t mWidth;
    int32_t mHeight;
    int32_t mRegionCount = 0;
    double mScale;
    ShelfPacker mPacker;
    /// Where a picture and its margin are made before they go up; made at the first write.
    Ref<Bitmap> mBand;
    Ref<Texture> mTexture;
};

/// A picture placed in the shared atlas: a region of one page that gives its room back when disposed, and takes new
/// pixels into its own rectangle only.
class SharedAtlasRegion final : public SubTexture {
public:
    SharedAtlasRegion(const Ref<SharedAtlasPage>& page, const PixelRect& picture);
    ~SharedAtlasRegion() override;

    /// Writes the bitmap into the region and tells the listener, with the page's texture, before it returns.
    void updateFromBitmapdata(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& asyncCallback = nullptr) override;
    void dispose() override;

private:
    void giveRoomBack();

    Ref<SharedAtlasPage> mPage;
    PixelRect mPicture;
    bool mRoomGivenBack = false;
};

/// The 2D layer's shared atlas of small pictures: the layouts' pictures and the texts drawn to pictures share its
/// pages, so that quads of one page, whatever their picture, join one batch and one draw call. Pages are made as
/// they are needed, one set for each texture scale; a picture that is too large or finds no room keeps a texture
/// of its own.
///
/// While the 2D layer draws a frame, nothing new goes into the atlas: writing into a texture that the frame's draws
/// already read would make the driver finish them first. A picture that appears then keeps its own texture, and its
/// owner may ask to be told when placing is possible again, at the start of the next frame.
class SharedTextureAtlas final : public virtual Object {
public:
    /// The first page of a scale is a square of this side; the later ones are as wide and this tall.
    static constexpr int32_t PAGE_SIZE = 1024;
    static constexpr int32_t LATER_PAGE_HEIGHT = 256;
    /// The largest picture placed, in native pixels: a line of text is long and low.
    static constexpr int32_t LARGEST_WIDTH = 512;
    static constexpr int32_t LARGEST_HEIGHT = 128;
    /// The largest side of a layout's picture that its loader places: icons, flags and nine-slice art.
    static constexpr int32_t LARGEST_LAYOUT_PICTURE = 128;

    /// Whether a picture of the native size is small enough to be placed.
    static bool takesSize(int32_t width, int32_t height);
    /// Whether a layout's picture of the native size is small enough to be placed.
    static bool takesLayoutPicture(int32_t width, int32_t height);
    /// The native size of the texture that `Texture::fromBitmapData` makes of a bitmap at the scale.
    static PixelRect nativeArea(const Bitmap& bitmap, double scale);

    /// False while the 2D layer draws a frame.
    bool placesNow() const { return !mDrawing; }
    /// A region that holds the bitmap's pixels at the scale, or null: the picture is too large, no page has room, or
    /// the layer is drawing.
    Ref<Texture> place(const Bitmap& bitmap, double scale, std::optional<std::string> name = std::nullopt);
    /// Calls the callback once, when the layer next starts a frame.
    void callWhenPlacing(const Callback<void()>& callback);

    /// Called by the 2D layer around the drawing of a frame.
    void beginDrawing();
    void endDrawing() { mDrawing = false; }

    int32_t pageCount() const { return static_cast<int32_t>(mPages.size()); }
    /// The pictures placed and not yet disposed, on every page.
    int32_t regionCount() const;
    /// Makes every page again, clear, after a lost context, before the pictures' owners write them again.
    void restorePages();
    void dispose();

private:
    Ref<SharedAtlasPage> pageWithRoom(double scale, int32_t width, int32_t height, PixelRect& picture);

    std::vector<Ref<SharedAtlasPage>> mPages;
    std::vector<Callback<void()>> mWaiting;
    bool mDrawing = false;
};

}  // namespace tl
