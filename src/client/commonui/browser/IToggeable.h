#pragma once

#include "base/Ref.h"

namespace tl {

class BrowserUserContentPanelDisplayerBase;

/// A popup beside which side panels slide open, moving its body aside when a panel does not fit on the stage.
class IToggeable : public virtual Object {
public:
    /// Opens the panel, or closes it when it is the one open.
    virtual void TogglePanel(const Ref<BrowserUserContentPanelDisplayerBase>& panel) = 0;
};

}  // namespace tl
