#include "client/social/actions/MingleronBaseAction.h"

#include "client/social/MingleronHandler.h"

namespace tl {

void MingleronBaseAction::Execute(const Ref<MingleronHandler>& handler) {
    _handler = handler;
    OnExecute();
}

void MingleronBaseAction::Dispose() {
    OnDispose();
    _handler = nullptr;
}

}  // namespace tl
