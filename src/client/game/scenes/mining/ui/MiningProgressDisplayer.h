#pragma once

#include <cstdint>
#include <optional>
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
    /// A line of information beside one of the HUD's icons ("pet_icon", "info_mining_01"), in a colour of its own
    /// or the line's usual one; an icon the HUD lacks shows none.
    void ShowInfo(const std::string& iconId, const std::string& text, std::optional<uint32_t> color = std::nullopt);
    /// Starts the bar at a part done, to be full in `ms`; with `hideWhenFull` the display then goes.
    void StartProgressOverrideTime(int32_t ms, double progress, bool hideWhenFull = false);
    /// The time left changed, as when another laser joins: the bar goes on from where it stands.
    void UpdateProgressOverrideTime(int32_t ms);
    void HideProgress();
    void OnUpdate(double time, double deltaTime);

    bool shown() const { return mShown; }
    /// The icon beside the line, or null.
    const Ref<DisplayObject>& icon() const { return mIcon; }
    double progress() const { return mProgress; }
    const std::string& text() const;

private:
    void showBar();
    /// Shows the HUD's icon of that id beside the text, or no icon for an empty id.
    void showIcon(const std::string& iconId);

    Weak<DynamicSprite> mHud;
    Ref<DisplayObject> mContainer;
    Ref<DisplayObject> mIcon;
    double mTextX = 0;
    double mTextWidth = 0;
    Ref<TextField> mText;
    /// The line's colour in the layout, which every line but a coloured info line has.
    uint32_t mTextColor = 0xFFFFFF;
    Ref<DisplayObject> mFill;
    double mFullWidth = 0;
    double mProgress = 0;
    double mStartProgress = 0;
    int32_t mDuration = ENDLESS;
    int32_t mElapsed = 0;
    bool mShown = false;
    bool mHideWhenFull = false;
};

}  // namespace tl
