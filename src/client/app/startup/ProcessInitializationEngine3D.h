#pragma once

#include "base/Ref.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class CustomCamera3D;
class Scene3D;
class ScreenState;
class Stage;

/// Step 7: the 3D engine. An unusable GPU shows its alert and the step never finishes; otherwise it makes the main
/// camera and the 3D scene on the main class and, on the scene's GPU context, the 2D layer and the shared
/// presentation objects, and then finishes.
class ProcessInitializationEngine3D final : public BaseEnqueableProcess {
public:
    static constexpr const char* MAIN_CAMERA_NAME = "Korvane3D Main Scene Camera";
    static constexpr const char* MAIN_SCENE_NAME = "Korvane3D Main Scene";
    static constexpr double DEFAULT_LIGHT_LEVEL = 0.4;
    static constexpr double LIGHT_X = 356;
    static constexpr double LIGHT_HEIGHT = 1000;
    static constexpr double LIGHT_Z = 356;
    static constexpr int32_t SORTED_LAYER = 10;
    static constexpr int32_t PARTICLE_POOL_SIZE = 1024;
    static constexpr int32_t PARTICLE_BUFFER_SIZE = 512;
    static constexpr int32_t PARTICLE_BUFFER_COUNT = 4;

    /// The 3D scene's viewport with the screen's offsets taken back out: the preview cameras cover the whole
    /// screen, a notch's margins too.
    static GpuRect PreviewViewport(const ScreenState& screen);

    explicit ProcessInitializationEngine3D(const Ref<Stage>& stage);
    std::string toString() const override { return describe("Engine 3D Node - "); }

protected:
    void onExecute() override;

private:
    void createScene();
    void onContextCreated();

    Ref<Stage> mStage;
    Ref<CustomCamera3D> mCamera;
    Ref<Scene3D> mScene;
};

}  // namespace tl
