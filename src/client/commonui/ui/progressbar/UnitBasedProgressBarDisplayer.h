#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class UnitBasedProgressBarItemDisplayer;

/// A bar of separate units: a value against a total lights a count of units, units pop in and out as the value
/// changes, the last lit unit flashes when a hit takes less than one unit, and every unit takes the colour that the
/// threshold table gives the count of lit units.
class UnitBasedProgressBarDisplayer final : public virtual Object {
public:
    /// `colors` and `thresholds` have the same length, at least one entry; index 0 of `units` lights first.
    UnitBasedProgressBarDisplayer(const std::vector<Ref<DisplayObject>>& units, double current, double total,
                                  std::vector<uint32_t> colors, std::vector<double> thresholds);

    /// Every unit lit in the first colour, then those beyond the value hidden, without animation.
    void InitWithValues(double current, double total);
    /// Changes the value with animation and new colours.
    void setCurrent(double value);
    void Update(double time, double deltaTime);
    /// Every unit lit in the first colour.
    void Reset();
    void Dispose();

    double current() const { return mCurrent; }
    double total() const { return mTotal; }
    int32_t litCount() const { return mLitCount; }
    const std::vector<Ref<UnitBasedProgressBarItemDisplayer>>& units() const { return mUnits; }

private:
    /// Whole units for a value; any value above 0 lights one at least. 0 for a bar of no total.
    int32_t unitsFor(double value) const;
    /// The colour for a count of lit units: the last table entry whose threshold is not below it.
    uint32_t colorFor(int32_t units) const;
    void flashLeadingUnit();

    std::vector<Ref<UnitBasedProgressBarItemDisplayer>> mUnits;
    std::vector<uint32_t> mColors;
    std::vector<double> mThresholds;
    double mTotal = 0;
    double mCurrent = 0;
    double mValuePerUnit = 0;
    int32_t mLitCount = 0;
};

}  // namespace tl
