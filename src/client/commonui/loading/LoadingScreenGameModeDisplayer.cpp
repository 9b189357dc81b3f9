/*
 * Switches one layout component on and off, starting hidden and doing nothing when the component
 * is null; subclasses can override OpenWith to use the arena, which the base ignores.
 */
#include "client/commonui/loading/LoadingScreenGameModeDisplayer.h"

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

LoadingScreenGameModeDisplayer::LoadingScreenGameModeDisplayer(const Ref<DisplayObject>& container)
    : mContainer(container) {
    Hide();
}

void LoadingScreenGameModeDisplayer::OpenWith(const Ref<UserArenaValueObject>& /*arena*/) {
    if (mContainer) {
        mContainer->setVisible(true);
    }
}

void LoadingScreenGameModeDisplayer::Hide() {
    if (mContainer) {
        mContainer->setVisible(false);
    }
}

}  // namespace tl
