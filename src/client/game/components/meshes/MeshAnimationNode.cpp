/*
 * Binds catalogue clips to one mesh: RegisterAnimation turns each clip into a frame label and
 * stores its blend frames and sound under the same name, which Play later looks up. Sounds are
 * only kept here; the controller plays them. After Dispose the mesh is null and the other calls do
 * nothing.
 */
#include "client/game/components/meshes/MeshAnimationNode.h"

#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"

namespace tl {

namespace {

// Any value other than 0 and 1, including unknown ones, stops at the end.
AnimationMode ModeOf(int32_t mode) {
    switch (mode) {
    case 0:
        return AnimationMode::Loop;
    case 1:
        return AnimationMode::PingPong;
    default:
        return AnimationMode::Stop;
    }
}

}  // namespace

MeshAnimationNode::MeshAnimationNode(const Ref<Pivot3D>& mesh) : pMesh(mesh) {}

void MeshAnimationNode::RegisterAnimation(const Ref<MeshAnimationCatalogItemValueObject>& animation) {
    if (!animation || !pMesh) {
        return;
    }
    const AnimationLabel& label = animation->Label;
    const double speed =
        label.frameRate > 0 ? label.frameRate : MeshAnimationCatalogItemValueObject::DEFAULT_FRAME_RATE;
    // The label's end is one past the clip's last frame: frames 0 to 29 are given as 0 and 30. A
    // frame rate of zero or below falls back to the default.
    pMesh->addLabel(FrameLabel{label.name, label.firstFrame, label.lastFrame + 1, speed});
    mBlendFrames[label.name] = animation->BlendFrames;
    if (!animation->SoundId.empty()) {
        pSoundsPerAnimation[label.name] = SoundConfig::GetFrom(animation->SoundId, SOUND_PRIORITY, SOUND_MAX_INSTANCES);
    }
}

void MeshAnimationNode::Play(std::string_view label, int32_t mode, bool noBlend) {
    if (!pMesh) {
        return;
    }
    int32_t blend = 0;
    if (!noBlend) {
        auto found = mBlendFrames.find(std::string(label));
        // A label that was never registered plays without blending.
        blend = found == mBlendFrames.end() ? 0 : found->second;
    }
    pMesh->gotoAndPlay(label, blend, ModeOf(mode));
}

void MeshAnimationNode::GoToAndStop(double frame) {
    if (pMesh) {
        pMesh->gotoAndStop(frame);
    }
}

void MeshAnimationNode::SetFrameSpeed(double value) {
    if (pMesh) {
        pMesh->setFrameSpeed(value);
    }
}

void MeshAnimationNode::Stop() {
    if (pMesh) {
        pMesh->gotoAndStop(0);
    }
}

void MeshAnimationNode::Dispose() {
    if (pMesh) {
        pMesh->gotoAndStop(0);
    }
    pMesh = nullptr;
    pSoundsPerAnimation.clear();
    mBlendFrames.clear();
}

}  // namespace tl
