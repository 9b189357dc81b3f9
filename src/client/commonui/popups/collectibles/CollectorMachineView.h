#pragma once

#include <string_view>

#include "base/Ref.h"

namespace tl {

class CustomCamera3D;
class CustomPivot3D;
class DynamicMesh;
class RenderToTextureHandler;
class SimpleVoxelMesh;

/// The collector machine of the trades tab, drawn live into the tab's 3D image: the machine's model standing on its
/// stage (a prefab of blocks), seen from the front and a little from the side by a camera of its own. The machine
/// idles, turning its drum, and plays its trade once for every trade the player makes.
class CollectorMachineView final : public virtual Object {
public:
    static constexpr std::string_view MODEL = "mesh.collectibles.collector_machine";
    static constexpr std::string_view STAGE = "world.prefab.redeem_prefab";
    static constexpr std::string_view IDLE_CLIP = "idle";
    static constexpr std::string_view TRADE_CLIP = "redeem";
    /// The trade clip's length in frames of the model's timeline.
    static constexpr int32_t TRADE_FRAMES = 36;

    explicit CollectorMachineView(const Ref<RenderToTextureHandler>& image);

    /// Builds the stage and the machine the first time, and points the image's camera at them.
    void SetupCamera();
    /// The machine plays its trade, from its start even when one is playing.
    void PlayTrade();
    void Update(double time, double deltaTime);
    void Dispose();

    bool isSetUp() const { return static_cast<bool>(mStage); }
    bool isTrading() const { return mTradeLeftMs > 0; }
    const Ref<DynamicMesh>& machine() const { return mMachine; }
    /// Whether the stage's blocks were read and built.
    bool hasStageBlocks() const { return static_cast<bool>(mStageBlocks); }

private:
    void buildStage();
    void buildMachine();
    void onMachineLoaded();
    void placeCamera();

    Ref<RenderToTextureHandler> mImage;
    Ref<CustomPivot3D> mStage;
    Ref<SimpleVoxelMesh> mStageBlocks;
    Ref<DynamicMesh> mMachine;
    Ref<CustomCamera3D> mCamera;
    double mTradeLeftMs = 0;
    bool mDisposed = false;
};

}  // namespace tl
