#include "plovettecustom/textures/SharedTextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/gpu/GpuResources.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/ITextureListener.h"

namespace tl {
namespace {

/// Pixels repeated round every picture, so that bilinear filtering at its edges never reads a neighbour.
constexpr int32_t PICTURE_MARGIN = 1;
/// Shelves are opened at heights of whole steps, so that pictures of nearly one height share them.
constexpr int32_t SHELF_STEP = 4;
/// The room of one scale's pages at most, in rows of the page's width: as much as four first pages. A picture that
/// finds no room on them keeps its own texture.
constexpr int32_t ROWS_PER_SCALE = 4 * SharedTextureAtlas::PAGE_SIZE;
static_assert(SharedTextureAtlas::LATER_PAGE_HEIGHT >= SharedTextureAtlas::LARGEST_HEIGHT + 2 * PICTURE_MARGIN,
              "a later page takes the tallest picture");
/// Rows of a page cleared by one upload: a band of clear pixels is all the memory that clearing a page takes.
constexpr int32_t CLEARED_ROWS = 64;

int32_t ShelfHeightFor(int32_t height) {
    return (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
}

/// Whether a shelf suits a picture of the height: tall enough, and not so tall that most of its row goes empty.
bool ShelfSuits(int32_t shelfHeight, int32_t height, bool shelfEmpty) {
    if (height > shelfHeight) {
        return false;
    }
    return shelfEmpty || shelfHeight <= ShelfHeightFor(height + height / 2);
}

PixelRect WithMargin(const PixelRect& picture) {
    return {picture.x - PICTURE_MARGIN, picture.y - PICTURE_MARGIN, picture.width + 2 * PICTURE_MARGIN,
            picture.height + 2 * PICTURE_MARGIN};
}

/// Fills the texture with clear pixels, band by band, without drawing into it.
void ClearTexture(GpuTexture& texture) {
    const Bitmap band(texture.width(), std::min(CLEARED_ROWS, texture.height()), true, 0);
    for (int32_t y = 0; y < texture.height(); y += band.height()) {
        const int32_t rows = std::min(band.height(), texture.height() - y);
        texture.uploadFromBitmapPart(band, PixelRect{0, 0, band.width(), rows}, 0, y);
    }
}

/// Repeats the outermost pixels of the picture inside `area` of the bitmap into the margin round it, corners
/// included; `area` holds the picture and its margin.
void RepeatEdgesIntoMargin(Bitmap& pixels, const PixelRect& area) {
    const std::span<uint32_t> words = pixels.words();
    const auto stride = static_cast<size_t>(pixels.width());
    auto at = [&](int32_t x, int32_t y) -> uint32_t& {
        return words[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
    };
    const int32_t left = area.x + PICTURE_MARGIN;
    const int32_t right = area.x + area.width - PICTURE_MARGIN - 1;
    const int32_t top = area.y + PICTURE_MARGIN;
    const int32_t bottom = area.y + area.height - PICTURE_MARGIN - 1;
    for (int32_t y = top; y <= bottom; ++y) {
        at(left - 1, y) = at(left, y);
        at(right + 1, y) = at(right, y);
    }
    for (int32_t x = left - 1; x <= right + 1; ++x) {
        at(x, top - 1) = at(x, top);
        at(x, bottom + 1) = at(x, bottom);
    }
}

}  // namespace

std::optional<PixelRect> ShelfPacker::allocate(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > mWidth || height > mHeight) {
        return std::nullopt;
    }
    for (Shelf& shelf : mShelves) {
        if (ShelfSuits(shelf.height, height, shelf.used == 0)) {
            if (std::optional<PixelRect> room = takeFromShelf(shelf, width)) {
                room->height = height;
                return room;
            }
        }
    }
    const int32_t top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    const int32_t shelfHeight = std::min(ShelfHeightFor(height), mHeight - top);
    if (shelfHeight < height) {
        return std::nullopt;
    }
    mShelves.push_back(Shelf{top, shelfHeight, {Run{0, mWidth}}});
    std::optional<PixelRect> room = takeFromShelf(mShelves.back(), width);
    room->height = height;
    return room;
}

std::optional<PixelRect> ShelfPacker::takeFromShelf(Shelf& shelf, int32_t width) {
    for (auto run = shelf.free.begin(); run != shelf.free.end(); ++run) {
        if (run->width >= width) {
            const PixelRect room{run->x, shelf.y, width, shelf.height};
            run->x += width;
            run->width -= width;
            if (run->width == 0) {
                shelf.free.erase(run);
            }
            ++shelf.used;
            return room;
        }
    }
    return std::nullopt;
}

void ShelfPacker::release(const PixelRect& area) {
    auto shelf = std::find_if(mShelves.begin(), mShelves.end(), [&](const Shelf& each) { return each.y == area.y; });
    if (shelf == mShelves.end() || shelf->used == 0) {
        return;
    }
    std::vector<Run>& free = shelf->free;
    auto next = std::find_if(free.begin(), free.end(), [&](const Run& run) { return run.x > area.x; });
    next = free.insert(next, Run{area.x, area.width});
    // Merge with the run after, then with the run before.
    if (auto after = next + 1; after != free.end() && next->x + next->width == after->x) {
        next->width += after->width;
        free.erase(after);
    }
    if (next != free.begin()) {
        if (auto before = next - 1; before->x + before->width == next->x) {
            before->width += next->width;
            free.erase(next);
        }
    }
    --shelf->used;
    dropEmptyShelvesAtTheBottom();
}

void ShelfPacker::dropEmptyShelvesAtTheBottom() {
    while (!mShelves.empty() && mShelves.back().used == 0) {
        mShelves.pop_back();
    }
}

SharedAtlasPage::SharedAtlasPage(int32_t width, int32_t height, double scale)
    : mWidth(width), mHeight(height), mScale(scale), mPacker(width, height) {}

void SharedAtlasPage::OnConstructed() {
    mTexture = Texture::empty(mWidth / mScale, mHeight / mScale, true, false, false, mScale);
    ConcreteTexture& root = *mTexture->rootTexture();
    mWidth = std::min(mWidth, root.nativeWidth());
    mHeight = std::min(mHeight, root.nativeHeight());
    mPacker = ShelfPacker(mWidth, mHeight);
    ClearTexture(*root.baseTexture());
    // The page makes its texture again itself, before the pictures' owners write into it.
    root.setRestoreType(Texture::RESTORE_TYPE_NONE);
}

std::optional<PixelRect> SharedAtlasPage::allocate(int32_t width, int32_t height) {
    std::optional<PixelRect> room = mPacker.allocate(width + 2 * PICTURE_MARGIN, height + 2 * PICTURE_MARGIN);
    if (!room) {
        return std::nullopt;
    }
    ++mRegionCount;
    return PixelRect{room->x + PICTURE_MARGIN, room->y + PICTURE_MARGIN, width, height};
}

void SharedAtlasPage::release(const PixelRect& picture) {
    mPacker.release(WithMargin(picture));
    --mRegionCount;
}

void SharedAtlasPage::write(const PixelRect& picture, const Bitmap& bitmap) {
    if (!mTexture || mTexture->isDisposed()) {
        return;
    }
    if (!mBand) {
        mBand = New<Bitmap>(SharedTextureAtlas::LARGEST_WIDTH + 2 * PICTURE_MARGIN,
                            SharedTextureAtlas::LARGEST_HEIGHT + 2 * PICTURE_MARGIN, true, 0);
    }
    const PixelRect area = WithMargin(picture);
    const PixelRect inBand{0, 0, area.width, area.height};
    mBand->fillRect(inBand, 0);
    mBand->copyPixels(bitmap, PixelRect{0, 0, picture.width, picture.height}, PICTURE_MARGIN, PICTURE_MARGIN);
    RepeatEdgesIntoMargin(*mBand, inBand);
    mTexture->baseTexture()->uploadFromBitmapPart(*mBand, inBand, area.x, area.y);
}

void SharedAtlasPage::restore() {
    if (!mTexture || mTexture->isDisposed()) {
        return;
    }
    Ref<ConcreteTexture> root(mTexture->rootTexture());
    root->createBase();
    ClearTexture(*root->baseTexture());
}

void SharedAtlasPage::dispose() {
    if (mTexture) {
        mTexture->dispose();
        mTexture = nullptr;
    }
    mBand = nullptr;
}

SharedAtlasRegion::SharedAtlasRegion(const Ref<SharedAtlasPage>& page, const PixelRect& picture)
    : SubTexture(page->texture(), Rectangle{picture.x / page->scale(), picture.y / page->scale(),
                                            picture.width / page->scale(), picture.height / page->scale()}),
      mPage(page), mPicture(picture) {}

SharedAtlasRegion::~SharedAtlasRegion() {
    giveRoomBack();
}

void SharedAtlasRegion::updateFromBitmapdata(const Ref<Bitmap>& bitmap, const Ref<ITextureListener>& asyncCallback) {
    if (bitmap && !mRoomGivenBack) {
        mPage->write(mPicture, *bitmap);
    }
    if (asyncCallback) {
        if (ConcreteTexture* root = rootTexture()) {
            Ref<ITextureListener>(asyncCallback)->onTextureReady(Ref<ConcreteTexture>(root));
        }
    }
}

void SharedAtlasRegion::dispose() {
    if (isDisposed()) {
        return;
    }
    giveRoomBack();
    SubTexture::dispose();
}

void SharedAtlasRegion::giveRoomBack() {
    if (!mRoomGivenBack) {
        mRoomGivenBack = true;
        mPage->release(mPicture);
    }
}

bool SharedTextureAtlas::takesSize(int32_t width, int32_t height) {
    return width > 0 && height > 0 && width <= LARGEST_WIDTH && height <= LARGEST_HEIGHT;
}

bool SharedTextureAtlas::takesLayoutPicture(int32_t width, int32_t height) {
    return takesSize(width, height) && width <= LARGEST_LAYOUT_PICTURE && height <= LARGEST_LAYOUT_PICTURE;
}

PixelRect SharedTextureAtlas::nativeArea(const Bitmap& bitmap, double scale) {
    // As `Texture::empty` sizes the texture of a bitmap: its size in points, times the scale, cut toward zero.
    return {0, 0, static_cast<int32_t>(std::trunc(bitmap.width() / scale * scale)),
            static_cast<int32_t>(std::trunc(bitmap.height() / scale * scale))};
}

Ref<Texture> SharedTextureAtlas::place(const Bitmap& bitmap, double scale, std::optional<std::string> name) {
    if (mDrawing || scale <= 0 || !Plovette::context()) {
        return nullptr;
    }
    const PixelRect area = nativeArea(bitmap, scale);
    if (!takesSize(area.width, area.height)) {
        return nullptr;
    }
    PixelRect picture;
    Ref<SharedAtlasPage> page = pageWithRoom(scale, area.width, area.height, picture);
    if (!page) {
        return nullptr;
    }
    Ref<SharedAtlasRegion> region = New<SharedAtlasRegion>(page, picture);
    region->name = std::move(name);
    page->write(picture, bitmap);
    return region;
}

Ref<SharedAtlasPage> SharedTextureAtlas::pageWithRoom(double scale, int32_t width, int32_t height, PixelRect& picture) {
    int32_t rowsOfScale = 0;
    for (const Ref<SharedAtlasPage>& page : mPages) {
        if (page->scale() != scale) {
            continue;
        }
        rowsOfScale += page->height();
        if (std::optional<PixelRect> room = page->allocate(width, height)) {
            picture = *room;
            return page;
        }
    }
    // The first page holds what most scenes show; a later one takes the few pictures more that a crowd brings (the
    // name tags of a full room), so it is a quarter of the first, which the driver fills with zeros whole when made.
    const int32_t pageHeight = rowsOfScale == 0 ? PAGE_SIZE : LATER_PAGE_HEIGHT;
    if (rowsOfScale + pageHeight > ROWS_PER_SCALE) {
        return nullptr;
    }
    Ref<SharedAtlasPage> page = New<SharedAtlasPage>(PAGE_SIZE, pageHeight, scale);
    mPages.push_back(page);
    std::optional<PixelRect> room = page->allocate(width, height);
    if (!room) {
        return nullptr;
    }
    picture = *room;
    return page;
}

void SharedTextureAtlas::callWhenPlacing(const Callback<void()>& callback) {
    mWaiting.push_back(callback);
}

void SharedTextureAtlas::beginDrawing() {
    mDrawing = false;
    std::vector<Callback<void()>> waiting = std::exchange(mWaiting, {});
    for (const Callback<void()>& callback : waiting) {
        callback();
    }
    mDrawing = true;
}

int32_t SharedTextureAtlas::regionCount() const {
    int32_t count = 0;
    for (const Ref<SharedAtlasPage>& page : mPages) {
        count += page->regionCount();
    }
    return count;
}

void SharedTextureAtlas::restorePages() {
    for (const Ref<SharedAtlasPage>& page : mPages) {
        page->restore();
    }
}

void SharedTextureAtlas::dispose() {
    mWaiting.clear();
    for (const Ref<SharedAtlasPage>& page : mPages) {
        page->dispose();
    }
    mPages.clear();
}

}  // namespace tl
