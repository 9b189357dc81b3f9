/*
 * Covers the bitmap itself: how colours survive premultiplied storage, what reads and writes do at
 * the edges and after disposal, copying, drawing and scaling, and images whose words arrive in
 * parts. Pixels are mostly set and read through setPixel32 and getPixel32, which take and give
 * plain ARGB, while words() exposes the stored form. CountingFill stands in for a slow source of
 * pixels; the tests that use it follow a fill from its first part to its end, whether that comes
 * by further parts, by a read that needs the rest, or by disposal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"

namespace tl {
namespace {

TEST(Bitmap, PixelsKeepTheirColourThroughPremultiplication) {
    struct Case {
        Argb color;
        Argb readBack;
    };
    // Half alpha loses nothing here: 0x80 is stored as 128 * 128 / 255 = 64 and read back as 64 *
    // 255 / 128 = 127.5, rounded to 128. At alpha 1 a channel can only be stored as 0 or 1, so
    // white survives but shades between would not.
    const Case cases[] = {
        {0xFF123456u, 0xFF123456u},  // opaque: exact
        {0x00FFFFFFu, 0x00000000u},  // transparent: colour is lost
        {0x80FF8040u, 0x80FF8040u},  // half: 8-bit channels survive
        {0x01FFFFFFu, 0x01FFFFFFu},  // nearly transparent white
    };
    Ref<Bitmap> bitmap = New<Bitmap>(2, 2);
    for (const Case& c : cases) {
        // The cases write over the same pixel, so the transparent one also shows that setting
        // replaces the opaque colour left by the case before, where blending would have kept it.
        bitmap->setPixel32(1, 1, c.color);
        EXPECT_EQ(bitmap->getPixel32(1, 1), c.readBack) << std::hex << c.color;
    }
}

TEST(Bitmap, PremultiplyingRoundsEveryChannelAtEveryAlphaToTheNearest) {
    // Against the rounded division that the stored pictures were premultiplied with.
    const auto scaled = [](uint32_t channel, uint32_t alpha) {
        // Adding 127 before the division rounds to the nearest, and no tie can arise since 255 is
        // odd. For 128 at alpha 128: (16384 + 127) / 255 = 64, the exact value being 64.25.
        return (channel * alpha + 127) / 255;
    };
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (uint32_t channel = 0; channel < 256; ++channel) {
            // The middle channel runs against its neighbours, so a carry or a leftover from one
            // packed channel into the next would change the word and fail the comparison.
            const uint32_t other = 255 - channel;
            const Argb color = alpha << 24 | channel << 16 | other << 8 | channel;
            const uint32_t expected =
                alpha << 24 | scaled(channel, alpha) << 16 | scaled(other, alpha) << 8 | scaled(channel, alpha);
            ASSERT_EQ(PremultiplyArgb(color), expected) << "alpha " << alpha << ", channel " << channel;
        }
    }
}

TEST(Bitmap, PremultiplyingAFilesWordsGivesEachWhatPremultiplyingItAloneGives) {
    // Every channel at every alpha, and three more so that the words do not come out even in steps of four.
    std::vector<Argb> colors;
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (uint32_t channel = 0; channel < 256; ++channel) {
            // Red, green and blue differ in each of these words, as 255 - channel equals channel ^
            // 0xFF, so channels that change places show up wherever alpha leaves them
            // distinguishable.
            colors.push_back(alpha << 24 | channel << 16 | (255 - channel) << 8 | (channel ^ 0x5A));
        }
    }
    colors.insert(colors.end(), {0x80FF7F01u, 0x00FFFFFFu, 0xFF123456u});
    // As a file holds them: each word's bytes from the highest down.
    std::vector<uint8_t> fileBytes;
    for (Argb color : colors) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            fileBytes.push_back(static_cast<uint8_t>(color >> shift));
        }
    }
    std::vector<uint32_t> words(colors.size());
    // The bytes go in unconverted: on a little-endian machine a word then holds them in reverse.
    // PremultiplyBigEndianArgb has to put them in order as well as premultiply, all in place.
    std::memcpy(words.data(), fileBytes.data(), fileBytes.size());
    PremultiplyBigEndianArgb(words);
    for (size_t index = 0; index < colors.size(); ++index) {
        ASSERT_EQ(words[index], PremultiplyArgb(colors[index]))
            << "word " << index << std::hex << ", " << colors[index];
    }
}

TEST(Bitmap, OpaqueBitmapsIgnoreAlphaAndOutsideReadsNothing) {
    Ref<Bitmap> opaque = New<Bitmap>(3, 3, false, 0x00FF0000u);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFFFF0000u);
    // An opaque bitmap stores full alpha whatever it is given: 0x10 becomes 0xFF, and the colour
    // is kept as it is, not scaled by the alpha passed in.
    opaque->setPixel32(1, 1, 0x10203040u);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF203040u);
    EXPECT_EQ(opaque->getPixel32(-1, 0), 0u);
    EXPECT_EQ(opaque->getPixel32(3, 0), 0u);
    opaque->setPixel32(5, 5, 0xFFFFFFFFu);  // ignored, no crash

    // After disposal the object may still be asked: reads give 0, as they do outside the picture,
    // and disposing a second time must do nothing.
    opaque->Dispose();
    EXPECT_TRUE(opaque->disposed());
    EXPECT_EQ(opaque->getPixel32(0, 0), 0u);
    opaque->Dispose();
}

TEST(Bitmap, ThePaintedAreaHoldsEveryPixelThatIsNotClear) {
    Ref<Bitmap> bitmap = New<Bitmap>(8, 6);
    EXPECT_TRUE(bitmap->paintedArea().isEmpty());
    bitmap->setPixel32(2, 4, 0x01000000u);  // barely there still counts
    bitmap->setPixel32(6, 1, 0xFFFFFFFFu);
    // The area spans both pixels with its ends included: columns 2 to 6 make a width of 5, rows 1
    // to 4 a height of 4.
    const PixelRect area = bitmap->paintedArea();
    EXPECT_EQ(area.x, 2);
    EXPECT_EQ(area.y, 1);
    EXPECT_EQ(area.width, 5);
    EXPECT_EQ(area.height, 4);
    // Opaque black is painted; only clear black is not.
    const PixelRect opaque = New<Bitmap>(3, 2, false, 0xFF000000u)->paintedArea();
    EXPECT_EQ(opaque.width, 3);
    EXPECT_EQ(opaque.height, 2);
}

TEST(Bitmap, SizesAreClampedToTheLimit) {
    // Zero and negative edges become 1, so a bitmap made this way has at least one pixel; an edge
    // over the limit is cut to MAX_EDGE instead of being refused.
    Ref<Bitmap> tiny = New<Bitmap>(0, -5);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
    Ref<Bitmap> wide = New<Bitmap>(Bitmap::MAX_EDGE + 1, 1);
    EXPECT_EQ(wide->width(), Bitmap::MAX_EDGE);
}

TEST(Bitmap, CopyPixelsClipsAndHandlesOverlap) {
    Ref<Bitmap> bitmap = New<Bitmap>(4, 1);
    for (int32_t x = 0; x < 4; ++x) {
        bitmap->setPixel32(x, 0, 0xFF000000u | static_cast<uint32_t>(x + 1));
    }
    // Shift right by one within the same bitmap: every pixel reads the old neighbour.
    bitmap->copyPixels(*bitmap, {0, 0, 4, 1}, 1, 0);
    // Pixel 0 gets nothing copied to it and keeps its 1, while the old pixel 3 falls off the right
    // edge. Copying forwards word by word would have spread the 1 over the whole row.
    const Argb expected[] = {0xFF000001u, 0xFF000001u, 0xFF000002u, 0xFF000003u};
    for (int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(bitmap->getPixel32(x, 0), expected[x]) << x;
    }
    // A source rectangle that starts outside the source copies only the part inside, at its shifted place.
    Ref<Bitmap> target = New<Bitmap>(4, 1);
    // Source columns -2 and -1 do not exist, so target columns 0 and 1 stay clear; source columns
    // 0 and 1 land at 2 and 3. Both hold 0xFF000001 after the shift above.
    target->copyPixels(*bitmap, {-2, 0, 4, 1}, 0, 0);
    EXPECT_EQ(target->getPixel32(0, 0), 0u);
    EXPECT_EQ(target->getPixel32(1, 0), 0u);
    EXPECT_EQ(target->getPixel32(2, 0), 0xFF000001u);
    EXPECT_EQ(target->getPixel32(3, 0), 0xFF000001u);
}

TEST(Bitmap, MergedCopiesBlendAndPlainCopiesReplace) {
    Ref<Bitmap> red = New<Bitmap>(1, 1, true, 0xFFFF0000u);
    Ref<Bitmap> halfBlue = New<Bitmap>(1, 1, true, 0x800000FFu);
    Ref<Bitmap> merged = red->clone();
    // Merging lays the half-transparent blue over the red: 128 of 255 parts are blue, and the
    // remaining 127 parts stay red. Alpha stays full because the picture below is opaque.
    merged->copyPixels(*halfBlue, halfBlue->rect(), 0, 0, true);
    const Argb blended = merged->getPixel32(0, 0);
    EXPECT_EQ(blended >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 127, 1);
    EXPECT_NEAR(static_cast<int>(blended & 0xFF), 128, 1);

    Ref<Bitmap> replaced = red->clone();
    replaced->copyPixels(*halfBlue, halfBlue->rect(), 0, 0, false);
    EXPECT_EQ(replaced->getPixel32(0, 0), 0x800000FFu);
}

TEST(Bitmap, DrawFollowsTheTransform) {
    Ref<Bitmap> source = New<Bitmap>(2, 2);
    source->setPixel32(0, 0, 0xFFFF0000u);
    source->setPixel32(1, 0, 0xFF00FF00u);
    source->setPixel32(0, 1, 0xFF0000FFu);
    source->setPixel32(1, 1, 0xFFFFFFFFu);

    Ref<Bitmap> target = New<Bitmap>(8, 8);
    // The scale comes first, then the shift, so source pixel (x, y) covers two by two pixels from
    // (3 + 2x, 1 + 2y). The picture fills columns 3 to 6, which leaves columns 2 and 7 clear. In
    // the other order the shift would be doubled too, to (6, 2).
    target->draw(*source, BitmapTransform::Scale(2, 2).then(BitmapTransform::Translation(3, 1)), false);
    EXPECT_EQ(target->getPixel32(3, 1), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(4, 2), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(5, 1), 0xFF00FF00u);
    EXPECT_EQ(target->getPixel32(3, 3), 0xFF0000FFu);
    EXPECT_EQ(target->getPixel32(6, 4), 0xFFFFFFFFu);
    EXPECT_EQ(target->getPixel32(2, 1), 0u);
    EXPECT_EQ(target->getPixel32(7, 1), 0u);

    Ref<Bitmap> faded = New<Bitmap>(2, 2);
    faded->draw(*source, {}, false, 0.5);
    EXPECT_NEAR(static_cast<int>(faded->getPixel32(0, 0) >> 24), 128, 1);
}

TEST(Bitmap, ScaledDownWithSmoothingAverages) {
    Ref<Bitmap> stripes = New<Bitmap>(4, 4, false);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x) {
            stripes->setPixel32(x, y, x % 2 == 0 ? 0xFFFFFFFFu : 0xFF000000u);
        }
    }
    // Each pixel of the half-size picture covers one white and one black column, so smoothing
    // gives about 127.5. Taking the nearest pixel would give 0 or 255.
    Ref<Bitmap> half = stripes->scaled(2, 2, true);
    EXPECT_FALSE(half->transparent());
    EXPECT_NEAR(static_cast<int>(half->getPixel32(0, 0) & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(half->getPixel32(1, 1) & 0xFF), 128, 2);
}

TEST(Bitmap, OpaqueCloneLiesOverBlack) {
    Ref<Bitmap> glass = New<Bitmap>(1, 1, true, 0x80FFFFFFu);
    Ref<Bitmap> opaque = glass->cloneAs(false);
    EXPECT_FALSE(opaque->transparent());
    EXPECT_NEAR(static_cast<int>(opaque->getPixel32(0, 0) & 0xFF), 128, 1);
    EXPECT_EQ(opaque->getPixel32(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(glass->getPixel32(0, 0), 0x80FFFFFFu);  // the source is untouched
}

TEST(BitmapCanvas, GradientsCirclesAndPanels) {
    Ref<Bitmap> bitmap = New<Bitmap>(101, 61, true);
    {
        BitmapCanvas canvas(*bitmap);
        // The ellipse touches the picture's edges, with its centre at (50.5, 30.5) and a
        // horizontal radius of 50.5. The centre of pixel (75, 30) lies 25 out, a share of 0.495,
        // hence nearly half alpha.
        canvas.fillEllipticGradient(0, 0, 101, 61, {{0, 0x00000000u}, {1, 0xFF000000u}});
    }
    EXPECT_LT(bitmap->getPixel32(50, 30) >> 24, 8u);  // centre: clear
    EXPECT_GT(bitmap->getPixel32(0, 0) >> 24, 250u);  // corner: past the ellipse, the edge holds
    EXPECT_NEAR(static_cast<int>(bitmap->getPixel32(75, 30) >> 24), 128, 8);  // half way out

    Ref<Bitmap> dot = New<Bitmap>(16, 16, true);
    {
        BitmapCanvas canvas(*dot);
        canvas.fillCircle(8, 8, 7, 0xFF00FF00u);
        // A stroke of width 2 on radius 7 covers distances 6 to 8 from the centre. The centre of
        // pixel (8, 1) is about 6.5 away and so falls on it; the corner pixel, over 10 away, stays
        // clear.
        canvas.strokeCircle(8, 8, 7, 2, 0xFF000000u);
    }
    EXPECT_EQ(dot->getPixel32(8, 8), 0xFF00FF00u);
    EXPECT_EQ(dot->getPixel32(8, 1), 0xFF000000u);  // on the outline
    EXPECT_EQ(dot->getPixel32(0, 0), 0u);
}

/// Writes pixel i as the opaque word of colour i + 1, `perCall` words at most each time, and counts its calls.
class CountingFill final : public PixelFill {
public:
    static constexpr uint32_t OPAQUE = 0xFF000000u;
    CountingFill(size_t perCall, int* calls) : mPerCall(perCall), mCalls(calls) {}
    // Carries on from mNext at each call, so it needs the same image's words every time, and
    // returns true once the last one is written. The smallest of the three limits decides: with 3
    // words a call, an 8-word image takes 3, 3 and 2.
    bool writeSome(std::span<uint32_t> words, size_t budgetBytes) override {
        ++*mCalls;
        const size_t count = std::min({mPerCall, budgetBytes / sizeof(uint32_t), words.size() - mNext});
        for (size_t end = mNext + count; mNext < end; ++mNext) {
            words[mNext] = OPAQUE | static_cast<uint32_t>(mNext + 1);
        }
        return mNext == words.size();
    }

private:
    size_t mPerCall;
    size_t mNext = 0;
    // The counter belongs to the test, because the bitmap takes over the fill itself; it must
    // outlive that bitmap.
    int* mCalls;
};

// The last word that a `CountingFill` writes into a 4 x 2 image.
constexpr uint32_t LAST_WORD = CountingFill::OPAQUE | 8;

TEST(Bitmap, AFillWritesInPartsAndWhateverReadsFirstHasTheRestWritten) {
    // Each way of reading or writing the pixels, on a 4 x 2 image of which the fill has written 3 words.
    const std::vector<std::pair<const char*, std::function<void(Bitmap&)>>> uses = {
        {"words",
         [](Bitmap& bitmap) {
             EXPECT_EQ(bitmap.words()[7], LAST_WORD);
         }},
        {"getPixel32",
         [](Bitmap& bitmap) {
             EXPECT_EQ(bitmap.getPixel32(3, 1), LAST_WORD);
         }},
        {"setPixel32",
         [](Bitmap& bitmap) {
             bitmap.setPixel32(0, 0, 0);
         }},
        {"fillRect",
         [](Bitmap& bitmap) {
             bitmap.fillRect({0, 0, 1, 1}, 0);
         }},
        {"paintedArea",
         [](Bitmap& bitmap) {
             EXPECT_EQ(bitmap.paintedArea().width, 4);
         }},
        {"copied from",
         [](Bitmap& bitmap) {
             Bitmap copy(4, 2, true, 0);
             copy.copyPixels(bitmap, bitmap.rect(), 0, 0);
             EXPECT_EQ(copy.words()[7], LAST_WORD);
         }},
        {"clone",
         [](Bitmap& bitmap) {
             EXPECT_EQ(bitmap.clone()->words()[7], LAST_WORD);
         }},
    };
    // Every use starts from a fresh image with 3 of its 8 words written, so that each one by
    // itself has to bring in the rest.
    for (const auto& [name, use] : uses) {
        int calls = 0;
        Bitmap bitmap(4, 2, true, std::make_unique<CountingFill>(3, &calls));
        int filledSeen = 0;
        bitmap.whenFilled([&](const Bitmap& filled) {
            ++filledSeen;
            // It runs once the last word is in, before the use that asked for them.
            EXPECT_EQ(filled.words()[7], LAST_WORD) << name;
        });
        // The budget of 1024 bytes has room for the whole image; it is the fill's own limit of 3
        // words that leaves it unfinished.
        EXPECT_FALSE(bitmap.fillSome(1024)) << name;
        EXPECT_TRUE(bitmap.filling()) << name;
        // Uses that write count too: setPixel32 and fillRect must have the remaining words written
        // before their own change, or a later part of the fill could go over it.
        use(bitmap);
        EXPECT_FALSE(bitmap.filling()) << name;
        EXPECT_EQ(filledSeen, 1) << name;
        EXPECT_EQ(calls, 3) << name;  // the part, then the rest in two more
        EXPECT_TRUE(bitmap.fillSome(1024)) << name;
        EXPECT_EQ(calls, 3) << name;  // a written image asks its fill for nothing more
    }
}

TEST(Bitmap, AFillEndsWithItsPartsAndADisposedImageEndsItUnwritten) {
    int calls = 0;
    Bitmap parts(4, 2, true, std::make_unique<CountingFill>(8, &calls));
    int filledSeen = 0;
    parts.whenFilled([&](const Bitmap&) { ++filledSeen; });
    // Here the budget is the limit, as the fill would write 8 words at once: 12 bytes allow 3
    // words, so the calls write 3, 3 and 2, and the third reports the end.
    EXPECT_FALSE(parts.fillSome(3 * sizeof(uint32_t)));
    EXPECT_FALSE(parts.fillSome(3 * sizeof(uint32_t)));
    EXPECT_TRUE(parts.fillSome(3 * sizeof(uint32_t)));
    EXPECT_EQ(filledSeen, 1);
    EXPECT_EQ(parts.words()[7], LAST_WORD);
    // Asked for once it is written, the callback runs at once.
    parts.whenFilled([&](const Bitmap&) { ++filledSeen; });
    EXPECT_EQ(filledSeen, 2);

    Bitmap disposed(4, 2, true, std::make_unique<CountingFill>(3, &calls));
    bool ran = false;
    disposed.whenFilled([&](const Bitmap&) { ran = true; });
    // Disposal drops the fill without completing it: the image no longer counts as filling, has no
    // words, and its callback does not run, since there are no finished pixels to show.
    disposed.Dispose();
    EXPECT_FALSE(disposed.filling());
    EXPECT_TRUE(disposed.words().empty());
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tl
