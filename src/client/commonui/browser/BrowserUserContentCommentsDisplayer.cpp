#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

BrowserUserContentCommentsDisplayer::BrowserUserContentCommentsDisplayer(const Ref<DynamicSprite>& /*popup*/) {}

void BrowserUserContentCommentsDisplayer::Show(const Ref<UserContentValueObject>& /*content*/) {
    NotBuiltYet("the comments panel of a creation");
}

void BrowserUserContentCommentsDisplayer::Hide() {
    NotBuiltYet("the comments panel of a creation");
}

void BrowserUserContentCommentsDisplayer::Toggle() {
    NotBuiltYet("the comments panel of a creation");
}

bool BrowserUserContentCommentsDisplayer::IsOpen() const {
    NotBuiltYet("the comments panel of a creation");
    return false;
}

double BrowserUserContentCommentsDisplayer::PanelSize() const {
    NotBuiltYet("the comments panel of a creation");
    return 0;
}

void BrowserUserContentCommentsDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("the comments panel of a creation");
}

void BrowserUserContentCommentsDisplayer::Dispose() {
    NotBuiltYet("the comments panel of a creation");
}

}  // namespace tl
