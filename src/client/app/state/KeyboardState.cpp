/*
 * Keeps the tracked inputs and, among them, the focused ones; the keyboard counts as up while any
 * input has focus. Focus changes only edit these lists and ask for a next-frame call, where
 * onNextFrame compares the result with the last state and calls the matching functions.
 */
#include "client/app/state/KeyboardState.h"

#include <algorithm>

#include "client/app/NextFrameNoClosure.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

template <class T>
bool KeyboardListHas(const std::vector<T>& list, const T& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

template <class T>
void KeyboardListRemove(std::vector<T>& list, const T& entry) {
    auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) {
        list.erase(found);
    }
}

void KeyboardListAdd(std::vector<Callback<void()>>& list, const Callback<void()>& f) {
    if (f && !KeyboardListHas(list, f)) {
        list.push_back(f);
    }
}

}  // namespace

void KeyboardState::RegisterSource(const Ref<Object>& input) {
    if (input && !KeyboardListHas(mSources, input)) {
        mSources.push_back(input);
    }
}

void KeyboardState::UnregisterSource(const Ref<Object>& input) {
    KeyboardListRemove(mSources, input);
    // An input removed while focused must leave the active list too, or the keyboard would count
    // as up with no focus-out left to end it.
    KeyboardListRemove(mActive, input);
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void KeyboardState::SourceFocusIn(const Ref<Object>& input) {
    // Focus of an untracked input is ignored, so the active list holds only tracked inputs.
    if (!KeyboardListHas(mSources, input)) {
        return;
    }
    if (!KeyboardListHas(mActive, input)) {
        mActive.push_back(input);
    }
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void KeyboardState::SourceFocusOut(const Ref<Object>& input) {
    KeyboardListRemove(mActive, input);
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void KeyboardState::onNextFrame() {
    const bool active = !mActive.empty();
    // When focus moves from one input to another within a frame, the list is empty only in
    // between; here it has one entry again, the state is unchanged and nothing is called.
    if (active == pActivated) {
        return;
    }
    pActivated = active;
    // The state is updated on every edition, but the functions are called on real mobile devices
    // only.
    if (!OSConfig::IsRealMobile()) {
        return;
    }
    // Works on a copy, so a function may register or unregister during the loop.
    const std::vector<Callback<void()>> callbacks = active ? mShown : mHidden;
    for (const Callback<void()>& f : callbacks) {
        f();
    }
}

void KeyboardState::RegisterOnActivation(const Callback<void()>& f) {
    KeyboardListAdd(mShown, f);
}

void KeyboardState::RegisterOnDeactivation(const Callback<void()>& f) {
    KeyboardListAdd(mHidden, f);
}

void KeyboardState::UnregisterOnActivation(const Callback<void()>& f) {
    KeyboardListRemove(mShown, f);
}

void KeyboardState::UnregisterOnDeactivation(const Callback<void()>& f) {
    KeyboardListRemove(mHidden, f);
}

}  // namespace tl
