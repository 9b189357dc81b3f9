#pragma once

#include <cstdint>

#include "base/ClassOf.h"
#include "base/Value.h"

namespace tl {

class BasePopup;
class BasePopupTransition;

/// A popup request as the popup manager keeps it until the popup is shown.
class EnqueuedPopup final : public virtual Object {
public:
    EnqueuedPopup(ClassOf<BasePopup> popupClass, ClassOf<BasePopupTransition> transitionClass, Value params,
                  int32_t layer, int32_t dock)
        : pPopupClass(popupClass), pPopupTransition(transitionClass), pPopupParams(std::move(params)), pLayer(layer),
          pDock(dock) {}

    ClassOf<BasePopup> pPopupClass;
    /// Empty for the default transition.
    ClassOf<BasePopupTransition> pPopupTransition;
    Value pPopupParams;
    int32_t pLayer;
    int32_t pDock;
};

}  // namespace tl
