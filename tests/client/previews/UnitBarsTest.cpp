/*
 * Drives the segmented health and shield bars and checks how many units are lit, their colour and
 * which ones animate. The first tests build a displayer directly over ten quads; the last loads
 * the whole component from a JSON layout. A new value goes in through setCurrent, which settles
 * litCount and colour at once, while the quads' visibility is read after Update calls have played
 * the animation out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Json.h"
#include "client/commonui/ui/progressbar/UnitBasedProgressBarDisplayer.h"
#include "client/commonui/ui/progressbar/UnitBasedProgressBarItemDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/layout/LayoutFixture.h"
#include "plovettecustom/display/Quad.h"

namespace tl::test {
namespace {

constexpr uint32_t GREEN = UnitProgressHealthBar::HEALTH_GREEN;
constexpr uint32_t YELLOW = UnitProgressHealthBar::HEALTH_YELLOW;
constexpr uint32_t RED = UnitProgressHealthBar::HEALTH_RED;

class UnitBarsTest : public LayoutFixture {
protected:
    /// Ten quads and the health bar's table over them.
    Ref<UnitBasedProgressBarDisplayer> healthBar(double current, double total) {
        std::vector<Ref<DisplayObject>> units;
        for (int index = 0; index < 10; ++index) {
            auto quad = New<Quad>(20, 10);
            quad->setX(index * 22);
            root->addChild(quad);
            units.push_back(quad);
        }
        // Colours and bounds pair up by index. With this table nine lit units are green, five are
        // yellow, and three or one are red.
        return New<UnitBasedProgressBarDisplayer>(units, current, total, std::vector<uint32_t>{GREEN, YELLOW, RED},
                                                  std::vector<double>{10, 5, 3});
    }
    // Thirty updates of 20 ms give the animations 600 ms to end, so visibility can be compared
    // with the lit count.
    static void settle(const Ref<UnitBasedProgressBarDisplayer>& bar) {
        for (int step = 0; step < 30; ++step) {
            bar->Update(0, 20);
        }
    }
    // Reads the quads themselves rather than litCount, so a unit that counts as out but stays on
    // screen is noticed.
    static int visibleUnits(const Ref<UnitBasedProgressBarDisplayer>& bar) {
        int count = 0;
        for (const auto& unit : bar->units()) {
            count += unit->unit()->visible() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UnitBarsTest, HitsPutUnitsOutFlashTheLastAndRecolourTheBar) {
    Ref<UnitBasedProgressBarDisplayer> bar = healthBar(2000, 2000);
    struct Step {
        double value;
        int lit;
        uint32_t color;
        bool flashes;  // a hit within one unit
    };
    // Ten units over a total of 2000 make 200 a unit: 1900 / 200 = 9.5 lights 9, and 600 / 200
    // lights 3. A value of 1 would round down to none but still lights one.
    const std::vector<Step> steps{
        {1900, 9, GREEN, false},  // a unit goes out as soon as the value drops below its share
        {1850, 9, GREEN, true},   {1000, 5, YELLOW, false},
        {600, 3, RED, false},     {1, 1, RED, false},  // any health left shows one unit
        {5000, 10, GREEN, false},
    };
    // One bar goes through all the steps, so their order matters: 1850 counts as a hit within a
    // unit because 1900 had already left nine lit.
    for (const Step& step : steps) {
        bar->setCurrent(step.value);
        EXPECT_EQ(step.lit, bar->litCount()) << step.value;
        EXPECT_EQ(step.color, bar->units().front()->color()) << step.value;
        if (step.flashes) {
            // Index 8 is the last lit unit. It has to be checked before settle moves the animation
            // on.
            EXPECT_TRUE(bar->units()[8]->isAnimating()) << "the ninth unit flashes";
        }
        settle(bar);
        EXPECT_EQ(step.lit, visibleUnits(bar)) << step.value;
    }
    EXPECT_EQ(2000, bar->current()) << "above the total shows every unit";
}

TEST_F(UnitBarsTest, TheSameValueAnimatesNothingAndARiseWithinAUnitOnlyRecolours) {
    // 1100 / 200 = 5.5, so five units are lit, and 1150 still gives five. Unlike the drop from
    // 1900 to 1850 above, a rise inside a unit flashes nothing.
    Ref<UnitBasedProgressBarDisplayer> bar = healthBar(1100, 2000);
    bar->setCurrent(1100);
    for (const auto& unit : bar->units()) {
        EXPECT_FALSE(unit->isAnimating());
    }
    bar->setCurrent(1150);
    EXPECT_EQ(5, bar->litCount());
    for (const auto& unit : bar->units()) {
        EXPECT_FALSE(unit->isAnimating());
    }
    EXPECT_EQ(YELLOW, bar->units().front()->color());
}

TEST_F(UnitBarsTest, InitialisingShowsWholeUnitsOnlyAndANoughtTotalHidesEverything) {
    // 150 / 200 = 0.75 rounds down to zero units on construction, whereas setCurrent(1) in the
    // first test lights one.
    Ref<UnitBasedProgressBarDisplayer> share = healthBar(150, 2000);
    EXPECT_EQ(0, share->litCount()) << "a share of a unit shows nothing until the next change";
    EXPECT_EQ(0, visibleUnits(share));
    EXPECT_EQ(GREEN, share->units().front()->color());

    Ref<UnitBasedProgressBarDisplayer> empty = healthBar(50, 0);
    EXPECT_EQ(0, visibleUnits(empty));
    empty->setCurrent(30);
    EXPECT_EQ(0, empty->litCount()) << "no total gives no units, never a count made of a division by zero";
    EXPECT_FALSE(std::isnan(empty->current()));
}

TEST_F(UnitBarsTest, TheHudComponentFindsItsUnitsAndKeepsTheShieldBlue) {
    addTexture("unit_bar_segment", 24, 16, 0xFFFFFFFF);
    // The comma goes before every entry but the first, since JSON allows no stray one. The same
    // ten images fill both containers.
    std::string units;
    for (int index = 0; index < 10; ++index) {
        units += std::string(index ? "," : "") + R"({"type": "image", "name": "u)" + std::to_string(index) +
                 R"(", "texture": "unit_bar_segment", "x": )" + std::to_string(index * 27) + "}";
    }
    const std::string json =
        R"({"children": [{"type": "container", "name": "health_bar_content_units", "children": [)" + units +
        R"(]}, {"type": "container", "name": "armor_bar_content_units", "y": 30,
                             "children": [)" +
        units + "]}]}";
    addDocument("unit_progress_health_bar_json_sprite", ParseJson(json).value());
    auto bars = New<UnitProgressHealthBar>();
    root->addChild(bars);
    frames(3);
    ASSERT_TRUE(bars->healthBar() && bars->shieldBar());
    EXPECT_EQ(10u, bars->healthBar()->units().size());
    // The shield has 300 / 10 = 30 a unit, so 60 lights two. Health of 900 / 200 = 4.5 lights
    // four, which is yellow.
    bars->InitWithValues(2000, 2000, 300, 300);
    bars->setShield(60);
    EXPECT_EQ(2, bars->shieldBar()->litCount());
    EXPECT_EQ(UnitProgressHealthBar::SHIELD_BLUE, bars->shieldBar()->units().front()->color());
    bars->setHealth(900);
    EXPECT_EQ(4, bars->healthBar()->litCount());
    EXPECT_EQ(YELLOW, bars->healthBar()->units().front()->color());
    for (int index = 0; index < 20; ++index) {
        bars->Update(0, 20);
        frame();
    }
    save("previews_unit_bars");
    bars->Dispose();
}

}  // namespace
}  // namespace tl::test
