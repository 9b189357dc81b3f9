#include <gtest/gtest.h>

#include <vector>

#include "Display2DFixture.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"

namespace tl::test {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPackerTest, PlacesWithoutOverlapReusesFreedRoomAndSaysWhenFull) {
    ShelfPacker packer(64, 32);
    const std::vector<std::pair<int32_t, int32_t>> sizes = {{20, 10}, {30, 9}, {14, 12}, {64, 8}, {10, 3}};
    std::vector<PixelRect> placed;
    for (const auto& [width, height] : sizes) {
        std::optional<PixelRect> room = packer.allocate(width, height);
        ASSERT_TRUE(room) << width << " x " << height;
        EXPECT_EQ(room->width, width);
        EXPECT_EQ(room->height, height);
        EXPECT_LE(room->x + room->width, 64);
        EXPECT_LE(room->y + room->height, 32);
        for (const PixelRect& earlier : placed) {
            EXPECT_FALSE(Overlap(*room, earlier)) << width << " x " << height;
        }
        placed.push_back(*room);
    }
    EXPECT_FALSE(packer.allocate(64, 20)) << "no room below the shelves";
    EXPECT_FALSE(packer.allocate(65, 1)) << "wider than the page";

    // The two first pictures' room, freed, merges into one run that a wider picture takes.
    packer.release(placed[0]);
    packer.release(placed[1]);
    std::optional<PixelRect> wide = packer.allocate(50, 10);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->y, placed[0].y);

    // Once everything is given back the whole page is free again.
    for (const PixelRect& area : {*wide, placed[2], placed[3], placed[4]}) {
        packer.release(area);
    }
    EXPECT_TRUE(packer.isEmpty());
    EXPECT_TRUE(packer.allocate(64, 32));
}

class SharedAtlasTest : public Display2DFixture {
protected:
    SharedTextureAtlas& atlas() { return *layer->sharedAtlas(); }

    /// A picture whose every pixel differs, with clear and half-clear parts, so that any shift or bleed shows.
    static Ref<Bitmap> Picture(int32_t width, int32_t height) {
        Ref<Bitmap> picture = New<Bitmap>(width, height, true, 0);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t alpha = (x + y) % 3 == 0 ? 0x80 : 0xFF;
                picture->setPixel32(x, y, (alpha << 24) | ((x * 37 % 256) << 16) | ((y * 53 % 256) << 8) | 0x40);
            }
        }
        picture->setPixel32(0, 0, 0);
        return picture;
    }

    /// The picture drawn from the texture, scaled and placed off the pixel grid as a name tag far away is.
    GpuPixels drawn(const Ref<Texture>& texture) {
        root->removeChildren();
        Ref<Image> image = New<Image>(texture);
        image->setX(10.3);
        image->setY(7.6);
        image->setScaleX(2.7);
        image->setScaleY(0.61);
        root->addChild(image);
        frame();
        return context->drawToPixels();
    }
};

TEST_F(SharedAtlasTest, APicturePlacedAmongOthersDrawsAsItsOwnTextureDid) {
    const Ref<Bitmap> picture = Picture(13, 9);
    const GpuPixels own = drawn(Texture::fromBitmapData(picture));
    save("display2d-atlas-own-texture");

    // Bright neighbours on every side, which would bleed into the picture's edges without its margin.
    const Ref<Bitmap> white = New<Bitmap>(40, 9, true, 0xFFFFFFFF);
    std::vector<Ref<Texture>> neighbours;
    neighbours.push_back(atlas().place(*white, 1));
    Ref<Texture> placed = atlas().place(*picture, 1, "picture");
    neighbours.push_back(atlas().place(*white, 1));
    neighbours.push_back(atlas().place(*New<Bitmap>(200, 8, true, 0xFFFFFFFF), 1));
    ASSERT_TRUE(As<SharedAtlasRegion>(placed));
    EXPECT_EQ(placed->nativeWidth(), 13);
    EXPECT_EQ(placed->width(), 13);
    EXPECT_EQ(placed->name, "picture");
    const GpuPixels fromAtlas = drawn(placed);
    save("display2d-atlas-region");
    EXPECT_EQ(fromAtlas.rgba, own.rgba);

    // At a texture scale of 2 the region measures half its pixels in points, as a texture of its own would.
    Ref<Texture> doubled = atlas().place(*picture, 2);
    EXPECT_EQ(doubled->width(), 6.5);
    EXPECT_EQ(drawn(doubled).rgba, drawn(Texture::fromBitmapData(picture, false, false, 2)).rgba);
    EXPECT_EQ(atlas().pageCount(), 2) << "one page for each scale";
}

TEST_F(SharedAtlasTest, PicturesAndTextsOfManyTagsDrawInOneCallInTheirOrder) {
    const Ref<Texture> frameArt = atlas().place(*New<Bitmap>(12, 12, true, 0xFF1F6FB4), 1);
    const Ref<Texture> fillArt = atlas().place(*New<Bitmap>(10, 10, true, 0xFF359EF8), 1);
    const Ref<Texture> flagArt = atlas().place(*New<Bitmap>(6, 4, true, 0xFFCC3300), 1);
    constexpr int32_t TAGS = 6;
    for (int32_t tag = 0; tag < TAGS; ++tag) {
        Ref<Sprite> group = New<Sprite>();
        group->setX(tag * 12);
        group->setY(tag * 6);
        for (const Ref<Texture>& art : {frameArt, fillArt}) {
            group->addChild(New<Image>(art));
        }
        group->addChild(New<TextField>(40, 14, "Robot " + std::to_string(tag), "Verdana", 10, 0xFFFFFF));
        Ref<Image> flag = New<Image>(flagArt);
        flag->setX(30);
        group->addChild(flag);
        root->addChild(group);
    }
    const int32_t firstFrameDraws = frame();
    EXPECT_GT(firstFrameDraws, 1) << "texts drawn during the frame keep their own textures for that frame";
    const GpuPixels first = context->drawToPixels();
    EXPECT_EQ(frame(), 1);
    save("display2d-atlas-tags");
    EXPECT_EQ(context->drawToPixels().rgba, first.rgba) << "moving the texts into the atlas changes no pixel";
    // The later tag lies over the earlier one's text where they overlap.
    EXPECT_EQ(pixel(13, 7), 0x359EF8FFU);
}

TEST_F(SharedAtlasTest, TextsTakeTheirRoomAsTheyGoAndPicturesTooLargeKeepTheirOwnTextures) {
    Ref<TextField> label = New<TextField>(60, 16, "Hello", "Verdana", 12, 0xFFFFFF);
    root->addChild(label);
    frame();
    frame();
    ASSERT_TRUE(As<SharedAtlasRegion>(label->image()->texture()));
    const int32_t regions = atlas().regionCount();
    label->setText("Hello again");
    frame();
    frame();
    EXPECT_EQ(atlas().regionCount(), regions) << "a redrawn text gives its old room back";
    label->removeFromParent(true);
    EXPECT_EQ(atlas().regionCount(), regions - 1);

    EXPECT_FALSE(atlas().place(*New<Bitmap>(SharedTextureAtlas::LARGEST_WIDTH + 1, 4), 1));
    EXPECT_FALSE(atlas().place(*New<Bitmap>(4, SharedTextureAtlas::LARGEST_HEIGHT + 1), 1));
    EXPECT_FALSE(SharedTextureAtlas::takesLayoutPicture(SharedTextureAtlas::LARGEST_LAYOUT_PICTURE + 1, 4));
    atlas().beginDrawing();
    EXPECT_FALSE(atlas().place(*New<Bitmap>(4, 4), 1)) << "nothing is written into the atlas while it is drawn";
    atlas().endDrawing();
    EXPECT_TRUE(atlas().place(*New<Bitmap>(4, 4), 1));
}

TEST_F(SharedAtlasTest, LaterPagesAreQuarterPagesThatDrawAsTheFirstAndHoldAsMuchInAll) {
    // Pictures that fill a shelf's row two by two with their margins: sixteen fill the first page.
    constexpr int32_t WIDE = SharedTextureAtlas::PAGE_SIZE / 2 - 2;
    constexpr int32_t TALL = SharedTextureAtlas::LARGEST_HEIGHT - 2;
    const Ref<Bitmap> filler = New<Bitmap>(WIDE, TALL, true, 0xFFFFFFFF);
    std::vector<Ref<Texture>> placed;
    for (int32_t each = 0; each < 16; ++each) {
        placed.push_back(atlas().place(*filler, 1));
        ASSERT_TRUE(placed.back()) << each;
    }
    ASSERT_EQ(atlas().pageCount(), 1);

    const Ref<Bitmap> picture = Picture(13, 9);
    const Ref<Texture> later = atlas().place(*picture, 1);
    ASSERT_TRUE(As<SharedAtlasRegion>(later));
    EXPECT_EQ(atlas().pageCount(), 2);
    EXPECT_EQ(later->rootTexture()->nativeWidth(), SharedTextureAtlas::PAGE_SIZE);
    EXPECT_EQ(later->rootTexture()->nativeHeight(), SharedTextureAtlas::LATER_PAGE_HEIGHT);
    EXPECT_EQ(drawn(later).rgba, drawn(Texture::fromBitmapData(picture)).rgba);
    const Ref<Texture> tallest =
        atlas().place(*New<Bitmap>(SharedTextureAtlas::LARGEST_WIDTH, SharedTextureAtlas::LARGEST_HEIGHT), 1);
    EXPECT_TRUE(As<SharedAtlasRegion>(tallest)) << "the largest picture fits a later page";

    // Twelve later pages hold the room of three first pages; a picture past them keeps its own texture.
    int32_t more = 0;
    while (Ref<Texture> region = atlas().place(*filler, 1)) {
        placed.push_back(region);
        ++more;
    }
    EXPECT_EQ(atlas().pageCount(), 13);
    EXPECT_GE(more, 11 * 4) << "four fillers on each later page past the second";
}

TEST_F(SharedAtlasTest, AfterALostContextThePagesComeBackClearAndTheirOwnersWriteThemAgain) {
    // A text drawn into the atlas, beside a picture that nobody writes again and one given back before the loss.
    Ref<TextField> label = New<TextField>(60, 16, "Hello", "Verdana", 12, 0xFFFFFF);
    root->addChild(label);
    frame();
    frame();
    ASSERT_TRUE(As<SharedAtlasRegion>(label->image()->texture()));
    Ref<Texture> placed = atlas().place(*Picture(13, 9), 1);
    atlas().place(*New<Bitmap>(20, 9, true, 0xFFFFFFFF), 1)->dispose();
    frame();
    const GpuPixels text = context->drawToPixels();
    save("display2d-atlas-text-before-loss");
    const GpuPixels picture = drawn(placed);

    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    const GpuPixels cleared = drawn(placed);
    int32_t shown = 0;
    for (int32_t y = 0; y < STAGE_HEIGHT; ++y) {
        for (int32_t x = 0; x < STAGE_WIDTH; ++x) {
            shown += cleared.at(x, y) != 0x000000FFU ? 1 : 0;
        }
    }
    EXPECT_EQ(shown, 0) << "the page comes back clear where nobody wrote again";
    root->removeChildren();
    root->addChild(label);
    frame();
    save("display2d-atlas-text-after-loss");
    EXPECT_EQ(context->drawToPixels().rgba, text.rgba) << "the text draws itself again into its place";

    // A picture loaded again after the loss is written into its own place.
    placed->updateFromBitmapdata(Picture(13, 9));
    EXPECT_EQ(drawn(placed).rgba, picture.rgba);
}

}  // namespace
}  // namespace tl::test
