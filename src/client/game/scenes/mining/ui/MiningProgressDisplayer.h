#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicSprite;
class TextField;

/// What the own laser works on, shown above the mine's read-outs: the block's or the crystal's name over a bar that
/// fills as the room's time for it runs. A time of `ENDLESS` keeps the bar where it is.
class MiningProgressDisplayer final : public virtual Object {
public:
    static constexpr int32_t ENDLESS = 2147483647;

    /// Looks its parts up in the HUD's layout.
    explicit MiningProgressDisplayer(const Ref<DynamicSprite>& hud);

    /// A block of the mine, by its tile.
    void ShowNormalBlock(int32_t tileId, int32_t color);
    static constexpr const char* CHEST_TEXT = "KT_MINING_CHEST";
    static constexpr const char* CHEST_MINERS_TEXT = "KT_MINING_CHEST_MINERS";
    static constexpr const char* GIANT_CHEST_MINERS_TEXT = "KT_MINING_GIANT_CHEST_MINERS";

    /// A chest, with the miners it needs when that is more than one.
    void ShowChest(const std::string& previewId, int32_t minAmount, int32_t type);
    /// A crystal, or anything else that has a picture and a name.
    void ShowImage(const std::string& previewViewId, const std::string& name);
    /// Starts the bar at a part done, to be full in `ms`.
    void StartProgressOverrideTime(int32_t ms, double progress);
    /// The time left changed, as when another laser joins: the bar goes on from where it stands.
    void UpdateProgressOverrideTime(int32_t ms);
    void HideProgress();
    void OnUpdate(double time, double deltaTime);

    bool shown() const { return mShown; }
    double progress() const { return mProgress; }
    const std::string& text() const;

private:
    void showBar();

    Ref<DisplayObject> mContainer;
    Ref<TextField> mText;
    Ref<DisplayObject> mFill;
    double mFullWidth = 0;
    double mProgress = 0;
    double mStartProgress = 0;
    int32_t mDuration = ENDLESS;
    int32_t mElapsed = 0;
    bool mShown = false;
};

}  // namespace tl
