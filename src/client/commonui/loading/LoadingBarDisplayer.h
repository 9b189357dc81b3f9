#pragma once

#include "base/Ref.h"
#include <string>

namespace tl {

/// The bar and message of a loading screen.
class LoadingBarDisplayer final : public virtual Object {
public:
    /// Shows the bar above 0 and the localised message of a key.
    void UpdateLoadingBarProgress(double progress, const std::string& messageId);
};

}  // namespace tl
