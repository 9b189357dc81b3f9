/*
 * Routes both showing and hiding the level-up notice to NotBuiltYet, under one label.
 */
#include "client/commonui/hud/StatusDisplayers.h"

#include "base/NotBuiltYet.h"

namespace tl {

void LevelUpStatusDisplayer::Show() {
    NotBuiltYet("level-up notice");
}

void LevelUpStatusDisplayer::Hide(bool /*force*/) {
    NotBuiltYet("level-up notice");
}

}  // namespace tl
