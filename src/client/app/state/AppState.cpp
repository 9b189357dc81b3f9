/*
 * Turns stage events and the hosting page's focus callbacks into the same reactions, which then
 * call the registered functions. Under IsRunningAmbrel the stage listeners work as a toggle: while
 * active the object waits for DEACTIVATE, after a deactivation for ACTIVATE, and Init sets up the
 * first half. The activation flag is updated before the functions run, so they see the new state.
 */
#include "client/app/state/AppState.h"

#include <algorithm>

#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

// Functions are compared with ==, so registering an equal one twice still gives one call; an empty
// one is ignored.
void AddOnce(std::vector<Callback<void()>>& list, const Callback<void()>& f) {
    if (f && std::find(list.begin(), list.end(), f) == list.end()) {
        list.push_back(f);
    }
}

void RemoveFrom(std::vector<Callback<void()>>& list, const Callback<void()>& f) {
    auto found = std::find(list.begin(), list.end(), f);
    if (found != list.end()) {
        list.erase(found);
    }
}

// Over the entries present when the walk begins.
void CallAll(const std::vector<Callback<void()>>& list) {
    // The copy keeps the loop valid when a function registers or unregisters another, since
    // push_back or erase on the walked vector would invalidate its iterators. A function removed
    // during the walk is still called in that walk.
    const std::vector<Callback<void()>> snapshot = list;
    for (const Callback<void()>& f : snapshot) {
        f();
    }
}

}  // namespace

void AppState::Init() {
    Ref<AppState> self(this);
    if (OSConfig::IsRunningAmbrel()) {
        listen(StageEventType::DEACTIVATE, true);
        listen(StageEventType::EXITING, true);
    }
    if (OSConfig::IsWeb() && ApplicationStateHandler::javascript) {
        // The page's callbacks hold only a weak reference, so they do not keep the state alive;
        // once it is gone they do nothing and return null.
        Weak<AppState> weak(self);
        ApplicationStateHandler::javascript->addCallback("OnWebsiteFocusOut", [weak](const Value&) {
            if (Ref<AppState> state = weak.lock()) {
                state->onDeactivate();
            }
            return Value();
        });
        ApplicationStateHandler::javascript->addCallback("OnWebsiteFocusIn", [weak](const Value&) {
            if (Ref<AppState> state = weak.lock()) {
                state->onActivate();
            }
            return Value();
        });
    }
}

void AppState::listen(std::string_view type, bool on) {
    const Ref<Stage>& stage = StageController::getInstance()->stage();
    // Without a stage the request is dropped and not repeated later.
    if (!stage) {
        return;
    }
    if (on) {
        stage->addEventListener(type, Ref<IStageEventListener>(this));
    } else {
        stage->removeEventListener(type, Ref<IStageEventListener>(this));
    }
}

void AppState::onStageEvent(const StageEvent& event) {
    if (event.type == StageEventType::ACTIVATE) {
        onActivate();
    } else if (event.type == StageEventType::DEACTIVATE) {
        onDeactivate();
    } else if (event.type == StageEventType::EXITING) {
        onExiting();
    }
}

void AppState::onActivate() {
    // Keeps the object alive through the walk, in case a function drops the last outside reference
    // to it.
    Ref<AppState> self(this);
    if (OSConfig::IsRealMobile()) {
        isActivated = true;
    }
    if (OSConfig::IsRunningAmbrel()) {
        listen(StageEventType::DEACTIVATE, true);
        listen(StageEventType::ACTIVATE, false);
    }
    // The one-time functions leave the member before they run, so none is called again at the next
    // activation. They run before the permanent ones.
    const std::vector<Callback<void()>> once = std::move(mActivationOnce);
    mActivationOnce.clear();
    CallAll(once);
    CallAll(mActivation);
}

void AppState::onDeactivate() {
    Ref<AppState> self(this);
    if (OSConfig::IsRealMobile()) {
        isActivated = false;
    }
    if (OSConfig::IsRunningAmbrel()) {
        listen(StageEventType::DEACTIVATE, false);
        listen(StageEventType::ACTIVATE, true);
    }
    CallAll(mDeactivation);
}

void AppState::onExiting() {
    Ref<AppState> self(this);
    // Both listeners go before the exit functions run, so no later stage activation or
    // deactivation starts a reaction; EXITING itself stays registered.
    listen(StageEventType::DEACTIVATE, false);
    listen(StageEventType::ACTIVATE, false);
    CallAll(mExit);
}

void AppState::CallWhenActivated(const Callback<void()>& f) {
    if (!f) {
        return;
    }
    if (isActivated) {
        f();
    } else {
        AddOnce(mActivationOnce, f);
    }
}

void AppState::RegisterOnActivation(const Callback<void()>& f) {
    AddOnce(mActivation, f);
}

void AppState::UnregisterOnActivation(const Callback<void()>& f) {
    RemoveFrom(mActivation, f);
}

void AppState::RegisterOnDeactivation(const Callback<void()>& f) {
    AddOnce(mDeactivation, f);
}

void AppState::UnregisterOnDeactivation(const Callback<void()>& f) {
    RemoveFrom(mDeactivation, f);
}

void AppState::RegisterOnExit(const Callback<void()>& f) {
    AddOnce(mExit, f);
}

}  // namespace tl
