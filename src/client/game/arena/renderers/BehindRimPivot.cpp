/*
 * Leaves a group of meshes out of a pass only when the rim hides every child's box from the
 * drawing camera; without a camera, a rim or children the group stays subject to the ordinary view
 * test alone.
 */
#include "client/game/arena/renderers/BehindRimPivot.h"

#include "client/game/arena/renderers/WorldRim.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"

namespace tl {

BehindRimPivot::BehindRimPivot(std::string_view name, const Ref<WorldRim>& rim) : Pivot3D(name), mRim(rim) {}

bool BehindRimPivot::inView() {
    return Pivot3D::inView() && !Hidden();
}

bool BehindRimPivot::Hidden() {
    const Ref<Scene3D> scene = this->scene();
    const Camera3D* camera = scene ? scene->drawingCamera() : nullptr;
    if (!camera || !mRim || children().empty()) {
        return false;
    }
    mChildCorners.resize(children().size());
    for (size_t index = 0; index < children().size(); ++index) {
        const Ref<Mesh3D> mesh = As<Mesh3D>(children()[index]);
        // A child that is no mesh, or has children of its own, cannot be judged by one box, so the
        // whole group stays visible.
        if (!mesh || !mesh->children().empty()) {
            return false;
        }
        const Bounds3D& box = mesh->bounds();
        if (box.empty) {
            continue;
        }
        if (!mRim->Hides(*camera, mChildCorners[index].of(*mesh, box.min, box.max))) {
            return false;
        }
    }
    return true;
}

}  // namespace tl
