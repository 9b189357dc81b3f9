/*
 * A two-state switch that attaches itself to its host and keeps its state in two flags, whether it
 * is shown and which mode is on. Init and Toggle change the flags, and refresh alone carries them
 * over to the buttons and the text. Because the flags are stored, Init may come before or after
 * the layout's components exist.
 */
#include "client/commonui/choiceoverlay/PrivateModeDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

PrivateModeDisplayer::PrivateModeDisplayer(const Ref<DisplayObjectContainer>& host) : mHost(host) {}

void PrivateModeDisplayer::OnConstructed() {
    DynamicSprite::OnConstructed();
    // The host is held weakly, so this child does not keep its parent alive. If the host is
    // already gone, the switch is attached to nothing.
    const Ref<DisplayObjectContainer> host = mHost.lock();
    if (!host) {
        return;
    }
    Ref<DisplayObjectContainer> place;
    if (const auto layout = As<PlovetteJSONSprite>(host)) {
        place = layout->GetComponentByName<DisplayObjectContainer>("private_mode_container");
    }
    (place ? place : host)->addChild(Ref<DisplayObject>(this));
    // Hidden until Init asks for it to be shown.
    setVisible(false);
}

void PrivateModeDisplayer::OnComponentsCreated() {
    mPublicButton = GetComponentByName<BaseButton>("public_button");
    mPrivateButton = GetComponentByName<BaseButton>("private_button");
    mText = GetComponentByName<TextField>("mode_text");
    // Both buttons share one handler, since a tap on whichever is visible just flips the mode.
    for (const Ref<BaseButton>& button : {mPublicButton, mPrivateButton}) {
        if (button) {
            button->triggeredSignal()->add(Bind(this, &PrivateModeDisplayer::onTapped));
        }
    }
    // Applies the flags of an Init that ran while the buttons and text were still null.
    refresh();
}

void PrivateModeDisplayer::Init(bool show, bool publicMode) {
    mShow = show;
    mPublicMode = publicMode;
    refresh();
}

void PrivateModeDisplayer::Toggle() {
    mPublicMode = !mPublicMode;
    // Only a toggle writes the session's flag; Init merely takes over the value it is given.
    UserSessionHelper::pChoiceSessionHelper->pPublicMode = mPublicMode;
    refresh();
}

void PrivateModeDisplayer::onTapped(const Ref<BaseButton>&) {
    Toggle();
}

void PrivateModeDisplayer::refresh() {
    setVisible(mShow);
    // The button shows the mode that a tap switches to.
    if (mPublicButton) {
        mPublicButton->setVisible(!mPublicMode);
    }
    if (mPrivateButton) {
        mPrivateButton->setVisible(mPublicMode);
    }
    if (mText) {
        // Unlike the buttons, the text names the mode that is on now: in public mode it reads
        // public while the private button is visible.
        mText->setText(localize(mPublicMode ? TEXT_PUBLIC : TEXT_PRIVATE));
    }
}

}  // namespace tl
