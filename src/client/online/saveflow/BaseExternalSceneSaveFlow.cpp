/*
 * Clears the flow's weak link to its editor when the flow ends.
 */
#include "client/online/saveflow/BaseExternalSceneSaveFlow.h"

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

void BaseExternalSceneSaveFlow::Dispose() {
    pScene = nullptr;
}

}  // namespace tl
