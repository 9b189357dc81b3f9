#include "plovettecustom/display/DisplayObject.h"

#include <cmath>

#include "base/NotBuiltYet.h"

namespace tl {

void DisplayObject::removeFromParent(bool dispose) {
    NotBuiltYet("2D display list");
}

void DisplayObject::dispose() {
    NotBuiltYet("2D display list");
}

double DisplayObject::getNumberProperty(std::string_view property) const {
    return property == "alpha" ? alpha : NAN;
}

bool DisplayObject::setNumberProperty(std::string_view property, double value) {
    if (property != "alpha") {
        return false;
    }
    alpha = value;
    return true;
}

}  // namespace tl
