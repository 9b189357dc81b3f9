/*
 * Looks up one sprite in a parent layout and drives its visibility, with both show paths setting
 * one flag so that the default fill never runs after the panel has been shown.
 */
#include "client/commonui/ui/BaseContainerDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

BaseContainerDisplayer::BaseContainerDisplayer(std::string_view containerName,
                                               const Ref<PlovetteJSONSprite>& parentLayout)
    : mMainContainer(parentLayout ? parentLayout->GetComponentByName<Sprite>(containerName) : nullptr) {}

void BaseContainerDisplayer::Show() {
    if (!mShownOnce) {
        FillData();
        mShownOnce = true;
    }
    setContainerVisible(true);
}

void BaseContainerDisplayer::ShowWithData(const Value& data) {
    // A later plain Show then keeps this data instead of running FillData over it.
    mShownOnce = true;
    setContainerVisible(true);
    FillWithData(data);
}

void BaseContainerDisplayer::Hide() {
    setContainerVisible(false);
}

void BaseContainerDisplayer::Update(double /*time*/, double /*deltaTime*/) {}

void BaseContainerDisplayer::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before the hook, so a Dispose made from inside OnDispose returns at once.
    mDisposed = true;
    OnDispose();
}

void BaseContainerDisplayer::setContainerVisible(bool value) {
    if (mMainContainer) {
        mMainContainer->setVisible(value);
    }
}

}  // namespace tl
