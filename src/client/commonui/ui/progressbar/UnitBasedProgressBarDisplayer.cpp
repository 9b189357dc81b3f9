/*
 * Turns a value into a count of lit units and tells the unit displayers to appear, disappear,
 * flash or change colour. `InitWithValues` sets the total, the value of one unit and the first lit
 * count without animation; `setCurrent` then compares each new count with `mLitCount` and animates
 * only the units between the two. Units are lit from index 0 upwards.
 */
#include "client/commonui/ui/progressbar/UnitBasedProgressBarDisplayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/commonui/ui/progressbar/UnitBasedProgressBarItemDisplayer.h"

namespace tl {

namespace {
constexpr uint32_t UNIT_DEFAULT_COLOR = 0xFFFFFF;
}  // namespace

UnitBasedProgressBarDisplayer::UnitBasedProgressBarDisplayer(const std::vector<Ref<DisplayObject>>& units,
                                                             double current, double total, std::vector<uint32_t> colors,
                                                             std::vector<double> thresholds)
    : mColors(std::move(colors)), mThresholds(std::move(thresholds)) {
    for (const Ref<DisplayObject>& unit : units) {
        mUnits.push_back(New<UnitBasedProgressBarItemDisplayer>(unit));
    }
    // At least one colour must exist, as `mColors.front()` and `colorFor` read the table without a
    // check.
    if (mColors.empty()) {
        mColors.push_back(UNIT_DEFAULT_COLOR);
    }
    // Gives each colour a threshold, so an index found in one table is valid in the other. Missing
    // thresholds become 0 and match only a count of 0.
    mThresholds.resize(mColors.size(), 0);
    InitWithValues(current, total);
}

int32_t UnitBasedProgressBarDisplayer::unitsFor(double value) const {
    // A bar of no total, or of no units, lights nothing: the share of a unit would divide by zero.
    if (mValuePerUnit <= 0 || mUnits.empty()) {
        return 0;
    }
    double units = value / mValuePerUnit;
    // With 100 over ten units, a value of 4 is 0.4 of a unit and lights one, while 25 is 2.5 and
    // lights two.
    if (units > 0 && units < 1) {
        units = 1;
    }
    return std::clamp(static_cast<int32_t>(units), 0, static_cast<int32_t>(mUnits.size()));
}

void UnitBasedProgressBarDisplayer::InitWithValues(double current, double total) {
    for (const Ref<UnitBasedProgressBarItemDisplayer>& unit : mUnits) {
        unit->Reset(mColors.front());
    }
    // The order matters: the total gives the value of a unit and is also the upper limit for the
    // current value.
    mTotal = std::isnan(total) ? 0 : std::max(0.0, total);
    mValuePerUnit = mUnits.empty() ? 0 : mTotal / static_cast<double>(mUnits.size());
    mCurrent = std::isnan(current) ? 0 : std::clamp(current, 0.0, mTotal);
    // Here a share of a unit shows nothing.
    const int32_t lit = mValuePerUnit > 0 ? static_cast<int32_t>(mCurrent / mValuePerUnit) : 0;
    mLitCount = std::clamp(lit, 0, static_cast<int32_t>(mUnits.size()));
    for (int32_t index = static_cast<int32_t>(mUnits.size()) - 1; index >= mLitCount; --index) {
        mUnits[static_cast<size_t>(index)]->setVisible(false);
    }
}

void UnitBasedProgressBarDisplayer::setCurrent(double value) {
    // NaN is ignored here and the old value stays, whereas `InitWithValues` turns it into 0.
    if (value == mCurrent || std::isnan(value)) {
        return;
    }
    const double clamped = std::clamp(value, 0.0, mTotal);
    // Taken before `mCurrent` is overwritten, and only needed when the count stays the same: a
    // drop from 28 to 21 at ten a unit keeps two units lit and flashes the second.
    const double decrease = mCurrent - clamped;
    mCurrent = clamped;
    const int32_t units = unitsFor(clamped);
    if (units > mLitCount) {
        for (int32_t index = units - 1; index >= mLitCount; --index) {
            mUnits[static_cast<size_t>(index)]->Appear();
        }
        mLitCount = units;
    } else if (units < mLitCount) {
        for (int32_t index = mLitCount - 1; index >= units; --index) {
            mUnits[static_cast<size_t>(index)]->Disappear();
        }
        mLitCount = units;
    } else if (decrease > 0) {
        flashLeadingUnit();
    }
    const uint32_t color = colorFor(units);
    // Goes to all units, lit or not, so that they share one colour.
    for (const Ref<UnitBasedProgressBarItemDisplayer>& unit : mUnits) {
        unit->ChangeColor(color);
    }
}

void UnitBasedProgressBarDisplayer::flashLeadingUnit() {
    if (mUnits.empty()) {
        return;
    }
    // The last unit of the leading run of lit units.
    size_t last = mUnits.size() - 1;
    // Looks for the first unit that is not available and takes the one before it: if 0 to 4 are
    // available and 5 is not, unit 4 flashes. If none is found, the last unit stays chosen.
    for (size_t index = 1; index < mUnits.size(); ++index) {
        if (!mUnits[index]->available()) {
            last = index - 1;
            break;
        }
    }
    // The search starts at index 1, so unit 0 can be chosen without having been tested.
    if (mUnits[last]->available()) {
        mUnits[last]->Appear();
    }
}

uint32_t UnitBasedProgressBarDisplayer::colorFor(int32_t units) const {
    size_t chosen = 0;
    for (size_t index = 0; index < mThresholds.size(); ++index) {
        // Later matches replace earlier ones. With thresholds 10, 6 and 3, a count of 5 passes the
        // first two and gets the second colour; a count of 12 passes none and falls back to the
        // first.
        if (static_cast<double>(units) <= mThresholds[index]) {
            chosen = index;
        }
    }
    return mColors[chosen];
}

void UnitBasedProgressBarDisplayer::Update(double time, double deltaTime) {
    for (const Ref<UnitBasedProgressBarItemDisplayer>& unit : mUnits) {
        unit->Update(time, deltaTime);
    }
}

void UnitBasedProgressBarDisplayer::Reset() {
    for (const Ref<UnitBasedProgressBarItemDisplayer>& unit : mUnits) {
        unit->Reset(mColors.front());
    }
}

void UnitBasedProgressBarDisplayer::Dispose() {
    for (const Ref<UnitBasedProgressBarItemDisplayer>& unit : mUnits) {
        unit->Dispose();
    }
    // With no units left, a later `Update` or second `Dispose` has nothing to go through, and
    // `unitsFor` gives 0.
    mUnits.clear();
}

}  // namespace tl
