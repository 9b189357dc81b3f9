#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class BaseScene;
class GameAction;
class MultipleResourcesLoader;
class PlovetteRoot;
class Scene3D;
class ServerError;

/// The table of scenes and the one running scene. A change exits the current scene, shows the loading screen and
/// then takes one step per frame with a ready GPU context (frames 0, 2, 4, 6, 9, 11 and 13), spreading the old
/// scene's disposal and the cleaning of shared state over separate frames before it makes the new scene and runs
/// its preparation. The idle frames between load what the new scene will ask for and do what the new scene's class
/// can do before the scene exists. A preparation longer than 60000 ms of frame time falls back to the lobby or the
/// login scene.
class SceneManager final : public virtual Object {
public:
    static constexpr double MAX_PREPARATION_TIME = 60000;
    static constexpr int32_t NO_SCENE = std::numeric_limits<int32_t>::min();

    static constexpr int32_t SCENE_ID_TEST_EMPTY = -1;
    static constexpr int32_t SCENE_ID_LOBBY = 0;
    static constexpr int32_t SCENE_ID_ARENA_CREATOR = 1;
    static constexpr int32_t SCENE_ID_BATTLE = 2;
    static constexpr int32_t SCENE_ID_LOGIN = 3;
    static constexpr int32_t SCENE_ID_VEHICLE_CREATOR = 4;
    static constexpr int32_t SCENE_ID_AUTO_LOGIN_WITH_DLV = 5;
    static constexpr int32_t SCENE_ID_PREFAB_CREATOR = 6;
    static constexpr int32_t SCENE_ID_INTRO_SCENE = 7;
    static constexpr int32_t SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE = 8;
    static constexpr int32_t SCENE_ID_CHAT_SCENE = 9;
    static constexpr int32_t SCENE_ID_PARKOUR_SCENE = 10;
    static constexpr int32_t SCENE_ID_VIP_LOBBY = 11;
    static constexpr int32_t SCENE_ID_BATTLE_TUTORIAL = 12;
    static constexpr int32_t SCENE_ID_PARKOUR_TUTORIAL = 13;
    static constexpr int32_t SCENE_ID_HORDE_MODE = 14;
    static constexpr int32_t SCENE_ID_MINING_SCENE = 15;
    static constexpr int32_t SCENE_ID_MINING_TUTORIAL = 16;
    static constexpr int32_t SCENE_ID_PET_EDITOR = 17;
    static constexpr int32_t SCENE_ID_HOME = 18;
    /// Declared, with no scene class.
    static constexpr int32_t SCENE_ID_HOME_EDITOR = 19;

    /// The step numbers of a change; the frames between are idle.
    static constexpr int32_t STEP_CLOSE_POPUPS = 0;
    static constexpr int32_t STEP_DISPOSE_SCENE = 2;
    static constexpr int32_t STEP_CLEAN_SERVICES = 4;
    static constexpr int32_t STEP_RELEASE_POOLS_AND_RESOURCES = 6;
    static constexpr int32_t STEP_RELEASE_GPU_OBJECTS = 9;
    static constexpr int32_t STEP_COLLECT = 11;
    static constexpr int32_t STEP_CREATE_SCENE = 13;

    using SceneFactory = Ref<BaseScene> (*)(const Value& params);
    /// The resources that a scene class preloads, as far as they are known before the scene is made.
    using ScenePreloads = std::vector<std::string> (*)();
    /// Does the next piece of what a scene class's making would do in its first frame and can do before the scene
    /// exists, such as drawing its sky's clouds; true once all is done. A change calls it once in each idle frame
    /// until then, and the scene finds it done.
    using SceneWorkAhead = bool (*)();

    static const Ref<SceneManager>& GetInstance();
    /// Drops the manager; the next `GetInstance` makes a fresh one. For tests.
    static void ResetInstance();

    SceneManager();

    /// Takes the 3D scene and the 2D root and fills the scene table; once, before the first change.
    void Init();
    /// Registers the scene class of an id, with the resources that a change to it loads in its idle frames before
    /// the scene is made (none when not given), and those that they name, asked for once they have loaded while
    /// the change still waits, and the work that it does ahead in an idle frame (none when not given); `Init`
    /// registers the whole table, and a test may put a class of its own under an id.
    void RegisterScene(int32_t sceneId, std::string sceneName, SceneFactory factory, ScenePreloads preloads = nullptr,
                       ScenePreloads preloadsNamed = nullptr, SceneWorkAhead workAhead = nullptr);
    /// Starts a change to a registered scene; an id without a scene class is refused, and nothing changes.
    void ChangeScene(int32_t sceneId, Value params = Value());
    /// The running scene's three hooks, or the preparation's time-out; from the main update, once a frame.
    void Update(double time, double deltaTime);
    /// What a change to the scene loads in its idle frames before the scene is made: the tutorial's resources for
    /// the scene and what its class preloads, as far as it knows them then.
    std::vector<std::string> ResourcesKnownAhead(int32_t sceneId) const;
    /// A current scene exists, it has been initialised and no change has begun since.
    bool IsSceneReady() const { return mPrepared && pCurrentScene; }

    /// The current scene id; during a preparation the id of the scene being prepared.
    int32_t currentScene() const { return mCurrentSceneId; }
    int32_t prevScene() const { return mPreviousSceneId; }
    /// The id of the scene that the last change went to, or that the change under way goes to: what the game
    /// answers to once a change has begun, while `currentScene` still names the scene being left.
    int32_t targetScene() const { return mTargetId; }
    /// Whether a change into the login or the automatic-login scene has begun and its scene is not yet initialised.
    bool IsChangingToLogin() const;
    /// The step of the change under way; -1 before the first step.
    int32_t stepCounter() const { return mStepCounter; }
    const Ref<BaseScene>& scenePrepared() const { return mPreparing; }

    /// The scene name of an id, empty for none; and the id of a name, `NO_SCENE` for none.
    static std::string SceneNameOfId(int32_t sceneId);
    static int32_t SceneIdOfName(const std::string& sceneName);
    /// The scene names by id and the ids by name, of every scene of the table.
    static const std::map<int32_t, std::string>& SCENE_ID_TO_NAME();
    static const std::map<std::string, int32_t, std::less<>>& SCENE_NAME_TO_ID();
    /// The one shared empty parameter object, given to a change without parameters.
    static const Value& FAKE_PARAMETERS();

    /// The current scene object, also while it is prepared; the disposed old one until step 13.
    Ref<BaseScene> pCurrentScene;
    /// Dispatched with the current scene id after the new scene's `Init`.
    Ref<CustomSignal<int32_t>> pEnterSceneSignal = New<CustomSignal<int32_t>>();
    /// Dispatched with the previous scene id once a change has a ready context and asked for the loading screen.
    Ref<CustomSignal<int32_t>> pExitSceneSignal = New<CustomSignal<int32_t>>();

    /// Ends a preparation that cannot finish: the scene goes, the error waits to be shown, and the player is
    /// taken to the lobby (or to the login from the lobby itself). Nothing happens while no scene prepares.
    void AbandonPreparation(const Ref<ServerError>& error);

private:
    struct SceneEntry {
        std::string name;
        SceneFactory factory = nullptr;
        ScenePreloads preloads = nullptr;
        ScenePreloads preloadsNamed = nullptr;
        SceneWorkAhead workAhead = nullptr;
    };

    void onContextReady();
    /// Begins the timing log's steps of a change to the named scene.
    void markChangeBegun(const std::string& sceneName);
    void onLoadingScreenEnter();
    void onStep(double elapsed);
    void closePopups();
    void disposeCurrentScene();
    void cleanSharedServices();
    void releasePoolsAndResources();
    void releaseGpuObjects();
    /// Loads the resources that the target scene will preload, once the old scene's are let go.
    void preloadTargetResources();
    void preloadWhatThePreloadsName(const Ref<MultipleResourcesLoader>& preloads);
    void letGoOfPreloads();
    /// Does the next piece of the target scene's work ahead, timed in the timing log, until it is all done.
    void doWorkAhead();
    void createScene();
    void onPreparationStep();
    void initializeScene();
    void timeOut();
    void stopListeningToPreparation();
    void cleanPlayerSessionState();
    void dispatchSceneAction(const Ref<GameAction>& action, const Ref<BaseScene>& scene);

    std::map<int32_t, SceneEntry> mScenes;
    /// Holds what `preloadTargetResources` loaded until the next change lets go of the scene's resources.
    Ref<MultipleResourcesLoader> mPreloads;
    /// And what they name, held alike.
    Ref<MultipleResourcesLoader> mPreloadsNamed;
    /// Whether the change under way has done all of the target scene's work ahead.
    bool mWorkAheadDone = false;
    Ref<Scene3D> mScene3D;
    Ref<PlovetteRoot> mRoot;
    int32_t mPreviousSceneId = NO_SCENE;
    int32_t mCurrentSceneId = NO_SCENE;
    Ref<BaseScene> mPreparing;
    int32_t mTargetId = NO_SCENE;
    Value mTargetParams;
    bool mPrepared = false;
    double mPreparationTimeLeft = -1;
    int32_t mStepCounter = -1;
    // The timing log's numbers of the running change's steps; 0 while it is off or none runs.
    uint32_t mChangeStep = 0;
    uint32_t mLeaveStep = 0;
    std::string mChangeStepName;
    bool mStepping = false;
};

}  // namespace tl
