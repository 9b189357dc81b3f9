#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"

namespace tl {

EditorChangeActionsDisplayer::EditorChangeActionsDisplayer(const Ref<PlovetteJSONSprite>& hud)
    : mContainer(hud ? hud->GetComponentByName<DisplayObject>(CONTAINER) : nullptr) {}

void EditorChangeActionsDisplayer::Hide() {
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

bool EditorChangeActionsDisplayer::visible() const {
    return mContainer && mContainer->visible();
}

void EditorChangeActionsDisplayer::Update(double, double) {
    if (visible()) {
        // Only the editor tools show the row, and they do not exist yet.
        NotBuiltYet("the editors' change buttons following their selection");
    }
}

void EditorChangeActionsDisplayer::Dispose() {
    mContainer = nullptr;
}

}  // namespace tl
