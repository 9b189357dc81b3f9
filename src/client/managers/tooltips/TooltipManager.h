#pragma once

#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseTooltip;
class DisplayObject;
class PlovetteRoot;
class Sprite;

/// The layer of tooltips that follow 3D objects: it updates them once a frame, keeps nearer ones drawn over
/// farther ones, lifts the speech of a farther one clear of a nearer one's that would cover it, and keeps all speech
/// below the lines of the HUD that it must not cover.
class TooltipManager final : public virtual Object {
public:
    static const Ref<TooltipManager>& GetInstance();

    /// Takes the root's tooltip layer as the container.
    void Init(const Ref<PlovetteRoot>& root);
    void AddTooltip(const Ref<BaseTooltip>& tooltip);
    /// Gives the tooltip back to its owner undisposed.
    void RemoveTooltip(const Ref<BaseTooltip>& tooltip);
    void Update(double time, double deltaTime);
    void HideTooltips() { setVisible(false); }
    void ShowTooltips() { setVisible(true); }
    void setVisible(bool value);
    /// Disposes every tooltip.
    void Clean();
    const std::vector<Ref<BaseTooltip>>& tooltips() const { return mTooltips; }
    /// While `line` shows, speech that would lie over it stands just below it instead.
    void KeepReadingClearOf(const Ref<DisplayObject>& line);
    void StopKeepingReadingClearOf(const Ref<DisplayObject>& line);

    /// Stage pixels between two lifted boxes, times the layout scale.
    static constexpr double READING_GAP = 4;

private:
    /// The tooltip's index among the container's children, or -1; `slot` is where the tooltip stands in the list,
    /// whose remembered index is looked up anew only when the container no longer holds the tooltip there.
    int32_t placeInContainer(size_t slot, const BaseTooltip& tooltip);
    void liftCoveredReading();
    void lowerReadingUnderKeptLines();

    std::vector<Ref<BaseTooltip>> mTooltips;
    /// Each slot's remembered index among the container's children, kept through one update.
    std::vector<int32_t> mPlaces;
    std::vector<Ref<DisplayObject>> mKeptClear;
    Ref<Sprite> mContainer;
};

}  // namespace tl
