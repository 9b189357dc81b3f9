#pragma once

#include <string>

#include "base/Callback.h"

namespace tl {

/// Creates the signed-in player's game account for a site, then answers once whether the account exists.
class CreateVmrAccountServlet final : public virtual Object {
public:
    CreateVmrAccountServlet(std::string site, Callback<void(bool)> callback);
    /// Abandons the creation; no answer follows.
    void Dispose();

private:
    std::string mSite;
    Callback<void(bool)> mCallback;
};

}  // namespace tl
