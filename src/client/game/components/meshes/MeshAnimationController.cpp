/*
 * Drives a set of animation nodes as one: each call lifts the block on the model node, passes the
 * command to the registered nodes, then blocks again. The first node registered becomes the main
 * one; its mesh's completion event is passed on through the controller's signal, and it alone
 * supplies the clip's sound. When a node of a newly loaded model registers, the old nodes are
 * dropped and the main role moves to it. Dispose ends the signal, the nodes and the sound.
 */
#include "client/game/components/meshes/MeshAnimationController.h"

#include <algorithm>

#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/managers/sound/SoundPlayer.h"

namespace tl {

MeshAnimationController::MeshAnimationController(const Ref<DynamicMesh>& mainMesh)
    : pAnimationCompletedSignal(CustomSignal<>::getSignal()), mMainMesh(mainMesh),
      mSoundPlayer(New<SoundPlayer>(false)) {}

// Climbs the parent chain until it meets the main mesh, which counts as part of its own model. A
// null node, a detached one or a main mesh already gone gives false.
bool MeshAnimationController::belongsToModel(const Ref<Pivot3D>& node) const {
    Ref<DynamicMesh> main = mMainMesh.lock();
    if (!main || !node) {
        return false;
    }
    for (Ref<Pivot3D> each = node; each; each = each->parent()) {
        if (each.get() == static_cast<Pivot3D*>(main.get())) {
            return true;
        }
    }
    return false;
}

void MeshAnimationController::RegisterNode(const Ref<MeshAnimationNode>& node) {
    // A node registered twice would receive each command twice.
    if (!node || std::find(mNodes.begin(), mNodes.end(), node) != mNodes.end()) {
        return;
    }
    // After the model node loaded another model, the first node of the new model is the main one: the old main
    // node has left the model and would never complete again. The nodes of the model that left go with it, so that
    // they no longer keep that model alive.
    const bool anotherModel = pMainNode && !belongsToModel(pMainNode->pMesh) && belongsToModel(node->pMesh);
    if (anotherModel) {
        // Must run before the old nodes are disposed: disposing clears their mesh, and the
        // listener could then no longer be removed.
        stopListening();
        forgetNodesOutsideTheModel();
    }
    mNodes.push_back(node);
    // Say A1 is main beside A2 and B1 of a new model registers: A1 and A2 are dropped and B1
    // becomes main. B2 then finds its main node inside the model and is merely appended.
    if (!pMainNode || anotherModel) {
        pMainNode = node;
        listenTo(node);
    }
}

void MeshAnimationController::forgetNodesOutsideTheModel() {
    std::erase_if(mNodes, [this](const Ref<MeshAnimationNode>& each) {
        if (belongsToModel(each->pMesh)) {
            return false;
        }
        each->Dispose();
        return true;
    });
}

void MeshAnimationController::listenTo(const Ref<MeshAnimationNode>& node) {
    if (node && node->pMesh) {
        node->pMesh->animationComplete()->add(Bind(this, &MeshAnimationController::OnMainNodeComplete));
    }
}

void MeshAnimationController::stopListening() {
    if (pMainNode && pMainNode->pMesh) {
        pMainNode->pMesh->animationComplete()->remove(Bind(this, &MeshAnimationController::OnMainNodeComplete));
    }
}

void MeshAnimationController::OnMainNodeComplete(Ref<Pivot3D> /*node*/) {
    if (pAnimationCompletedSignal && !pAnimationCompletedSignal->isEmpty()) {
        pAnimationCompletedSignal->dispatch();
    }
}

void MeshAnimationController::setBlockOtherAnimations(bool value) {
    if (Ref<DynamicMesh> main = mMainMesh.lock()) {
        main->pCanBeAnimated = !value;
        main->pAnimChildren = !value;
    }
}

void MeshAnimationController::Play(std::string_view animName, int32_t mode, bool noBlend) {
    // Keeps the controller alive until the end, even if something called during playback drops the
    // last outside reference.
    Ref<MeshAnimationController> self(this);
    setBlockOtherAnimations(false);
    // Going by index and holding a reference lets the list change during the loop without leaving
    // a dangling iterator or node.
    for (size_t index = 0; index < mNodes.size(); ++index) {
        Ref<MeshAnimationNode> node = mNodes[index];
        node->Play(animName, mode, noBlend);
    }
    // The previous clip's sound ends even when the new clip has none.
    mSoundPlayer->Stop();
    if (pMainNode) {
        auto found = pMainNode->pSoundsPerAnimation.find(std::string(animName));
        if (found != pMainNode->pSoundsPerAnimation.end()) {
            mSoundPlayer->Play(found->second);
        }
    }
    setBlockOtherAnimations(true);
}

void MeshAnimationController::Fire(bool looped) {
    Play(MeshAnimationNode::LABEL_FIRE, looped ? MODE_LOOP : MODE_STOP);
}

void MeshAnimationController::Idle(bool looped, bool noBlend) {
    Play(MeshAnimationNode::LABEL_IDLE, looped ? MODE_LOOP : MODE_STOP, noBlend);
}

void MeshAnimationController::Reloading(bool looped) {
    Play(MeshAnimationNode::LABEL_RELOADING, looped ? MODE_LOOP : MODE_STOP);
}

void MeshAnimationController::Reloaded() {
    Play(MeshAnimationNode::LABEL_RELOADED, MODE_STOP);
}

void MeshAnimationController::GoToAndStop(double frame) {
    setBlockOtherAnimations(false);
    for (const Ref<MeshAnimationNode>& node : mNodes) {
        node->GoToAndStop(frame);
    }
    setBlockOtherAnimations(true);
}

void MeshAnimationController::SetFrameSpeed(double value, int32_t type) {
    if (type < 0 || type >= FRAME_SPEED_COUNT) {
        return;
    }
    if (!mFrameSpeeds) {
        mFrameSpeeds.emplace();
        mFrameSpeeds->fill(1);
    }
    // Factors start at 1, so a first call with 1 stops here and leaves the nodes untouched.
    if ((*mFrameSpeeds)[static_cast<size_t>(type)] == value) {
        return;
    }
    (*mFrameSpeeds)[static_cast<size_t>(type)] = value;
    // Multiplied afresh from all factors, so a factor of 0 can be undone later. With 0.5
    // underwater and 1.5 for speed the result is 0.75.
    mCombinedFrameSpeed = 1;
    for (double factor : *mFrameSpeeds) {
        mCombinedFrameSpeed *= factor;
    }
    for (size_t index = mNodes.size(); index-- > 0;) {
        mNodes[index]->SetFrameSpeed(mCombinedFrameSpeed);
    }
}

void MeshAnimationController::Stop() {
    setBlockOtherAnimations(false);
    for (size_t index = mNodes.size(); index-- > 0;) {
        mNodes[index]->Stop();
    }
    mSoundPlayer->Stop();
    setBlockOtherAnimations(true);
}

void MeshAnimationController::Dispose() {
    // The field is emptied before the signal is released, so a completion arriving during the rest
    // of the teardown finds nothing to dispatch.
    if (Ref<CustomSignal<>> signal = std::exchange(pAnimationCompletedSignal, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    // Needs both the main node and its mesh, hence its place ahead of the lines that clear them.
    stopListening();
    pMainNode = nullptr;
    for (size_t index = mNodes.size(); index-- > 0;) {
        mNodes[index]->Dispose();
    }
    mNodes.clear();
    if (mSoundPlayer) {
        mSoundPlayer->Stop();
        mSoundPlayer = nullptr;
    }
}

}  // namespace tl
