/*
 * Hands the scene's current layers to the preloader and finishes the step when it reports success.
 * Both callbacks hold weak references, so a load under way keeps neither the step nor the scene
 * alive, and a result that comes after either is gone is dropped.
 */
#include "client/game/scenes/mining/process/ProcessPreloadMiningLayers.h"

#include <utility>

#include "client/game/scenes/mining/MiningLayerPreloader.h"
#include "client/game/scenes/mining/MiningScene.h"

namespace tl {

ProcessPreloadMiningLayers::ProcessPreloadMiningLayers(const Ref<MiningScene>& scene,
                                                       const Ref<MiningLayerPreloader>& preloader,
                                                       std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mScene(scene), mPreloader(preloader) {}

void ProcessPreloadMiningLayers::onExecute() {
    const Ref<MiningScene> scene = mScene.lock();
    // The scene is held weakly and dispose() drops the preloader, so either can be missing here;
    // then no load starts.
    if (!scene || !mPreloader) {
        return;
    }
    Weak<ProcessPreloadMiningLayers> weak(Ref<ProcessPreloadMiningLayers>(this));
    mPreloader->Load(scene->pCurrentLayers, Callback<void()>([weak] {
                         // Finish() needs the step to exist still and to have a finish callback.
                         if (Ref<ProcessPreloadMiningLayers> node = weak.lock(); node && node->mFinishCallback) {
                             node->Finish();
                         }
                     }),
                     Callback<void()>([weakScene = mScene] {
                         if (Ref<MiningScene> failed = weakScene.lock()) {
                             failed->OnLayersFailed();
                         }
                     }));
}

void ProcessPreloadMiningLayers::dispose() {
    BaseEnqueableProcess::dispose();
    mPreloader = nullptr;
}

}  // namespace tl
