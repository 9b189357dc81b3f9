#include "client/online/smartfox/CreateVmrAccountServlet.h"

#include "base/NotBuiltYet.h"

namespace tl {

CreateVmrAccountServlet::CreateVmrAccountServlet(std::string site, Callback<void(bool)> callback)
    : mSite(std::move(site)), mCallback(std::move(callback)) {
    NotBuiltYet("game account creation");
    // No account was made: the handshake ends with its login failure.
    if (Callback<void(bool)> answer = std::exchange(mCallback, nullptr)) {
        answer(false);
    }
}

void CreateVmrAccountServlet::Dispose() {
    mCallback = nullptr;
}

}  // namespace tl
