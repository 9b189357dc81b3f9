#pragma once

#include "base/Ref.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class MiningLayerPreloader;
class MiningScene;

/// The preparation step that loads the layer files of the mine's record and finishes once all have loaded; when one
/// fails the scene leaves for the lobby and the step never finishes.
class ProcessPreloadMiningLayers final : public BaseEnqueableProcess {
public:
    ProcessPreloadMiningLayers(const Ref<MiningScene>& scene, const Ref<MiningLayerPreloader>& preloader,
                               std::string loadingId);

    std::string toString() const override { return describe("Mining Layers Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    Weak<MiningScene> mScene;
    Ref<MiningLayerPreloader> mPreloader;
};

}  // namespace tl
