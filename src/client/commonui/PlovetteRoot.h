#pragma once

#include "base/Value.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class ActivityBarRenderer;
class ColorOverlayEffect;
class UserCurrencyDisplayer;
class FullScreenEffects;
class GameNotificationsDisplayer;
class LevelUpStatusDisplayer;
class LoadingScreen;
class LoadingScreenSimple;
class QuestStatusDisplayer;

/// The root of the 2D layer drawn over the 3D scene: it fixes the drawing order of everything the interface shows
/// through its named layers, which are the only places where others add children.
class PlovetteRoot final : public Sprite {
public:
    static constexpr int32_t BOTTOM_NOTIFICATIONS_LIMIT = 3;
    static constexpr int32_t SIDE_NOTIFICATIONS_LIMIT = 4;

    PlovetteRoot();
    void OnConstructed() override;

    // The layers, from the bottom up, with what the root owns between them.
    Ref<ColorOverlayEffect> pColorOverlay;
    Ref<Sprite> pIngameTooltipsBottomLayer;
    /// The layer that holds the scene's 2D view.
    Ref<Sprite> pIngameUILayer;
    Ref<Sprite> pSideNotificationsLayer;
    Ref<Sprite> pBottomNotificationsLayer;
    Ref<Sprite> pPopUpLayer;
    Ref<Sprite> pActivityBarLayer;
    Ref<QuestStatusDisplayer> pQuestStatusDisplayer;
    Ref<LevelUpStatusDisplayer> pLevelUpStatusDisplayer;
    Ref<Sprite> pActivityBarPopupLayer;
    Ref<UserCurrencyDisplayer> pCurrencyDisplayer;
    Ref<Sprite> pTutorialLayer;
    Ref<Sprite> pParticle2DLayer;
    Ref<Sprite> pCurrencyLayer;
    Ref<LoadingScreenSimple> pLoadingScreenSimple;
    Ref<Sprite> pFullScreenEffectsLayer;
    Ref<LoadingScreen> pLoadingScreen;
    Ref<Sprite> pCriticalErrorPopupLayer;

    Ref<ActivityBarRenderer> pActivityBar;
    Ref<FullScreenEffects> pFullScreenEffects;

    /// Creates the activity bar, the notification areas and the full-screen effects; once.
    void Init();
    bool initialized() const { return mInitialized; }
    void Update(double time, double deltaTime);

    void ShowActivityBar();
    void HideActivityBar();
    /// The height the activity bar takes while it is visible and active; 0 before `Init`.
    double GetActivityBarOffset();
    void EnqueueSideGameNotification(const Value& notification);
    void EnqueueBottomGameNotification(const Value& notification);
    void ShowNotifications();
    void HideNotifications();
    void CleanAllNotifications();
    const Ref<GameNotificationsDisplayer>& sideNotifications() const { return mSideNotifications; }
    const Ref<GameNotificationsDisplayer>& bottomNotifications() const { return mBottomNotifications; }
    /// Hides the photo flash of the full-screen effects.
    void HideCameraSnapshotEffect();
    /// The corner level-up button.
    void ShowLevelUpStatus();
    void HideLevelUpStatus(bool force);

private:
    Ref<Sprite> AddLayer(const char* layerName, bool layerTouchable);
    void sideNotificationsFollowActivityBar();

    Ref<GameNotificationsDisplayer> mSideNotifications;
    double mSideNotificationsY = 0;  // below the top of the stage, or of the activity bar while it shows
    Ref<GameNotificationsDisplayer> mBottomNotifications;
    bool mInitialized = false;
};

}  // namespace tl
