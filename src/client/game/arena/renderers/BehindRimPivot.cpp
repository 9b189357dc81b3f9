#include "client/game/arena/renderers/BehindRimPivot.h"

#include <array>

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
    std::array<Vec3, 8> corners;
    for (const Ref<Pivot3D>& child : children()) {
        const Ref<Mesh3D> mesh = As<Mesh3D>(child);
        if (!mesh || !mesh->children().empty()) {
            return false;
        }
        const Bounds3D& box = mesh->bounds();
        if (box.empty) {
            continue;
        }
        for (int32_t k = 0; k < 8; ++k) {
            const Vec3 corner((k & 1) ? box.max.x : box.min.x, (k & 2) ? box.max.y : box.min.y,
                              (k & 4) ? box.max.z : box.min.z);
            mesh->localToGlobal(corner, corners[k]);
        }
        if (!mRim->Hides(*camera, corners)) {
            return false;
        }
    }
    return true;
}

}  // namespace tl
