#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A script step that clears the screen before a cut-scene: every open popup goes at once, without its closing
/// transition, a running social-item flow of the scene stops, and the script goes on.
class BaseProcessCloseAllPopups final : public BaseEnqueableProcess {
protected:
    void onExecute() override;
};

}  // namespace tl
