/*
 * Lets a node flagged as always visible pass the view test and ignore hide, and makes disposal run
 * once by setting its flag before the base disposal starts.
 */
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

CustomPivot3D::CustomPivot3D(bool alwaysVisible, std::string_view name)
    : Pivot3D(name.empty() ? std::string_view("CustomPivot3D") : name), pAlwaysVisible(alwaysVisible) {}

bool CustomPivot3D::inView() {
    return pAlwaysVisible || Pivot3D::inView();
}

void CustomPivot3D::hide(bool lockVisibility) {
    if (!pAlwaysVisible) {
        Pivot3D::hide(lockVisibility);
    }
}

void CustomPivot3D::dispose() {
    if (mBaseDisposed) {
        return;
    }
    mBaseDisposed = true;
    Pivot3D::dispose();
}

}  // namespace tl
