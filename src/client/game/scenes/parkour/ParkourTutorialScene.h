#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/math/Vec3.h"

#include "client/game/scenes/parkour/ParkourScene.h"

namespace tl {

class RobotAvatar;
class VoxelMeshObject;

/// The parkour training: numbered practice courses played without a room. The scene itself counts down, times
/// and finishes each run, and after it a result popup offers the course again, the next course while there is one,
/// or the lobby. It keeps the parkour scene's HUD, states and popups; what the player reached lives in memory only.
class ParkourTutorialScene final : public ParkourScene {
public:
    static constexpr const char* SCENE_NAME = "ParkourTutorialScene";
    static constexpr int32_t GAME_MODE = 7;
    static constexpr const char* TUTORIAL_LEVEL = "ParkourTutorialLevel";
    static constexpr const char* TUTORIAL_STEP = "tutorial_parkour_training";
    static constexpr const char* ARENA_PREFIX = "arena.";
    static constexpr double COUNTDOWN_MS = 3000;
    static constexpr double FINISH_CHECK_MS = 500;
    /// The guide: the characters' robot of type 0, Vuve, who hears the player from this far.
    static constexpr int32_t GUIDE_TYPE = 0;
    static constexpr double GUIDE_CHAT_RANGE = 500;

    explicit ParkourTutorialScene(Value params);

    /// The running scene as the training, or null.
    static Ref<ParkourTutorialScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }

    /// The course number, from 1.
    int32_t GetCurrentParkourTutorialLevel() const { return mLevel; }
    /// The resource of the course's world.
    const std::string& courseFile() const { return mCourseFile; }
    /// Starts a run: the countdown, then after 3000 ms of wall-clock time the run.
    void restart();
    /// The own robot left the world: back to the checkpoint it lit last, or to the start for a new run.
    void OnTrainingFall();
    bool finished() const { return mFinished; }

    /// Vuve, whom the advice spots of the course move and make speak; hung under the view by the first spot.
    Ref<RobotAvatar> pAnchorCharacter;

    /// The course number that the scene parameters name: missing, 0 or empty give 1.
    static int32_t LevelOf(const Value& params);

protected:
    void OnPreInitialization() override;
    void InitializeQueue() override;
    Ref<ParkourSceneHUD> CreateHud() override;
    ClassOf<BasePopup> postRoundPopupClass() const override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose3D() override;

private:
    void buildCourse();
    void createGuide();
    void onCountdownOver();
    void checkFinish(double deltaTime);
    bool ownRobotAtEnd();
    void finish();

    int32_t mLevel = 1;
    std::string mCourseFile;
    Ref<VoxelMeshObject> mEnd;
    double mFinishCheck = FINISH_CHECK_MS;
    bool mFinished = false;
    /// Where the own robot stood at the last finish check of the run.
    std::optional<Vec3> mLastCheckedPosition;
    /// Counts the runs, so that the countdown of a run that was restarted meanwhile goes nowhere.
    int32_t mRun = 0;
};

}  // namespace tl
