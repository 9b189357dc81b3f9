#pragma once

#include "base/Ref.h"

namespace tl {

class BasePopup;

/// How a popup transition reports to whoever shows the popup: entry finished, exit started, exit finished.
class IPopupTransitionListener : public virtual Object {
public:
    virtual void onTransitionEntered(const Ref<BasePopup>& popup) = 0;
    virtual void onTransitionExit(const Ref<BasePopup>& popup) = 0;
    virtual void onTransitionExited(const Ref<BasePopup>& popup) = 0;
};

}  // namespace tl
