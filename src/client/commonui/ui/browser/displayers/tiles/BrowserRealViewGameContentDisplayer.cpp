#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

void BrowserRealViewGameContentDisplayer::EnablePreviewButton() {
    NotBuiltYet("the shops' preview of an item on the player's own robot");
}

}  // namespace tl
