/*
 * Turns the clips of an animation group into an endless round on one controller. GetForType builds
 * the list of names, Start subscribes to the controller's completion signal and plays the first
 * clip, and each completion then plays the next. The controller is held weakly, so once it is gone
 * the cycler does nothing.
 */
#include "client/game/components/meshes/MeshAnimationCycler.h"

#include <algorithm>

#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"

namespace tl {

Ref<MeshAnimationCycler> MeshAnimationCycler::GetForType(const Ref<MeshAnimationController>& controller,
                                                         const Ref<BaseCatalogItemValueObject>& /*item*/,
                                                         const std::string& animationGroupId) {
    const MeshAnimationCatalogItemCollection::ClipList* clips =
        CatalogsModel::pMeshAnimationsCatalog->GetAnimationsFor(animationGroupId);
    if (!controller || !clips || clips->empty()) {
        return nullptr;
    }
    std::vector<std::string> names;
    for (const Ref<MeshAnimationCatalogItemValueObject>& clip : *clips) {
        names.push_back(clip->Label.name);
    }
    // The idle clip opens every round.
    auto idle = std::find(names.begin(), names.end(), MeshAnimationNode::LABEL_IDLE);
    if (idle != names.end()) {
        // Moves idle to the front and keeps the order of the rest: fire, idle, reloading becomes
        // idle, fire, reloading.
        std::rotate(names.begin(), idle, idle + 1);
    }
    return New<MeshAnimationCycler>(controller, std::move(names));
}

MeshAnimationCycler::MeshAnimationCycler(const Ref<MeshAnimationController>& controller, std::vector<std::string> clips)
    : mController(controller), mClips(std::move(clips)) {}

void MeshAnimationCycler::Start() {
    Ref<MeshAnimationController> controller = mController.lock();
    if (mRunning || !controller || mClips.empty() || !controller->pAnimationCompletedSignal) {
        return;
    }
    // Set before the first playNext, which returns at once unless the cycler is running.
    mRunning = true;
    controller->pAnimationCompletedSignal->add(Bind(this, &MeshAnimationCycler::playNext));
    playNext();
}

void MeshAnimationCycler::playNext() {
    Ref<MeshAnimationController> controller = mController.lock();
    if (!mRunning || !controller) {
        return;
    }
    const std::string clip = mClips[mNext];
    // Advanced before playing, so that current() already names this clip during the call. With
    // three clips the index runs 0, 1, 2 and wraps to 0.
    mNext = (mNext + 1) % mClips.size();
    controller->Play(clip, MeshAnimationController::MODE_STOP);
}

void MeshAnimationCycler::Dispose() {
    if (Ref<MeshAnimationController> controller = mController.lock()) {
        // A disposed controller has a null signal, and then there is nothing to unsubscribe from.
        if (controller->pAnimationCompletedSignal) {
            controller->pAnimationCompletedSignal->remove(Bind(this, &MeshAnimationCycler::playNext));
        }
    }
    mRunning = false;
    mController.reset();
}

}  // namespace tl
