#pragma once

#include "client/managers/popups/transitions/BasePopupTransition.h"

namespace tl {

/// The default popup transition: the popup grows from half its size about its centre while it fades in.
class ScaleFromCenterPopupTransition : public BasePopupTransition {};

}  // namespace tl
