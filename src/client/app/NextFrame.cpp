/*
 * Forwards static requests to one shared queue of callbacks, which is created on first use and
 * never released, and runs each by calling it.
 */
#include "client/app/NextFrame.h"

namespace tl {

NextFrame& NextFrame::Instance() {
    static auto* instance = new Ref<NextFrame>(New<NextFrame>());
    return **instance;
}

void NextFrame::Execute(const Callback<void()>& function, bool addAtTheEnd) {
    Instance().execute(function, addAtTheEnd);
}

void NextFrame::Unregister(const Callback<void()>& function) {
    Instance().unregister(function);
}

void NextFrame::run(const Callback<void()>& function) {
    function();
}

}  // namespace tl
