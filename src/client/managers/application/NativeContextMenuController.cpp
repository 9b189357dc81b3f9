#include "client/managers/application/NativeContextMenuController.h"

#include "base/NotBuiltYet.h"
#include "client/config/OSConfig.h"

namespace tl {

void NativeContextMenuController::Init() {
    // Only the browser edition replaces the runtime's right-click menu; the installed editions keep none.
    if (!OSConfig::IsWeb()) {
        return;
    }
    NotBuiltYet("the browser edition's right-click menu and page ping");
}

}  // namespace tl
