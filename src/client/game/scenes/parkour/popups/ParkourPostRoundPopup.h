#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GamePostRoundPopup.h"

namespace tl {

class DisplayObject;
class DynamicImage;
class ShineFilter;
class SoundConfig;
class TextField;
class TweenBase;
class TweenTimeline;

/// The parkour's post-round screen: the run's time, the course's all-time and daily bests and the player's own,
/// a badge that pops in with its sound when the run set a record, and a button that runs the course again; the
/// base adds the played world and the rewards.
class ParkourPostRoundPopup final : public GamePostRoundPopup {
public:
    static constexpr const char* POPUP_NAME = "ParkourPostRoundPopup";
    static constexpr const char* LAYOUT = "parkour_post_round_json_sprite";
    static constexpr uint32_t ALL_TIME_COLOR = 0xAE78FF;
    static constexpr uint32_t DAILY_COLOR = 0x5DB6F5;
    static constexpr uint32_t PERSONAL_COLOR = 0x1AADAB;
    static constexpr uint32_t PLAIN_COLOR = 0xFFFFFF;
    static constexpr const char* BADGE_ALL_TIME = "big_asset.badge_all_time";
    static constexpr const char* BADGE_DAILY = "big_asset.badge_daily";
    static constexpr const char* BADGE_PERSONAL = "big_asset.badge_personal_best";
    static constexpr double BADGE_WAIT_MS = 500;
    static constexpr double BADGE_START_SCALE = 1.5;
    static constexpr double BADGE_POP_MS = 250;
    static constexpr double TITLE_START_SCALE = 1.2;
    static constexpr double LIGHTS_FADE_MS = 500;
    static constexpr double SHINE_INTENSITY = 0.005;
    static constexpr double SHINE_END = -2;
    static constexpr double SHINE_MS = 2000;
    /// Radians the rays behind the badge turn per millisecond.
    static constexpr double LIGHTS_SPIN = 0.0005;

    /// What the badge of a record state shows; none for -1.
    struct RecordLook {
        int32_t state;
        const char* badge;
        const char* title;
        uint32_t color;
        bool broken;
    };
    static const RecordLook* LookOf(int32_t recordState);

    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    void Enter() override;

    /// Starts the course again: once, and not after another way out was taken.
    void OnPlayAgain(const Ref<BaseButton>& button);

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void showTimes();
    void startBadge(const RecordLook& look);
    void startShine();
    void stopBadge();

    Ref<BaseButton> mPlayAgain;
    Ref<TextField> mRecordTitle;
    Ref<TextField> mLastRound;
    Ref<TextField> mAllTimeBest;
    Ref<TextField> mDailyBest;
    Ref<TextField> mPersonalBest;
    Ref<DisplayObject> mBadge;
    Ref<DisplayObject> mBadgeData;
    Ref<DynamicImage> mBadgeImage;
    Ref<DisplayObject> mBadgeLights;
    Ref<TweenTimeline> mBadgeAnimation;
    Ref<ShineFilter> mShine;
    Ref<TweenBase> mShineTween;
};

}  // namespace tl
