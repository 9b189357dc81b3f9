/*
 * Drives the overlay layer and its items as a program would: build items, add them to an overlay,
 * call update, then read pixels back from the overlay's bitmap. Update returns whether it redrew,
 * so many tests call it twice or after a single change to learn which changes count. Changes to an
 * item take effect in the bitmap only at the next update, so each pixel check follows one. The
 * entry field tests go through a shared fixture that draws one state into a fresh bitmap, and
 * compare whole bitmaps word by word. Two tests also save a picture of the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/MemoryAllocator.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayEntryField.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayProgressBar.h"
#include "platform/overlay/OverlayText.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

/// The bytes that the process wrote and holds in memory (its anonymous resident pages): a page never written is
/// not among them.
size_t WrittenResidentBytes() {
    // The file is read word by word until the field's name turns up, and the word after it is the
    // amount in kilobytes. A value of 300 thus gives 300 * 1024 = 307200 bytes. Where the file
    // cannot be opened or has no such field, the loop ends and the result is 0.
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "RssAnon:") {
            size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// Green sits in bits 8 to 15 of an ARGB value, so 0xFF00FF00 gives 255 and 0xFFFF0000 gives 0.
int Green(Argb color) {
    return static_cast<int>((color >> 8) & 0xFF);
}

/// Whether any pixel of a column range of one row is dark (the caret, text ink).
bool AnyDark(const Bitmap& bitmap, int32_t fromX, int32_t toX, int32_t fromY, int32_t toY) {
    // Both ranges include their ends, so 8, 9, 12, 12 looks at two pixels. The alpha test matters:
    // an unpainted pixel is 0 in every channel and would otherwise count as dark. Only red and
    // green are compared, so a deep blue counts as dark too.
    for (int32_t y = fromY; y <= toY; ++y) {
        for (int32_t x = fromX; x <= toX; ++x) {
            const Argb pixel = bitmap.getPixel32(x, y);
            if ((pixel >> 24) > 200 && ((pixel >> 16) & 0xFF) < 90 && Green(pixel) < 90) {
                return true;
            }
        }
    }
    return false;
}

TEST(Overlay, RedrawsOnlyAfterAChange) {
    Ref<Overlay> overlay = New<Overlay>(64, 32);
    EXPECT_TRUE(overlay->isEmpty());
    Ref<OverlayProgressBar> bar = New<OverlayProgressBar>();
    bar->setSize(60, 10);
    overlay->add(bar);
    EXPECT_FALSE(overlay->isEmpty());

    // Adding the bar is itself a change, so the first update draws. The second finds nothing new
    // and must leave the revision alone.
    EXPECT_TRUE(overlay->update());
    const uint32_t first = overlay->revision();
    EXPECT_FALSE(overlay->update());
    EXPECT_EQ(overlay->revision(), first);

    bar->setProgress(0.5);
    EXPECT_TRUE(overlay->update());
    bar->setProgress(0.5);  // the same value is no change
    EXPECT_FALSE(overlay->update());

    // Hiding the only item makes the overlay empty at once, yet one more redraw is due, because
    // the bar's old pixels have to go.
    bar->setVisible(false);
    EXPECT_TRUE(overlay->isEmpty());
    EXPECT_TRUE(overlay->update());

    overlay->remove(bar);
    EXPECT_TRUE(overlay->update());
    bar->setProgress(1);  // no longer on the overlay
    EXPECT_FALSE(overlay->update());
    // Three updates redrew since the first revision was noted: for the progress, the hiding and
    // the removal. The updates that returned false must not have counted.
    EXPECT_EQ(overlay->revision(), first + 3);
}

TEST(Overlay, ItemsDrawInOrderAndResizingRedraws) {
    Ref<Overlay> overlay = New<Overlay>(10, 10);
    Ref<OverlayPicture> red = New<OverlayPicture>(New<Bitmap>(2, 2, false, 0xFFFF0000u));
    // The 2 x 2 bitmap is stretched to the item's size, which is why the far corner (9, 9) reads
    // red below.
    red->setSize(10, 10);
    Ref<OverlayPicture> blue = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFF0000FFu));
    blue->setPosition(5, 5);  // its own size: one pixel
    overlay->add(red);
    overlay->add(blue);
    overlay->update();
    EXPECT_EQ(overlay->bitmap()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(overlay->bitmap()->getPixel32(9, 9), 0xFFFF0000u);
    EXPECT_EQ(overlay->bitmap()->getPixel32(5, 5), 0xFF0000FFu);
    EXPECT_EQ(overlay->bitmap()->getPixel32(6, 5), 0xFFFF0000u);

    overlay->add(red);  // adding again moves it to the top
    overlay->update();
    EXPECT_EQ(overlay->bitmap()->getPixel32(5, 5), 0xFFFF0000u);

    Ref<Overlay> other = New<Overlay>(10, 10);
    other->add(blue);  // moves: one item is on one overlay
    // The first overlay is left with red alone, and losing blue is enough to make it redraw, even
    // though red had covered blue completely.
    EXPECT_EQ(overlay->items().size(), 1u);
    EXPECT_EQ(other->items().size(), 1u);
    EXPECT_TRUE(overlay->update());

    overlay->setSize(20, 12);
    EXPECT_TRUE(overlay->update());
    EXPECT_EQ(overlay->bitmap()->width(), 20);
    // Column 15 exists only since the resize and lies right of red's ten columns, so it must be
    // transparent.
    EXPECT_EQ(overlay->bitmap()->getPixel32(15, 5), 0u);
}

TEST(OverlayGroup, ChildrenDrawMovedAndScaledAndAChangeDeepDownRedraws) {
    Ref<Overlay> overlay = New<Overlay>(20, 20);
    Ref<OverlayPicture> dot = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFF00FF00u));
    dot->setPosition(1, 1);
    Ref<OverlayGroup> inner = New<OverlayGroup>();
    inner->addChild(dot);
    inner->setScale(2);
    inner->setPosition(2, 0);
    Ref<OverlayGroup> outer = New<OverlayGroup>();
    outer->addChild(inner);
    outer->setPosition(10, 10);
    overlay->add(outer);
    overlay->update();
    // The one-pixel picture covers 2 x 2 pixels from (10 + 2 + 1 * 2, 10 + 0 + 1 * 2).
    const Bitmap& drawn = *overlay->bitmap();
    // The picture fills columns 14 and 15 and rows 12 and 13. Columns 13 and 16 are its direct
    // neighbours, so an error of one pixel in position or scale shows up on one side or the other.
    EXPECT_EQ(drawn.getPixel32(14, 12), 0xFF00FF00u);
    EXPECT_EQ(drawn.getPixel32(15, 13), 0xFF00FF00u);
    EXPECT_EQ(drawn.getPixel32(13, 12), 0u);
    EXPECT_EQ(drawn.getPixel32(16, 12), 0u);

    EXPECT_FALSE(overlay->update());
    dot->setVisible(false);  // two groups down
    EXPECT_TRUE(overlay->update());
    EXPECT_EQ(overlay->bitmap()->getPixel32(14, 12), 0u);

    // Taking a child into another group takes it out of the first.
    Ref<OverlayGroup> other = New<OverlayGroup>();
    other->addChild(dot);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(dot->parent(), other);
    // This update uses up the redraw that taking the dot away may have caused. Without it the last
    // check could not tell that redraw from one wrongly set off by showing the dot in its new
    // group.
    overlay->update();
    dot->setVisible(true);  // no longer on this overlay
    EXPECT_FALSE(overlay->update());
}

TEST(OverlayAnimation, PlaysOneFrameAnUpdateAndWraps) {
    Ref<Overlay> overlay = New<Overlay>(40, 10);
    Ref<OverlayProgressBar> bar = New<OverlayProgressBar>();
    bar->setSize(40, 10);
    Ref<OverlayGroup> group = New<OverlayGroup>();
    group->addChild(bar);
    overlay->add(group);
    // Frames run from 0 to 100, one for each percent, so the last frame stands for a progress of
    // 1.
    EXPECT_EQ(bar->totalFrames(), 101);
    // Going to a frame and stopping there is one change: the next update draws it and the one
    // after finds nothing to do. Once playing, each update steps a frame, from 99 to 100 and then
    // round to 0.
    bar->gotoAndStop(99);
    overlay->update();
    EXPECT_FALSE(overlay->update());
    bar->play();
    EXPECT_TRUE(overlay->update());
    EXPECT_EQ(bar->currentFrame(), 100);
    overlay->update();
    EXPECT_EQ(bar->currentFrame(), 0);
    bar->stop();
    EXPECT_FALSE(overlay->update());
    // A frame past the end is held at the last one, 100, instead of wrapping as playing does.
    bar->gotoAndStop(500);
    EXPECT_EQ(bar->currentFrame(), 100);
    EXPECT_EQ(bar->progress(), 1);
}

TEST(OverlayProgressBar, FillsFromTheLeftByTheProgress) {
    struct Case {
        double progress;
        double filledUpTo;  // fraction of the width
    };
    // Progress outside 0 to 1 is held at the nearer end, so -3 draws like 0 and 7 like 1.
    // Not-a-number draws as an empty bar.
    const Case cases[] = {{0.5, 0.5}, {0, 0}, {1, 1}, {-3, 0}, {7, 1}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        Ref<Overlay> overlay = New<Overlay>(200, 24);
        Ref<OverlayProgressBar> bar = New<OverlayProgressBar>();
        bar->setSize(200, 24);
        bar->setProgress(c.progress);
        overlay->add(bar);
        overlay->update();
        const Bitmap& drawn = *overlay->bitmap();
        // The samples are columns 20, 60, 140 and 180 in the middle row, clear of the bar's border
        // and of the edge of the fill at column 100. For a progress of 0.5 the first two must be
        // filled and the last two not.
        for (double at : {0.1, 0.3, 0.7, 0.9}) {
            const Argb pixel = drawn.getPixel32(static_cast<int32_t>(200 * at), 12);
            const bool filled = Green(pixel) > 150;
            EXPECT_EQ(filled, at < c.filledUpTo) << c.progress << " at " << at;
        }
        if (c.progress == 0.5) {
            test::SaveScreen("platform_overlay_progress_half", drawn);
        }
    }
}

TEST(OverlayText, DrawsMarkedUpTextAndOnlyRastersAgainWhenChanged) {
    Ref<Overlay> overlay = New<Overlay>(240, 40);
    Ref<OverlayText> text = New<OverlayText>();
    TextFormat format;
    format.size = 24;
    format.color = 0xFFFFFF;
    text->setFormat(format);
    // The format's colour is white, so red pixels can only come from the colour given in the
    // markup.
    text->setHtmlText("<font color=\"#ff0000\">Hello</font>");
    text->setSize(240, 40);
    overlay->add(text);
    overlay->update();
    int32_t reds = 0;
    for (uint32_t word : overlay->bitmap()->words()) {
        // The bitmap's words hold colours multiplied by their alpha. Undoing that first lets the
        // thresholds judge the colour itself, so nearly opaque edge pixels of a letter are not
        // taken for darker ones.
        const Argb pixel = UnpremultiplyArgb(word);
        reds += (pixel >> 24) > 200 && ((pixel >> 16) & 0xFF) > 200 && Green(pixel) < 50 ? 1 : 0;
    }
    EXPECT_GT(reds, 40);
    EXPECT_GT(text->textWidth(), 40);
    // The width is that of the letters, well below the 240 pixels given to the item.
    EXPECT_LT(text->textWidth(), 120);

    // Empty text must also wipe the earlier letters, so every word of the bitmap goes back to 0.
    text->setText("");
    overlay->update();
    EXPECT_TRUE(std::all_of(overlay->bitmap()->words().begin(), overlay->bitmap()->words().end(),
                            [](uint32_t word) { return word == 0; }));
}

// Each drawing gets its own overlay and field, so nothing carries over from one state to the next
// and any difference between two bitmaps comes from the state or the width. Bitmaps that are
// compared must be drawn at the same width, since the comparison reads as many words from the
// second as the first holds.
class OverlayEntryFieldTest : public ::testing::Test {
protected:
    Ref<Bitmap> drawField(const EntryFieldState& state, double width = 220) {
        Ref<Overlay> overlay = New<Overlay>(static_cast<int32_t>(width), 40);
        Ref<OverlayEntryField> field = New<OverlayEntryField>();
        TextFormat format;
        format.size = 18;
        format.color = 0x202020;
        field->setFormat(format);
        field->setSize(width, 40);
        field->setState(state);
        overlay->add(field);
        overlay->update();
        return overlay->bitmap();
    }
};

TEST_F(OverlayEntryFieldTest, ShowsTheCaretOnlyWhenFocusedAndInItsPhase) {
    EntryFieldState state;
    state.text = "robot";
    state.caret = 0;
    state.focused = true;
    // With the caret at the start, its column (the text area's left edge) is dark from top to bottom.
    const Ref<Bitmap> shown = drawField(state);
    EXPECT_TRUE(AnyDark(*shown, 8, 9, 12, 12));
    state.caretVisible = false;
    // Both negative checks look at the same two pixels as the positive one. They turn off one
    // condition at a time, which shows that neither focus nor the blink phase is enough alone, and
    // that the dark pixels were the caret and not a letter.
    EXPECT_FALSE(AnyDark(*drawField(state), 8, 9, 12, 12));
    state.caretVisible = true;
    state.focused = false;
    EXPECT_FALSE(AnyDark(*drawField(state), 8, 9, 12, 12));
}

TEST_F(OverlayEntryFieldTest, HighlightsTheSelectionEitherWayRound) {
    EntryFieldState state;
    state.text = "select me";
    state.selectionStart = 0;
    state.selectionEnd = 6;
    const Ref<Bitmap> forward = drawField(state);
    // The ends become 6 and 0, which must select the same six letters as 0 and 6.
    std::swap(state.selectionStart, state.selectionEnd);
    const Ref<Bitmap> backward = drawField(state);
    EXPECT_TRUE(std::equal(forward->words().begin(), forward->words().end(), backward->words().begin()));
    // The highlight's colour shows between the letters of the selected word, and not after it.
    const auto isHighlight = [](Argb pixel) {
        return pixel == OverlayEntryField::SELECTION_COLOR;
    };
    int32_t highlighted = 0;
    int32_t highlightedAfter = 0;
    for (int32_t x = 0; x < forward->width(); ++x) {
        // Only an exact match counts, so pixels where a letter's edge blends with the highlight
        // are left out. The word "select" must end before column 100, and anything lit beyond that
        // would be highlight behind the unselected rest.
        const bool lit = isHighlight(forward->getPixel32(x, 29));
        highlighted += lit ? 1 : 0;
        highlightedAfter += lit && x > 100 ? 1 : 0;
    }
    EXPECT_GT(highlighted, 10);
    EXPECT_EQ(highlightedAfter, 0);
}

TEST_F(OverlayEntryFieldTest, PasswordsShowOnlyTheirLength) {
    EntryFieldState first;
    first.text = "abc";
    first.password = true;
    EntryFieldState second = first;
    second.text = "xyz";
    EntryFieldState longer = first;
    longer.text = "abcd";
    const Ref<Bitmap> a = drawField(first);
    const Ref<Bitmap> b = drawField(second);
    const Ref<Bitmap> c = drawField(longer);
    EXPECT_TRUE(std::equal(a->words().begin(), a->words().end(), b->words().begin()));
    // A fourth character must change the picture, or the equality above would also hold for a
    // field that draws nothing.
    EXPECT_FALSE(std::equal(a->words().begin(), a->words().end(), c->words().begin()));

    EntryFieldState plain = first;
    plain.password = false;
    const Ref<Bitmap> shown = drawField(plain);
    EXPECT_FALSE(std::equal(a->words().begin(), a->words().end(), shown->words().begin()));

    // One star a character, however many bytes it takes: the mask that the game's text fields show too.
    EntryFieldState accented = first;
    // Each of these letters takes two bytes in UTF-8, so the text is six bytes long but must be
    // masked with three stars, exactly as a plain field draws "***".
    accented.text = "\u00e4\u00f6\u00fc";
    EntryFieldState stars = plain;
    stars.text = "***";
    const Ref<Bitmap> masked = drawField(accented);
    const Ref<Bitmap> typed = drawField(stars);
    EXPECT_TRUE(std::equal(masked->words().begin(), masked->words().end(), typed->words().begin()));
    EXPECT_TRUE(std::equal(a->words().begin(), a->words().end(), typed->words().begin()));
}

TEST_F(OverlayEntryFieldTest, LongTextScrollsToKeepTheCaretInTheBox) {
    EntryFieldState state;
    state.text = "a very long name that never fits into this little box";
    // The caret goes after the last character. Unscrolled, the text would run far past the 120
    // pixel box and take the caret with it.
    state.caret = state.text.size();
    state.focused = true;
    const Ref<Bitmap> drawn = drawField(state, 120);
    // The caret stands at the right end of the text area, inside the border.
    EXPECT_TRUE(AnyDark(*drawn, 100, 111, 12, 12));
    test::SaveScreen("platform_overlay_entry_scrolled", *drawn);
}

TEST_F(OverlayEntryFieldTest, EmptyFieldsShowTheirPlaceholder) {
    EntryFieldState empty;
    empty.placeholder = "Your name";
    EntryFieldState none;
    const Ref<Bitmap> withPlaceholder = drawField(empty);
    const Ref<Bitmap> without = drawField(none);
    // The two states differ only in the placeholder, so any difference between the bitmaps is the
    // placeholder being drawn.
    EXPECT_FALSE(
        std::equal(withPlaceholder->words().begin(), withPlaceholder->words().end(), without->words().begin()));
}

TEST(Overlay, LoadingScreenBeforeAnyAsset) {
    // What start-up shows with nothing loaded: a sky, a title, a bar and a field, all drawn here.
    Ref<Overlay> overlay = New<Overlay>(480, 270);
    Ref<Bitmap> sky = New<Bitmap>(480, 270, false);
    {
        BitmapCanvas canvas(*sky);
        canvas.fillVerticalGradient(0, 0, 480, 270, {{0, 0xFF3C8DE0u}, {1, 0xFFA8DBFFu}});
        canvas.fillCircle(380, 60, 28, 0xFFFFFFFFu);
        canvas.fillCircle(410, 66, 22, 0xFFFFFFFFu);
    }
    Ref<OverlayPicture> background = New<OverlayPicture>(sky);
    Ref<OverlayText> title = New<OverlayText>();
    TextFormat titleFormat;
    titleFormat.font = "Titan";
    titleFormat.size = 40;
    titleFormat.color = 0xFFFFFF;
    titleFormat.align = TextAlign::Center;
    title->setFormat(titleFormat);
    BitmapGlow outline;
    outline.color = 0x1B3A5C;
    outline.blurX = 3;
    outline.blurY = 3;
    outline.strength = 6;
    title->setFilters({outline});
    title->setHtmlText("Tess<font color=\"#FFD23F\">a</font>loom");
    title->setPosition(0, 50);
    title->setSize(480, 60);
    Ref<OverlayProgressBar> bar = New<OverlayProgressBar>();
    bar->setPosition(90, 150);
    bar->setSize(300, 22);
    bar->setProgress(0.4);
    Ref<OverlayEntryField> field = New<OverlayEntryField>();
    TextFormat fieldFormat;
    fieldFormat.size = 16;
    fieldFormat.color = 0x243447;
    field->setFormat(fieldFormat);
    field->setPosition(140, 200);
    field->setSize(200, 34);
    EntryFieldState fieldState;
    fieldState.text = "RobotFan";
    fieldState.caret = 8;
    fieldState.selectionEnd = 5;
    fieldState.focused = true;
    field->setState(fieldState);
    // Items draw in the order they are added, so the background has to come first or it would
    // cover the rest. The list's type is spelled out because the four references have different
    // types and must all convert to the item type.
    for (const Ref<OverlayItem>& item : std::initializer_list<Ref<OverlayItem>>{background, title, bar, field}) {
        overlay->add(item);
    }
    overlay->update();
    test::SaveScreen("platform_overlay_loading", *overlay->bitmap());
    // This pixel lies near the bottom left corner, where only the sky is. Full alpha there shows
    // that the picture, given no size, covers the layer at its own 480 x 270.
    EXPECT_EQ(overlay->bitmap()->getPixel32(2, 268) >> 24, 0xFFu);
}

TEST(OverlayPagesTest, ALayerOfTheStagesSizeHoldsThePagesOfWhatItPaintsAlone) {
    // As the game allocates: a block this large has pages of its own, given by the system as they are written.
    MemoryAllocator::KeepLargeBlocksApart();
    Ref<Overlay> overlay = New<Overlay>(1024, 768);
    Ref<OverlayPicture> field = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    // Measured after the layer and the picture exist, so the difference covers what adding and
    // drawing write. The large block setting comes before both, because it has to be in force when
    // the layer's memory is allocated.
    const size_t before = WrittenResidentBytes();
    field->setPosition(0, 700);
    field->setSize(200, 20);
    overlay->add(field);
    overlay->update();
    EXPECT_EQ(overlay->paintedArea().y, 700);
    EXPECT_EQ(overlay->paintedArea().height, 20);
    // The field's 20 rows of 4 KiB, not the layer's 3 MiB.
    EXPECT_LT(WrittenResidentBytes() - before, size_t{512} * 1024);

    // A redraw clears what the last one painted.
    field->setPosition(0, 0);
    overlay->update();
    EXPECT_EQ(overlay->paintedArea().y, 0);
    EXPECT_EQ(overlay->paintedArea().height, 20);
    // Row 710 was inside the old rows 700 to 719. The painted area now starts at 0 with a height
    // of 20, so it describes the latest drawing alone and not both places together.
    EXPECT_EQ(overlay->bitmap()->getPixel32(10, 710), 0u);
}

}  // namespace
}  // namespace tl
