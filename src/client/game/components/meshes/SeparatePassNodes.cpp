/*
 * Holds nodes hidden from the scene's normal pass and draws them on request, in the order in which
 * they were added. Draw shows a node just for its own drawNode call and hides it again, so that
 * the normal pass goes on skipping it. The list owns a reference to each node, which keeps it
 * alive until Remove or Clean.
 */
#include "client/game/components/meshes/SeparatePassNodes.h"

#include "client/app/GlobalData.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"

namespace tl {

int32_t SeparatePassNodes::indexOf(const Pivot3D* node) const {
    for (size_t index = 0; index < mEntries.size(); ++index) {
        if (mEntries[index].node.get() == node) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

void SeparatePassNodes::Add(const Ref<Pivot3D>& node, const Ref<Camera3D>& camera) {
    if (!node) {
        return;
    }
    node->hide();
    if (const int32_t index = indexOf(node.get()); index >= 0) {
        mEntries[static_cast<size_t>(index)].camera = camera;
        return;
    }
    mEntries.push_back(Entry{node, camera});
}

void SeparatePassNodes::Remove(const Ref<Pivot3D>& node) {
    if (const int32_t index = indexOf(node.get()); index >= 0) {
        mEntries.erase(mEntries.begin() + index);
    }
}

void SeparatePassNodes::ClearDepthIn(const Camera3D& camera) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    const Ref<GpuContext>& context = scene->context();
    // The scissor limits the clear to this camera's viewport; it is lifted afterwards so that
    // later work on the context is not cut to it.
    context->setScissorRectangle(camera.viewport());
    context->clear(0, 0, 0, 0, 1, 0, CLEAR_DEPTH);
    context->setScissorRectangle(std::nullopt);
}

void SeparatePassNodes::Draw(const Ref<Camera3D>& fallbackCamera, bool clearDepth) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!scene || !scene->context() || scene->context()->isLost()) {
        return;
    }
    // The size is read anew on each turn, because drawing a node may shorten the list.
    for (size_t index = 0; index < mEntries.size(); ++index) {
        // Held for the draw: a node's drawing may take it out of the list.
        const Entry entry = mEntries[index];
        const Ref<Camera3D> camera = entry.camera ? entry.camera : fallbackCamera;
        if (!camera || entry.node->avoidRendering()) {
            continue;
        }
        if (clearDepth) {
            ClearDepthIn(*camera);
        }
        entry.node->show();
        scene->drawNode(entry.node, true, nullptr, camera);
        entry.node->hide();
    }
}

}  // namespace tl
