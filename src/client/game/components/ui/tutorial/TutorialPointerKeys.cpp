/*
 * Draws keyboard keys as tutorial pointers, either one key or a group of four, and animates them
 * with a pulse that grows and shrinks one picture at a time. OnCreate makes the pictures, and the
 * per-frame Update advances the pulse and starts it anew once it reports that it has ended. The
 * single key repeats its own pulse, while the group passes the pulse from key to key.
 */
#include "client/game/components/ui/tutorial/TutorialPointerKeys.h"

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/easing/Easing.h"

namespace tl {

// ---- The pulse ------------------------------------------------------------------------------------------------

void TutorialKeyPulse::Start(const Ref<DynamicImage>& image) {
    mImage = image;
    mElapsed = 0;
}

// Returns true while the pulse still runs. False means that no picture is held, either before
// Start or because this call ended the pulse, and the callers take it as the signal to start the
// next one.
bool TutorialKeyPulse::Update(double deltaTime) {
    if (!mImage) {
        return false;
    }
    mElapsed += deltaTime;
    double scale = 1;
    if (mElapsed >= DURATION) {
        // Restores the exact normal size, since a long frame can jump past the end of the
        // shrinking phase.
        mImage->setScale(1);
        mImage = nullptr;
        return false;
    }
    if (mElapsed > DELAY + GROW_MS) {
        // Each phase eases over its own time, so the phases before it are subtracted from the
        // elapsed time. Until DELAY has passed the scale stays 1.
        scale = EasingFunctionQuintic::Out(0, mElapsed - DELAY - GROW_MS, PEAK_SCALE, 1, SHRINK_MS);
    } else if (mElapsed > DELAY) {
        scale = EasingFunctionQuintic::Out(0, mElapsed - DELAY, 1, PEAK_SCALE, GROW_MS);
    }
    mImage->setScale(scale);
    return true;
}

// ---- One key --------------------------------------------------------------------------------------------------

TutorialPointerKeySingle::TutorialPointerKeySingle(int32_t keyCode) : mKeyCode(keyCode) {}

const std::vector<std::string>& TutorialPointerKeySingle::RESOURCES() {
    static const std::vector<std::string> ids = {ENTER_IMAGE, SPACE_IMAGE, E_IMAGE};
    return ids;
}

const char* TutorialPointerKeySingle::ImageFor(int32_t keyCode) {
    switch (keyCode) {
    case KEY_SPACE:
        return SPACE_IMAGE;
    case KEY_E:
        return E_IMAGE;
    // Any code other than space or E gets the enter picture.
    default:
        return ENTER_IMAGE;
    }
}

void TutorialPointerKeySingle::OnCreate() {
    mKey = New<DynamicImage>();
    mKey->touchable = false;
    mKey->Load(ImageFor(mKeyCode));
    addChild(mKey);
}

void TutorialPointerKeySingle::Update(double /*time*/, double deltaTime) {
    if (!mKey) {
        return;
    }
    // The pivot goes to the picture's centre once it has loaded and is shown at its own size.
    if (!mCentred && mKey->width() > 1 && !mPulse.running()) {
        mCentred = true;
        mKey->setPivotX(mKey->width() / 2);
        mKey->setPivotY(mKey->height() / 2);
    }
    // The pulse restarts in the same frame in which it ends, and also on the first update, when it
    // holds no picture yet.
    if (!mPulse.Update(deltaTime)) {
        mPulse.Start(mKey);
    }
}

void TutorialPointerKeySingle::Dispose() {
    TutorialPointerBase::Dispose();
    if (mKey) {
        mKey->removeFromParent();
        mKey->Dispose();
        mKey = nullptr;
    }
}

// ---- Four keys ------------------------------------------------------------------------------------------------

namespace {

struct UnitPosition {
    double x;
    double y;
};

}  // namespace

TutorialPointerKeySet::TutorialPointerKeySet(bool arrows) : mArrows(arrows) {}

const std::vector<std::string>& TutorialPointerKeySet::RESOURCES() {
    static const std::vector<std::string> ids = {ARROW_KEYS[0], ARROW_KEYS[1], ARROW_KEYS[2], ARROW_KEYS[3],
                                                 AWSD_KEYS[0],  AWSD_KEYS[1],  AWSD_KEYS[2],  AWSD_KEYS[3],
                                                 ZQSD_KEYS[0],  ZQSD_KEYS[3]};
    return ids;
}

// Arrows ignore the keyboard setting. Otherwise a missing user or missing settings count as
// QWERTY, and every layout other than QWERTY gets the ZQSD pictures.
const TutorialPointerKeySet::KeyNames& TutorialPointerKeySet::keyNames() const {
    if (mArrows) {
        return ARROW_KEYS;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t layout = user && user->Settings ? user->Settings->KeyboardSetType : KEYBOARD_QWERTY;
    return layout == KEYBOARD_QWERTY ? AWSD_KEYS : ZQSD_KEYS;
}

void TutorialPointerKeySet::OnCreate() {
    const double s = ApplicationStateHandler::ScreenMinScale();
    const double g = GAP * s;
    // Index order is left, middle, right, then the key above the middle one; the name arrays must
    // follow the same order, because OnCreate pairs them by index.
    const UnitPosition positions[KEY_COUNT] = {{-KEY_STEP - g, 0}, {0, 0}, {KEY_STEP + g, 0}, {0, -KEY_STEP - g}};
    const KeyNames& names = keyNames();
    for (int32_t index = 0; index < KEY_COUNT; ++index) {
        auto key = New<DynamicImage>();
        key->touchable = false;
        key->setX(ToInt32(positions[index].x) * s);
        key->setY(ToInt32(positions[index].y) * s + BUTTON_SIZE * s);
        key->setPivotX(BUTTON_SIZE / 2 * s);
        key->setPivotY(BUTTON_SIZE / 2 * s);
        key->Load(names[index]);
        addChild(key);
        mKeys[index] = key;
    }
}

void TutorialPointerKeySet::Update(double /*time*/, double deltaTime) {
    // OnCreate fills all the slots and Dispose clears them all, so testing the first is enough.
    if (!mKeys[0] || mPulse.Update(deltaTime)) {
        return;
    }
    const Ref<DynamicImage>& key = mKeys[mCurrent];
    // Moves the key to the top of the child order, so that its neighbours don't cover it while it
    // is enlarged.
    setChildIndex(key, pNumChildren - 1);
    mPulse.Start(key);
    // Wraps round after the last key: with four keys the pulse visits 0, 1, 2, 3 and then 0 again.
    mCurrent = (mCurrent + 1) % KEY_COUNT;
}

void TutorialPointerKeySet::Dispose() {
    TutorialPointerBase::Dispose();
    for (Ref<DynamicImage>& key : mKeys) {
        if (key) {
            key->removeFromParent();
            key->Dispose();
            key = nullptr;
        }
    }
}

}  // namespace tl
