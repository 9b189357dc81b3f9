#include "client/commonui/tooltips/BaseInteractionTooltip.h"

namespace tl {

BaseInteractionTooltip::BaseInteractionTooltip() : LobbyTriggerTooltip(nullptr, nullptr) {}

void BaseInteractionTooltip::SetupAt(int32_t x, int32_t y, int32_t z, const Ref<Pivot3D>& pivot,
                                     const std::string& caption) {
    mX = x;
    mY = y;
    mZ = z;
    pPivot = pivot;
    setText(caption);
}

}  // namespace tl
