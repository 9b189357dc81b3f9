#include "client/commonui/ui/BaseCheckBox.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BaseCheckBox::OnComponentsCreated() {
    mButton = GetComponentByName<BaseButton>("button");
    mTick = GetComponentByName<DisplayObject>("tick");
    mLabel = GetComponentByName<TextField>("label");
    // The tick lies over the button; a tap on it is a tap on the box.
    if (mTick) {
        mTick->touchable = false;
    }
    if (mButton) {
        mButton->setSelectable(true);
        // A ticked box still takes the tap that unticks it.
        mButton->setLockAtSelected(false);
        mButton->triggeredSignal()->add(Bind(this, &BaseCheckBox::onTriggered));
    }
    setSelected(mPendingSelected);
    if (mPendingLabel) {
        setLabel(*mPendingLabel);
    }
}

const Ref<CustomSignal<>>& BaseCheckBox::onChange() {
    if (!mOnChange) {
        mOnChange = CustomSignal<>::getSignal();
    }
    return mOnChange;
}

bool BaseCheckBox::selected() const {
    return mButton ? mButton->selected() : mPendingSelected;
}

void BaseCheckBox::showTick(bool value) {
    if (!mTick) {
        return;
    }
    // A tick whose picture is still loading shows itself once it has loaded, unless it is told otherwise.
    if (Ref<DynamicImage> picture = As<DynamicImage>(mTick)) {
        picture->set_inner_visibility(value);
    }
    mTick->setVisible(value);
}

void BaseCheckBox::setSelected(bool value) {
    mPendingSelected = value;
    showTick(value);
    if (mButton) {
        mButton->setSelected(value);
    }
}

void BaseCheckBox::onTriggered() {
    // The button has toggled itself already: listeners read the new state.
    Ref<BaseCheckBox> self(this);
    if (mOnChange && !mOnChange->isEmpty()) {
        mOnChange->dispatch();
    }
    if (mButton) {
        showTick(mButton->selected());
    }
}

void BaseCheckBox::setLabel(const std::string& key) {
    mPendingLabel = key;
    if (mLabel) {
        mLabel->setText(localize(key));
    }
}

void BaseCheckBox::setHtmlLabel(const std::string& key) {
    if (mLabel) {
        mLabel->setHtmlText(localize(key));
    }
}

void BaseCheckBox::setLabelFont(const std::string& font) {
    if (mLabel) {
        mLabel->setFontName(font);
    }
}

void BaseCheckBox::OnDispose() {
    if (mButton) {
        mButton->triggeredSignal()->remove(Bind(this, &BaseCheckBox::onTriggered));
    }
    if (mOnChange) {
        CustomSignal<>::releaseSignal(mOnChange);
        mOnChange = nullptr;
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
