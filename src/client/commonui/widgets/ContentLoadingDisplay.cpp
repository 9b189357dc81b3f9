#include "client/commonui/widgets/ContentLoadingDisplay.h"

#include "base/NotBuiltYet.h"

namespace tl {

ContentLoadingDisplay::ContentLoadingDisplay(double x, double y, double /*width*/, double /*height*/) {
    setX(x);
    setY(y);
}

void ContentLoadingDisplay::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("loading spinner");
}

}  // namespace tl
