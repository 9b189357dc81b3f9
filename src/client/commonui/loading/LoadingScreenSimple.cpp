/*
 * Runs the busy overlay through a single fade slot: Show and Hide each stop the running fade and
 * start their own from the current alpha, so a change of direction midway does not jump. Show also
 * stores the message without its dots, and OnUpdate adds the counted dots and turns the spinner
 * while the overlay is visible. Initialisation is not automatic; Show asks for it first.
 */
#include "client/commonui/loading/LoadingScreenSimple.h"

#include <utility>

#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// The empty form belongs to the cycle, and the count below must match the number of entries
// because it bounds the index.
constexpr const char* LOADING_DOT_FORMS[] = {"", LoadingScreenSimple::DOT_1, LoadingScreenSimple::DOT_2,
                                             LoadingScreenSimple::DOT_3};
constexpr int32_t LOADING_DOT_FORM_COUNT = 4;

}  // namespace

void LoadingScreenSimple::OnComponentsCreated() {
    mSpinner = GetComponentByName<DisplayObject>("spinner");
    mText = GetComponentByName<TextField>("loading_text");
    if (mSpinner) {
        // The pivot goes to the middle so that the spinner turns about its centre; adding the
        // pivot to the position makes up for the shift.
        mSpinner->setPivotX(mSpinner->width() * 0.5);
        mSpinner->setPivotY(mSpinner->height() * 0.5);
        mSpinner->setX(mSpinner->x() + mSpinner->pivotX());
        mSpinner->setY(mSpinner->y() + mSpinner->pivotY());
    }
    setAlpha(0);
    showMessage();
}

void LoadingScreenSimple::Show(const std::optional<std::string>& text, bool force) {
    InitManually();
    setVisible(true);
    stopFade();
    mFade = TweenAlpha::Create();
    // A forced showing drops the wait before the fade, not the fade itself.
    mFade->Tween(Ref<Object>(this), alpha(), 1, FADE_DURATION, nullptr, force ? 0 : FADE_DELAY);
    // The overlay holds the tween, so the callback keeps a weak reference; a strong one would make
    // the two keep each other alive.
    mFade->OnComplete([self = Weak<LoadingScreenSimple>(this)](const Value&) {
        if (Ref<LoadingScreenSimple> overlay = self.lock()) {
            overlay->mFade = nullptr;
            overlay->setVisible(true);
        }
    });
    mFade->Start();
    mRawText = text;
    mTimeAccumulator = 0;
    mDotIndex = 0;
    if (mRawText) {
        // Only the first "..." goes: the overlay counts its own dots.
        const size_t dots = mRawText->find(DOT_3);
        if (dots != std::string::npos) {
            // "Loading..." is stored as "Loading", to which the counted dots are added later.
            mRawText->erase(dots, std::string_view(DOT_3).size());
        }
    }
    showMessage();
}

void LoadingScreenSimple::showMessage() {
    if (!mText) {
        return;
    }
    mText->setVisible(mRawText.has_value());
    if (mRawText && !mRawText->empty()) {
        mText->setText(*mRawText);
    }
}

void LoadingScreenSimple::Hide(bool now) {
    stopFade();
    // Alpha is still 0 while a fade-in waits out its delay, so hiding then ends at once without a
    // fade-out.
    if (now || alpha() == 0) {
        setAlpha(0);
        setVisible(false);
        return;
    }
    // Has to follow stopFade, which clears the flag.
    mHiding = true;
    mFade = TweenAlpha::Create();
    mFade->Tween(Ref<Object>(this), alpha(), 0, FADE_DURATION);
    mFade->OnComplete([self = Weak<LoadingScreenSimple>(this)](const Value&) {
        if (Ref<LoadingScreenSimple> overlay = self.lock()) {
            overlay->mFade = nullptr;
            overlay->mHiding = false;
            overlay->setAlpha(0);
            overlay->setVisible(false);
        }
    });
    mFade->Start();
}

void LoadingScreenSimple::OnUpdate(double /*time*/, double deltaTime) {
    if (!visible()) {
        return;
    }
    if (mSpinner) {
        mSpinner->setRotation(mSpinner->rotation() + SPIN_SPEED * deltaTime);
    }
    if (!mRawText || !mText) {
        return;
    }
    mTimeAccumulator += deltaTime;
    if (mTimeAccumulator < DELAY) {
        return;
    }
    // The remainder is dropped, so a long frame advances one step at most. Steps of 500 ms after
    // showing give ".", "..", "..." and then no dots at 2000 ms.
    mTimeAccumulator = 0;
    mDotIndex = (mDotIndex + 1) % LOADING_DOT_FORM_COUNT;
    mText->setText(*mRawText + LOADING_DOT_FORMS[mDotIndex]);
}

void LoadingScreenSimple::stopFade() {
    mHiding = false;
    // The field is emptied before the tween is disposed, so mFade never points to a disposed
    // tween.
    if (Ref<TweenAlpha> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
}

void LoadingScreenSimple::OnDispose() {
    stopFade();
    DynamicSprite::OnDispose();
}

}  // namespace tl
