#pragma once

#include <string>
#include <utility>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/Clock.h"
#include "platform/frame/IEnterFrameListener.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {

/// Stands in for the 3D scene's frame step: advances the frame clock as the pass begins, as the scene does, and runs
/// the main update's scene manager.
class FrameStepStandIn final : public IEnterFrameListener, public IFrameStartListener {
public:
    void onFrameStart() override {
        DeltaTime::Update();
        mClockAdvanced = true;
    }
    void onEnterFrame(double) override {
        if (!std::exchange(mClockAdvanced, false)) {
            DeltaTime::Update();
        }
        SceneManager::GetInstance()->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
        TweenManager::GetInstance()->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
    }

private:
    bool mClockAdvanced = false;
};

/// A bound stage with a stepped clock, the application state, an off-screen GPU context under the 2D layer and a
/// fresh scene manager: the client's start-up without its network steps.
class SceneWorld {
public:
    static constexpr double FRAME_MS = 16.667;

    SceneWorld() {
        Clock::SetProcessMs(1000);
        OSConfig::Initialize();
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        mError = error;
        mStage->setGpuContext(mContext);
        mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
        mLayer->initialize();
        StageController::getInstance()->enterFrameNoClosure()->add(mFrameStep);
        StageController::getInstance()->enterFrameNoClosure()->setFrameStartListener(mFrameStep);
        // Play scenes read the player's input through the gamepad, which start-up sets up before any scene.
        Gamepad::init(mStage);
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
    }

    ~SceneWorld() {
        // The program never ends a scene without disposing it; neither does a test.
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        SceneManager::ResetInstance();
        Gamepad::resetForTests();
        mLayer->dispose();
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        GlobalData::GetInstance()->Clear();
        Clock::UseRealClocks();
    }

    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    /// One frame of a 60-fps run.
    void frame(double ms = FRAME_MS) {
        Clock::AdvanceProcessMs(ms);
        mStage->enterFrame();
    }

    bool hasGpu() const { return static_cast<bool>(mContext); }
    const std::string& gpuError() const { return mError; }
    const Ref<GpuContext>& context() const { return mContext; }

private:
    Ref<Stage> mStage = New<Stage>(1024, 768);
    Ref<GpuContext> mContext;
    std::string mError;
    Ref<Plovette> mLayer;
    Ref<FrameStepStandIn> mFrameStep = New<FrameStepStandIn>();
};

}  // namespace tl::test
