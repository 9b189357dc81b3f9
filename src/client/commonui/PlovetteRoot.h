#pragma once

#include "plovettecustom/display/Sprite.h"

namespace tl {

class LoadingScreen;

/// The root of the 2D layer with its named layers, loading screens and status displayers.
class PlovetteRoot final : public Sprite {
public:
    Ref<LoadingScreen> pLoadingScreen;
    /// The layer that holds the scene's 2D view.
    Ref<Sprite> pIngameUILayer;
    void ShowActivityBar();
    void HideActivityBar();
    void ShowNotifications();
    void HideNotifications();
    void CleanAllNotifications();
    /// Hides the photo flash of the full-screen effects.
    void HideCameraSnapshotEffect();
    /// The corner level-up button.
    void ShowLevelUpStatus();
    void HideLevelUpStatus(bool force);
    /// Builds the named layers; once, at the end of start-up.
    void Init();
    void Update(double time, double deltaTime);
};

}  // namespace tl
