// The virtualised item list: its cell budget, records, visible range, recycling and finger scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LayoutListsFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListDynamicSizeHelper.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "plovettecustom/display/Quad.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

/// A cell of 100 x 40 with a face to touch, counting what the list does to it.
class ListTestCell final : public ItemRenderer {
public:
    // Shared by all cells of all lists, and filling a list raises it too, so a test sets it to
    // zero just before the stretch it measures.
    static inline int32_t sBindings = 0;

    ListTestCell() {
        setForceWidth(CELL_WIDTH);
        setForceHeight(CELL_HEIGHT);
        addChild(New<Quad>(CELL_WIDTH, CELL_HEIGHT, 0x3366CC));
    }
    // The expected positions follow from these sizes: a page of five rows is 5 x 40 = 200 high,
    // and with two columns record 500 sits in row 250, at y 10000.
    static constexpr double CELL_WIDTH = 100;
    static constexpr double CELL_HEIGHT = 40;

    std::vector<std::string> taps;

protected:
    void OnSetData(const Value& /*data*/) override { ++sBindings; }
    void OnInnerTap() override { taps.push_back(pData.asText()); }
};

// Each record's value equals its index, so looking up a cell by data also tells which position it
// shows. A count of zero gives an empty list, not a null value.
Value Numbers(int32_t count) {
    Value list = Value::MakeList();
    for (int32_t index = 0; index < count; ++index) {
        list.push(Value(index));
    }
    return list;
}

std::vector<double> DataOf(const ItemList& list) {
    std::vector<double> values;
    for (const Ref<ItemListItemInfo>& record : list.data()) {
        // Padding records carry null data and are reported as -1, a value that Numbers never
        // produces.
        values.push_back(record->pData.isNull() ? -1 : record->pData.asNumber());
    }
    return values;
}

class ItemListTest : public LayoutListsFixture {
protected:
    // The slot for the list that follows a finger is static and outlives a test. Were it left
    // filled, the lists of the next test would wait for a list that is gone.
    void TearDown() override {
        for (const Ref<ItemList>& list : mLists) {
            list->Dispose();
        }
        ItemListScrollProvider::pScrollingInstance.reset();
        LayoutListsFixture::TearDown();
    }
    /// A list at (x, y) of `columns` x `rows` cells of 100 x 40 (gap 0), on the stage.
    Ref<ItemList> makeList(double x, double y, int32_t columns, int32_t rows, bool horizontal = false,
                           bool fillPage = false, bool snapToPage = false) {
        // The list is placed through its container, and scrolling later moves that same container,
        // so expected positions start from x and y.
        Ref<Sprite> container = New<Sprite>();
        container->setX(x);
        container->setY(y);
        top->addChild(container);
        Ref<ItemList> list =
            New<ItemList>(container, ClassOf<Object>::Of<ListTestCell>(), 0, 0, 0, columns * ListTestCell::CELL_WIDTH,
                          rows * ListTestCell::CELL_HEIGHT, horizontal, fillPage, snapToPage);
        mLists.push_back(list);
        return list;
    }
    void updateEveryFrame(std::vector<Ref<ItemList>> lists) {
        // The callback holds its own references to the lists. Calling this again replaces the
        // callback, so lists left out of the new call are no longer updated.
        onFrame = [lists](double time, double delta) {
            for (const Ref<ItemList>& list : lists) {
                list->Update(time, delta);
            }
        };
    }
    std::vector<Ref<ItemList>> mLists;
};

TEST_F(ItemListTest, ItBuildsAPageAndFourLinesOfCellsOnceAndLaysOnlyTheFirstOut) {
    struct Case {
        int32_t columns;
        int32_t rows;
        bool horizontal;
        size_t cells;
    };
    // The budget is the lines of one page plus four, times the cells in a line. A vertical list
    // counts rows, (4 + 4) x 3 = 24; a horizontal one counts columns, (5 + 4) x 2 = 18.
    for (const Case& c : {Case{3, 4, false, 24}, Case{5, 2, true, 18}}) {
        Ref<ItemList> list = makeList(0, 0, c.columns, c.rows, c.horizontal);
        EXPECT_EQ(list->availableItems().size() + list->visibleItems().size(), c.cells);
        size_t started = 0;
        for (const Ref<ItemRenderer>& cell : list->availableItems()) {
            started += cell->pWasInitialized ? 1 : 0;
        }
        EXPECT_EQ(started, 1u);
    }
}

TEST_F(ItemListTest, FillingPadsTheLastPageOnlyWhenAskedAndAnEmptyListStaysEmpty) {
    Ref<ItemList> padded = makeList(0, 0, 3, 2, false, true);
    padded->FillWithData(Numbers(10));
    // A page holds 3 x 2 = 6 cells, so ten records are padded with two empty ones to reach twelve.
    EXPECT_EQ(DataOf(*padded), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1}));
    padded->FillWithData(Numbers(0));
    EXPECT_TRUE(padded->data().empty());

    Ref<ItemList> plain = makeList(0, 300, 3, 2);
    plain->FillWithData(Numbers(10));
    EXPECT_EQ(plain->data().size(), 10u);
    // This is the index of the last page, not their number: ten records at six a page fill pages 0
    // and 1.
    EXPECT_EQ(plain->pages(), 1);
}

TEST_F(ItemListTest, DataOperationsKeepIndicesInOrderAndUnshiftingReversesItsElements) {
    Ref<ItemList> list = makeList(0, 0, 1, 5);
    list->FillWithData(Value::MakeList({"x", "y", "x"}));
    // The elements go in front one at a time, so a, b, c end up as c, b, a, followed by x, y, x.
    list->UnshiftItems(Value::MakeList({"a", "b", "c"}));
    // Index 6 equals the current length and therefore appends. The -1 in the next call counts from
    // the end and inserts before the last record, not after it.
    list->InsertItemAt(Value("end"), 6);
    list->InsertItemAt(Value("second to last"), -1);
    // Removes only the first match: the "x" in front of "y" goes and the one behind it stays.
    list->RemoveItem(Value("x"));
    std::vector<std::string> texts;
    for (const Ref<ItemListItemInfo>& record : list->data()) {
        texts.push_back(record->pData.asText());
        EXPECT_EQ(record->pIndex, static_cast<int32_t>(texts.size()) - 1);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "b", "a", "y", "x", "second to last", "end"}));
    // An index past the end and a value that is not in the list must leave all seven records
    // alone.
    list->RemoveByIndex(99);
    list->RemoveItem(Value("missing"));
    EXPECT_EQ(list->data().size(), 7u);
    EXPECT_EQ(list->GetItemInfoByIndex(7), nullptr);
    EXPECT_EQ(list->GetLatestItemInfo()->pData.asText(), "end");
}

TEST_F(ItemListTest, AThousandRecordsHoldOnlyTheCellsInViewAndPagesRebindRecycledCells) {
    Ref<ItemList> list = makeList(100, 100, 2, 5);
    list->FillWithData(Numbers(1000));
    // Five rows of two show, and one row below the window is bound ahead.
    EXPECT_EQ(list->visibleItems().size(), 12u);
    EXPECT_EQ(list->availableItems().size(), 6u);
    // The container holds one more child than the twelve bound cells; the six free cells are not
    // among its children.
    EXPECT_EQ(list->container()->pNumChildren, 13);
    EXPECT_NE(list->GetItemRendererByData(Value(3)), nullptr);
    // Record 500 exists but has no cell while it is out of view, so the lookup has to allow for
    // null.
    EXPECT_EQ(list->GetItemRendererByData(Value(500)), nullptr);
    EXPECT_FALSE(list->IsItemVisible(list->GetItemInfoByIndex(500)));
    EXPECT_TRUE(list->IsItemVisible(list->GetItemInfoByIndex(0)));

    // Remembered before the jump, because the free cells are taken from the back of this list and
    // the jump changes it.
    const Ref<ItemRenderer> lastFree = list->availableItems().back();
    list->GoToPage(50, true);
    // Page 50 starts at record 50 x 10 = 500, which is row 250, at y 250 x 40 = 10000. The second
    // argument makes the move immediate, so no frames have to run first.
    EXPECT_EQ(list->GetItemRendererByData(Value(500))->y(), 500 / 2 * ListTestCell::CELL_HEIGHT);
    EXPECT_TRUE(list->IsItemVisible(list->GetItemInfoByIndex(500)));
    EXPECT_LE(list->visibleItems().size(), 16u);
    // The cell freed last is the first one bound again.
    EXPECT_EQ(list->visibleItems().front()->pData.asNumber() >= 0, true);
    bool reused = false;
    for (const Ref<ItemRenderer>& cell : list->visibleItems()) {
        reused = reused || cell == lastFree;
    }
    EXPECT_TRUE(reused);
    // The content moves under a window that stays in place on the screen.
    EXPECT_EQ(list->container()->y(), 100 - 50 * 5 * ListTestCell::CELL_HEIGHT);
    // The clip moves opposite to the container: -9900 + 10000 = 100, the place on the screen where
    // the window began.
    EXPECT_EQ(list->container()->clipRect()->y, 50 * 5 * ListTestCell::CELL_HEIGHT);

    list->Clean();
    EXPECT_TRUE(list->visibleItems().empty());
    // All 2 x (5 + 4) = 18 cells are free again; cleaning returns them and loses none.
    EXPECT_EQ(list->availableItems().size(), 18u);
}

TEST_F(ItemListTest, ScrollingWithinOneRangeRebindsNothing) {
    Ref<ItemList> list = makeList(0, 0, 2, 5);
    list->FillWithData(Numbers(1000));
    // Both positions lie within the first row, which is 40 high, so the same range of records
    // stays bound. The counter is reset only after the first move, to leave out the bindings made
    // by filling.
    list->scrollProvider()->setScroll(10);
    ListTestCell::sBindings = 0;
    list->scrollProvider()->setScroll(15);
    EXPECT_EQ(ListTestCell::sBindings, 0);
    EXPECT_EQ(list->container()->y(), -15);
}

TEST_F(ItemListTest, ADragMovesTheContentWithTheFingerAndItCoastsAfterTheFingerLifts) {
    Ref<ItemList> list = makeList(100, 100, 2, 5);
    updateEveryFrame({list});
    list->FillWithData(Numbers(1000));
    const Ref<ItemListScrollProvider>& provider = list->scrollProvider();
    down(1, 150, 250);
    step();
    move(1, 150, 240);  // past the slop: the pan begins here
    step();
    // Read after the pan has begun, so that the distance spent on passing the slop does not enter
    // the comparison: the next 20 of the finger must give exactly 20 of scroll.
    const double began = provider->pScroll;
    move(1, 150, 220);
    step();
    EXPECT_DOUBLE_EQ(provider->pScroll - began, 20);
    up(1, 150, 220);
    std::vector<double> positions;
    for (int index = 0; index < 3; ++index) {
        const double before = provider->pScroll;
        step();
        positions.push_back(provider->pScroll - before);
    }
    // The coast starts from the last movement of 20 and keeps 95 % of it each frame: 19, 18.05,
    // 17.1475.
    EXPECT_NEAR(positions[0], 19, 1e-9);
    EXPECT_NEAR(positions[1], 18.05, 1e-9);
    EXPECT_NEAR(positions[2], 17.1475, 1e-9);
    // Coasting does not hold the finger slot; it is free while the content is still moving.
    EXPECT_EQ(ItemListScrollProvider::pScrollingInstance.get(), nullptr);
}

TEST_F(ItemListTest, ScrollingAThousandRecordsAllocatesNothing) {
    Ref<ItemList> list = makeList(100, 100, 2, 5);
    list->FillWithData(Numbers(1000));
    const Ref<ItemListScrollProvider>& provider = list->scrollProvider();
    double time = sClock;
    // A first pass down and back lets the working lists and the container reach their size.
    for (int32_t position = 0; position <= 2000; position += 37) {
        provider->setScroll(position);
    }
    provider->setScroll(0);
    // Only calls to the list and its provider stand between the two readings, since any other
    // allocation would be counted as well.
    const int64_t before = CountedAllocations();
    for (int32_t position = 0; position <= 2000; position += 37) {
        provider->setScroll(position);
        list->Update(time += FRAME_MS, FRAME_MS);
    }
    // The end of a pan is called directly, without a gesture, so that its cost is counted too.
    provider->OnPanEnd(nullptr, GestureState::ENDED, GestureState::CHANGED);
    provider->AddScroll(0);
    EXPECT_EQ(CountedAllocations() - before, 0);
}

TEST_F(ItemListTest, AnUnsnappedPageMoveToTheCurrentPlaceStaysAndLeavesOtherListsFree) {
    Ref<ItemList> first = makeList(0, 0, 2, 5);
    Ref<ItemList> second = makeList(400, 0, 2, 5);
    updateEveryFrame({first, second});
    first->FillWithData(Numbers(100));
    second->FillWithData(Numbers(100));
    first->GoToPage(2, true);
    const double place = first->scrollProvider()->pScroll;
    ASSERT_GT(place, 0);
    // This asks for an animated move to the place already reached. It must neither shift the
    // content nor keep the finger slot, or the drag on the second list below would have no effect.
    first->GoToPage(2);
    steps(3);
    EXPECT_EQ(first->scrollProvider()->pScroll, place);
    EXPECT_EQ(ItemListScrollProvider::pScrollingInstance.get(), nullptr);

    drag(2, 450, 150, 450, 100, 4);
    EXPECT_GT(second->scrollProvider()->pScroll, 0);
    up(2, 450, 100);
    step();
}

// Beyond an end the content follows the finger less and less, and once let go it springs back by 30 % a frame and
// settles exactly on the end; a list kept within its ends never leaves them.
TEST_F(ItemListTest, BeyondAnEndTheContentResistsTheFingerAndSpringsBackExactlyToTheEnd) {
    Ref<ItemList> list = makeList(100, 100, 2, 5);
    updateEveryFrame({list});
    list->FillWithData(Numbers(100));
    const Ref<ItemListScrollProvider>& provider = list->scrollProvider();
    down(1, 150, 150);
    step();
    // The ten pixels start the pan, so the moves in the loop are followed by the content from
    // their first pixel.
    move(1, 150, 160);
    step();
    struct Case {
        double beyond;
        double ratio;
    };
    // The ratios fit 1 - 0.65 x beyond / 80, held at 0.35 from 80 on: 40 beyond gives 0.675, so 10
    // of the finger move the content by 6.75.
    for (const Case& c : {Case{40, 0.675}, Case{80, 0.35}, Case{200, 0.35}}) {
        provider->setScroll(-c.beyond);
        step();
        const double before = provider->pScroll;
        move(1, 150, 170);
        step();
        EXPECT_NEAR(provider->pScroll - before, -10 * c.ratio, 1e-9) << c.beyond;
        // Takes the finger back to 160 so that the next case again measures a move of exactly 10.
        move(1, 150, 160);
        step();
    }
    step();  // the finger rests, so nothing is left to coast
    up(1, 150, 160);
    provider->setScroll(-100);
    std::vector<double> positions;
    for (int32_t index = 0; index < 3; ++index) {
        step();
        positions.push_back(provider->pScroll);
    }
    // Each frame keeps 70 % of the distance: -100, -70, -49, -34.3.
    EXPECT_NEAR(positions[0], -70, 1e-9);
    EXPECT_NEAR(positions[1], -49, 1e-9);
    EXPECT_NEAR(positions[2], -34.3, 1e-9);
    // Shrinking by 30 % alone would leave a tiny remainder after sixty frames, so the exact zero
    // below requires a final snap onto the end.
    steps(60);
    EXPECT_EQ(provider->pScroll, 0) << "the spring-back ends exactly on the end";

    list->setAllowOverFlow(false);
    double lowest = 0;
    // The lowest position is sampled after every update, because a short trip past the end would
    // no longer show in the final position.
    onFrame = [&](double time, double delta) {
        list->Update(time, delta);
        lowest = std::min(lowest, provider->pScroll);
    };
    drag(2, 150, 150, 150, 300, 6);
    up(2, 150, 300);
    steps(20);
    EXPECT_EQ(lowest, 0) << "a list kept within its ends never left them";
}

// A list that another finger holds still waits; once that finger lets go it catches up with its own finger's whole
// movement.
TEST_F(ItemListTest, AListWaitsWhileAnotherFollowsAFingerAndThenCatchesUpWithItsOwn) {
    Ref<ItemList> first = makeList(0, 0, 2, 5);
    Ref<ItemList> second = makeList(400, 0, 2, 5);
    updateEveryFrame({first, second});
    first->FillWithData(Numbers(100));
    second->FillWithData(Numbers(100));
    const Ref<ItemListScrollProvider>& waiting = second->scrollProvider();
    drag(2, 450, 150, 450, 100, 4);
    // The same drag is measured alone first, so the later comparison needs no assumption about how
    // much of it the slop takes.
    const double alone = waiting->pScroll;
    ASSERT_GT(alone, 0);
    up(2, 450, 100);
    step();
    // Back to the start, so that the second run covers the same way as the first.
    waiting->SetScrollPercent(0);

    drag(1, 50, 150, 50, 100, 4);
    drag(2, 450, 150, 450, 100, 4);
    EXPECT_EQ(waiting->pScroll, 0) << "the first list holds the finger slot";
    step();
    up(1, 50, 100);
    // The second finger has not moved since its drag; the first finger's release alone lets the
    // waiting list cover the whole distance.
    step();
    EXPECT_NEAR(waiting->pScroll, alone, 1e-9);
    up(2, 450, 100);
    step();
}

TEST_F(ItemListTest, PagesRowsAndPositionsStayInRangeAndAPagedListCannotBeDragged) {
    Ref<ItemList> list = makeList(0, 0, 2, 5);
    list->FillWithData(Numbers(30));
    const Ref<ItemListScrollProvider>& provider = list->scrollProvider();
    ASSERT_EQ(list->pages(), 2);
    struct PageCase {
        int32_t asked;
        bool circular;
        int32_t reached;
    };
    // With pages 0 to 2, a request outside the range stops at the nearer end, while a circular one
    // goes round: 3 leads to 0 and -1 to 2.
    for (const PageCase& c :
         {PageCase{3, false, 2}, PageCase{3, true, 0}, PageCase{-1, true, 2}, PageCase{-5, false, 0}}) {
        provider->GoToPage(c.asked, true, c.circular);
        EXPECT_EQ(provider->currentPage(), c.reached) << c.asked << " " << c.circular;
    }
    // Aimed at, not reached: the page is the new one from the tween's first frame.
    provider->GoToPage(0, true);
    provider->GoToPage(1);
    EXPECT_EQ(provider->currentPage(), 1);

    struct ExtentCase {
        int32_t columns;
        int32_t rows;
        int32_t records;
        int32_t lastPage;
        int32_t rowCount;
        int32_t columnCount;
    };
    // Ten records in three columns take four rows, the last one partly filled. An empty list has
    // no rows or columns, and its last page is 0 in general but -1 when a page holds a single
    // cell.
    for (const ExtentCase& c : {ExtentCase{3, 2, 10, 1, 4, 3}, ExtentCase{2, 5, 10, 0, 5, 2},
                                ExtentCase{2, 5, 0, 0, 0, 0}, ExtentCase{1, 1, 0, -1, 0, 0}}) {
        Ref<ItemList> sized = makeList(0, 0, c.columns, c.rows);
        sized->FillWithData(Numbers(c.records));
        EXPECT_EQ(sized->pages(), c.lastPage) << c.columns << "x" << c.rows << " of " << c.records;
        EXPECT_EQ(sized->scrollProvider()->rows(), c.rowCount);
        EXPECT_EQ(sized->scrollProvider()->columns(), c.columnCount);
    }

    Ref<ItemList> fitting = makeList(0, 0, 2, 5);
    fitting->FillWithData(Numbers(4));
    // Four records fill two of five rows, so there is no distance to scroll and the percentage is
    // not finite. Handing that value back must leave the list at the start.
    EXPECT_FALSE(std::isfinite(fitting->scrollProvider()->GetScrollPercent()));
    fitting->SetScrollPercent(fitting->scrollProvider()->GetScrollPercent());
    EXPECT_EQ(fitting->scrollProvider()->pScroll, 0);

    updateEveryFrame({list});
    // The move to page 1 above was animated and frames run from here on, so the immediate move
    // comes first to settle the list on a known place.
    provider->GoToPage(0, true);
    provider->setScroll(100);
    provider->AddScroll(30);
    steps(5);
    EXPECT_EQ(provider->pScroll, 130);

    Ref<ItemList> paged = makeList(400, 0, 2, 5, false, false, true);
    paged->FillWithData(Numbers(100));
    updateEveryFrame({paged});
    drag(3, 450, 150, 450, 50, 5);
    up(3, 450, 50);
    steps(3);
    EXPECT_EQ(paged->scrollProvider()->pScroll, 0) << "a list that snaps to pages moves only by page";
}

TEST_F(ItemListTest, ACancelledPanGivesTheFingerSlotBack) {
    Ref<ItemList> first = makeList(0, 0, 2, 5);
    Ref<ItemList> second = makeList(400, 0, 2, 5);
    updateEveryFrame({first, second});
    first->FillWithData(Numbers(100));
    second->FillWithData(Numbers(100));
    drag(1, 50, 150, 50, 100, 4);
    EXPECT_NE(ItemListScrollProvider::pScrollingInstance.get(), nullptr);
    // A popup request resets every gesture in progress.
    Fingrel::cleanActiveGestures();
    steps(2);
    EXPECT_EQ(ItemListScrollProvider::pScrollingInstance.get(), nullptr);
    up(1, 50, 100);
    step();

    drag(2, 450, 150, 450, 100, 4);
    EXPECT_GT(second->scrollProvider()->pScroll, 0);
    up(2, 450, 100);
    step();
}

TEST_F(ItemListTest, ATapOnACellReachesItsCallbackButADragDoesNot) {
    Ref<ItemList> list = makeList(100, 100, 2, 5);
    updateEveryFrame({list});
    list->FillWithData(Value::MakeList({"a", "b", "c", "d"}));
    std::vector<std::string> clicked;
    list->setOnItemClick([&clicked](const Ref<ItemRenderer>& cell) { clicked.push_back(cell->pData.asText()); });
    // The point lies 150 to the right of the list's corner and 10 below it: second column, first
    // row, which is "b".
    down(1, 250, 110);
    step();
    up(1, 250, 110);
    steps(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"b"}));
    // The finger lifts over the cell of "a", yet the distance it travelled makes this a drag and
    // not a tap.
    drag(1, 150, 200, 150, 120, 6);
    up(1, 150, 120);
    steps(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"b"}));
}

TEST_F(ItemListTest, TheEndOfAListWithALeadingPaddingShowsItsLastLineWhole) {
    constexpr double LEADING_PADDING = 10;
    struct Case {
        bool horizontal;
        double width;
        double height;
        int32_t maxScroll;
    };
    // Five cells of 40 (or 100) in a list two cells long: the last one ends 10 further on than the content's length.
    for (const Case& c : {Case{false, ListTestCell::CELL_WIDTH, 2 * ListTestCell::CELL_HEIGHT, 5 * 40 - 80 + 10},
                          Case{true, 2 * ListTestCell::CELL_WIDTH, ListTestCell::CELL_HEIGHT, 5 * 100 - 200 + 10}}) {
        // Built by hand, since makeList passes no padding. In the vertical case the furthest
        // scroll is 5 x 40 - 80 + 10 = 130, in the horizontal one 5 x 100 - 200 + 10 = 310.
        Ref<Sprite> container = New<Sprite>();
        top->addChild(container);
        Ref<ItemList> list = New<ItemList>(container, ClassOf<Object>::Of<ListTestCell>(), 0, LEADING_PADDING,
                                           LEADING_PADDING, c.width, c.height, c.horizontal);
        mLists.push_back(list);
        list->FillWithData(Numbers(5));
        EXPECT_EQ(list->maxScroll(), c.maxScroll) << c.horizontal;
    }
}

/// A cell whose height is its record's number, for lists that measure each record.
class MeasuredTestCell final : public ItemRenderer {
public:
    // No size is forced here, unlike in ListTestCell, so the cell's height follows from its face
    // and changes with the data.
    MeasuredTestCell() : mFace(New<Quad>(ListTestCell::CELL_WIDTH, 1, 0x3366CC)) { addChild(mFace); }

protected:
    void OnSetData(const Value& data) override { mFace->setHeight(data.isNumber() ? data.asNumber() : 1); }

private:
    Ref<Quad> mFace;
};

TEST_F(ItemListTest, MeasuredRecordsStartAtTheirSizePlusTheGapAndAreFoundByTheirStart) {
    auto sizes = New<ItemListDynamicSizeHelper>(ClassOf<Object>::Of<MeasuredTestCell>(), false, 5);
    ItemListDynamicSizeHelper::Records records;
    for (double height : {40.0, 60.0, 50.0}) {
        Ref<ItemListItemInfo> record = ItemListItemInfo::Pool().instantiate();
        // The index is taken before the record is added, so the records are numbered 0, 1, 2 in
        // order.
        record->pIndex = static_cast<int32_t>(records.size());
        record->pData = Value(height);
        records.push_back(record);
    }
    sizes->CalculateSizes(&records);
    // Each measure adds the gap and half a pixel; the starts are read as whole numbers.
    EXPECT_EQ(sizes->GetTotalOffsetByIndex(0), 5);
    // The gap of 5 comes first, then 5 + 40 + 5.5 = 50.5 is read as 50. The next start is 50.5 +
    // 60 + 5.5 = 116, and the total is 116 + 50 + 5.5 = 171.5, so the halves add up underneath.
    EXPECT_EQ(sizes->GetTotalOffsetByIndex(1), 50);
    EXPECT_EQ(sizes->GetTotalOffsetByIndex(2), 116);
    EXPECT_DOUBLE_EQ(sizes->GetTotalOffset(), 171.5);
    EXPECT_EQ(sizes->GetIndexByOffset(50), 1);
    // The lookup gives the first record that starts at or after the offset: 50 still meets the
    // start of record 1, while 51 already leads to record 2.
    EXPECT_EQ(sizes->GetIndexByOffset(51), 2);
    EXPECT_EQ(sizes->GetIndexByOffset(500), 2) << "past the end: the last record";
    sizes->Clean();
    EXPECT_EQ(sizes->GetTotalOffset(), 0);
    sizes->Dispose();
    for (const Ref<ItemListItemInfo>& record : records) {
        // The records came from the shared pool and go back by hand, after the helper that
        // measured them has been disposed.
        ItemListItemInfo::Pool().release(record);
    }
}

// TearDown adds a third call, as the list stays in mLists. Disposing also empties the records.
TEST_F(ItemListTest, DisposingTwiceIsHarmless) {
    Ref<ItemList> list = makeList(0, 0, 2, 2);
    list->FillWithData(Numbers(10));
    list->Dispose();
    list->Dispose();
    EXPECT_TRUE(list->data().empty());
}

}  // namespace
}  // namespace tl::test
