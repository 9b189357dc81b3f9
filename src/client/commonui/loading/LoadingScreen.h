#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class LoadingScreenBaseDisplayer;
class LoadingScreenEditorDisplayer;
class LoadingScreenGameModesDisplayer;
class LoadingScreenLogoDisplayer;
class UserArenaValueObject;

/// The full loading screen over scene changes and room joins: the season's sky, the progress bar, hints and one of
/// four areas (the logo, the game mode being joined, the creation being opened in an editor, the mine). It switches
/// 3D rendering off while it shows, and announces every show and hide.
class LoadingScreen final : public DynamicSprite {
public:
    static constexpr const char* CLOUD_TYPE = "LoadingScreenCloud";

    LoadingScreen();
    void OnConstructed() override;

    /// Dispatched by every show, before the area is filled, and by every hide.
    const Ref<CustomSignal<>> pOnEnter = New<CustomSignal<>>();
    const Ref<CustomSignal<>> pOnExit = New<CustomSignal<>>();
    const Ref<LoadingScreenBaseDisplayer> pBaseDisplayer;

    std::optional<std::string> resourceId() const override { return "loading_screen_complex_json_sprite"; }
    bool showing() { return visible(); }

    /// The editors show the creation being opened, the mine its view, every other scene the logo.
    void ShowForScene(int32_t sceneId);
    /// The game-mode area for the world being joined; it stays up through the following scene change.
    void ShowGameMode(const Ref<UserArenaValueObject>& world, int32_t gameMode);
    void ShowDefault();
    void Hide();

protected:
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    /// The steps that every show begins with; false while the layout has not been built.
    bool showScreen();

    Ref<LoadingScreenLogoDisplayer> mLogo;
    Ref<LoadingScreenGameModesDisplayer> mGameModes;
    Ref<LoadingScreenEditorDisplayer> mEditor;
    bool mDisplayersBuilt = false;
    bool mBuildingInShow = false;
};

}  // namespace tl
