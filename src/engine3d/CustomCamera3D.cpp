#include "engine3d/CustomCamera3D.h"

namespace tl {

CustomCamera3D::CustomCamera3D(std::string_view name) : Camera3D(name) {}

Ref<Pivot3D> CustomCamera3D::clone() {
    auto copy = New<CustomCamera3D>(name);
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
