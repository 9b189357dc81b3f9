#pragma once

#include "client/managers/scene/SceneState.h"

namespace tl {

class ArenaCreatorBaseState;
class ArenaCreatorScene;
class BaseButton;
class CameraConfig;

/// The world editor's try-out: the player drives the own robot through the world being built, with the play controls
/// and the play camera, inside the animated frame, and the back button returns to the editing mode it came from.
/// Whatever it hides or turns off is given back on leaving, and the camera is where it was before.
class ArenaCreatorTestState final : public SceneState {
public:
    /// The lens of the play camera while testing.
    static constexpr double TEST_FAR_CLIP = 4000;
    static constexpr double TEST_NEAR_CLIP = 1;
    static constexpr double TEST_FIELD_OF_VIEW = 52;
    /// The own robot's participant state while testing.
    static constexpr int32_t TESTING_PLAYER_STATE = 6;

    ArenaCreatorTestState(const Ref<ArenaCreatorScene>& scene, const Ref<ArenaCreatorBaseState>& editing);
    void OnConstructed() override;

    void Enter() override;
    void Exit() override;
    void Dispose() override;

    /// The camera as it stood when testing began.
    const Ref<CameraConfig>& savedCamera() const { return mSavedCamera; }

private:
    void hideEditingControls(ArenaCreatorScene& scene);
    void showEditingControls(ArenaCreatorScene& scene);
    void addOwnRobot(ArenaCreatorScene& scene);
    void placeOwnRobot(ArenaCreatorScene& scene);
    void removeOwnRobot(ArenaCreatorScene& scene);
    void takePlayCamera(ArenaCreatorScene& scene);
    void onBack(const Ref<BaseButton>& button);

    Weak<ArenaCreatorScene> mScene;
    Weak<ArenaCreatorBaseState> mEditing;
    Ref<CameraConfig> mSavedCamera;
    Ref<CameraConfig> mTestCamera;
    bool mListeningToBack = false;
};

}  // namespace tl
