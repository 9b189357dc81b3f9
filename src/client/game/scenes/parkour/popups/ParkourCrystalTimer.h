#pragma once

#include <cstdint>
#include <string>

#include "base/CustomSignal.h"

namespace tl {

class DisplayObject;
class DynamicSprite;
class TextField;

/// The player's parkour lives inside a popup: up to five crystals lit by the lives left and the time until the
/// next one recharges, or the infinity sign for a VIP, whose lives never run out.
class ParkourCrystalTimer final : public virtual Object {
public:
    static constexpr int32_t SHOWN_CRYSTALS = 5;
    static constexpr const char* CRYSTAL_PREFIX = "parkour_life_";
    static constexpr const char* EMPTY_SUFFIX = "_empty";
    static constexpr const char* TIMER_TEXT = "parkour_lives_timer_text";
    static constexpr const char* INFINITY_ICON = "parkour_lives_infinity_icon";
    static constexpr const char* FULL_TEXT = "KT_PARKOUR_LIVES_FULL";
    static constexpr double MS_PER_SECOND = 1000;

    /// Finds its parts among the popup's components.
    explicit ParkourCrystalTimer(const Ref<DynamicSprite>& popup);

    /// Shows the lives now, and the infinity sign instead for a VIP.
    void Setup(bool vip);
    /// Follows the clock: the time to the next life, and the lives as they recharge.
    void Update(double deltaTime);
    /// Dispatched when a life recharges while the player had none.
    const Ref<CustomSignal<>>& livesReady() const { return mLivesReady; }
    void Dispose();

    int32_t livesShown() const { return mLivesShown; }
    const std::string& timerShown() const { return mTimerShown; }

    /// The time until the next life as minutes and seconds.
    static std::string FormatWait(double ms);

private:
    void showLives(int32_t lives);
    void showTimer(int32_t lives);

    Ref<DisplayObject> mCrystals[SHOWN_CRYSTALS];
    Ref<DisplayObject> mEmptyCrystals[SHOWN_CRYSTALS];
    Ref<TextField> mTimer;
    Ref<DisplayObject> mInfinity;
    Ref<CustomSignal<>> mLivesReady = New<CustomSignal<>>();
    bool mVip = false;
    int32_t mLivesShown = -1;
    std::string mTimerShown;
};

}  // namespace tl
