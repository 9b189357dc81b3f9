/*
 * Keeps one shared queue of listeners, created on first use, and delivers a queued listener by
 * calling its onNextFrame; slots nulled by a cancel are skipped before run is reached.
 */
#include "client/app/NextFrameNoClosure.h"

namespace tl {

NextFrameNoClosure& NextFrameNoClosure::Instance() {
    static auto* instance = new Ref<NextFrameNoClosure>(New<NextFrameNoClosure>());
    return **instance;
}

void NextFrameNoClosure::Execute(const Ref<INextFrameListener>& listener, bool addAtTheEnd) {
    Instance().execute(listener, addAtTheEnd);
}

void NextFrameNoClosure::Unregister(const Ref<INextFrameListener>& listener) {
    Instance().unregister(listener);
}

void NextFrameNoClosure::run(const Ref<INextFrameListener>& listener) {
    listener->onNextFrame();
}

}  // namespace tl
