#pragma once

#include <string>
#include <utility>

#include "client/game/components/rosters/GameRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl::test {

/// The roster of a play scene that no game room drives.
class PlaygroundRoster final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;
    bool isServerRelated() const override { return false; }
};

/// A play mode as small as a mode can be: it builds the world that its parameters carry and keeps a roster. It
/// counts its own per-frame hooks so that tests can see the scene's order.
class PlaygroundScene final : public GameScene {
public:
    explicit PlaygroundScene(Value params) : GameScene(std::move(params)) {}

    std::string sceneName() const override { return "PlaygroundScene"; }

    static Ref<PlaygroundScene> current() { return As<PlaygroundScene>(GameScene::current()); }

    int32_t pUpdates = 0;
    int32_t pLateUpdates = 0;
    bool pWithRoster = true;

protected:
    void InitScene3D() override {
        if (const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel) {
            pArena->Init(world);
            pKorvaneView->addChild(pArena);
            pArena->pChunkManager->OnContext3DReady();
        }
        if (pWithRoster) {
            pRemoteRobotController = New<PlaygroundRoster>(Ref<GameScene>(this));
        }
    }
    void OnUpdate(double, double) override { ++pUpdates; }
    void OnLateUpdate(double, double) override { ++pLateUpdates; }
};

inline Ref<BaseScene> MakePlaygroundScene(const Value& params) {
    return New<PlaygroundScene>(params);
}

/// Registers the playground under the empty scene's id and changes to it with the world as its parameter, running
/// the frames that the change takes.
template <class World>
Ref<PlaygroundScene> EnterPlayground(World& world, const Ref<UserArenaValueObject>& record) {
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "PlaygroundScene", &MakePlaygroundScene);
    Value params = Value::MakeMap();
    if (record) {
        params.set(GameScene::PARAM_LEVEL_DATA, Value(Ref<Object>(record)));
    }
    manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY, params);
    for (int32_t frame = 0; frame < 20 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    return PlaygroundScene::current();
}

}  // namespace tl::test
