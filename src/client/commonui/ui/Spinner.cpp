#include "client/commonui/ui/Spinner.h"

#include <cmath>

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

void Spinner::OnConstructed() {
    DynamicImage::OnConstructed();
    addedSignal()->add(Bind(this, &Spinner::onFirstAdded));
    Load(RESOURCE);
}

void Spinner::onFirstAdded() {
    if (mPlaced) {
        return;
    }
    mPlaced = true;
    addedSignal()->remove(Bind(this, &Spinner::onFirstAdded));
    Ref<DisplayObjectContainer> parent = pParent.lock();
    if (!parent || x() != 0 || y() != 0) {
        return;
    }
    // Measured without itself, so that it centres on what is already there.
    DisplayObject::setVisible(false);
    pAvoidBounds = true;
    setX(parent->width() / 2);
    setY(parent->height() / 2);
    DisplayObject::setVisible(true);
    pAvoidBounds = false;
}

void Spinner::OnLoaded() {
    // It turns about its centre, measured in its own space whatever its turn or scale.
    const Rectangle own = getBounds(this);
    setPivotX(std::floor(own.width / 2));
    setPivotY(std::floor(own.height / 2));
}

void Spinner::setVisible(bool value) {
    setRotation(0);
    DynamicImage::setVisible(value);
}

void Spinner::Update(double /*time*/, double deltaTime) {
    if (visible()) {
        setRotation(rotation() + deltaTime * RADIANS_PER_MS);
    }
}

}  // namespace tl
