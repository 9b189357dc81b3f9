#include "client/commonui/browser/BrowserBaseUserContentDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

BrowserBaseUserContentDisplayer::BrowserBaseUserContentDisplayer(const Ref<DisplayObject>& /*view*/, bool /*flag*/) {}

void BrowserBaseUserContentDisplayer::SetData(const Ref<UserContentValueObject>& /*content*/) {
    NotBuiltYet("the card of a creation");
}

void BrowserBaseUserContentDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("the card of a creation");
}

void BrowserBaseUserContentDisplayer::Dispose() {
    NotBuiltYet("the card of a creation");
}

}  // namespace tl
