#include "plovettecustom/Plovette.h"

#include <utility>

#include "platform/gpu/GpuContext.h"

namespace tl {
namespace {

Ref<Plovette>& CurrentPlovette() {
    static auto* current = new Ref<Plovette>();
    return *current;
}

}  // namespace

Plovette::Plovette(Ref<GpuContext> context) : mContext(std::move(context)) {
    CurrentPlovette() = Ref<Plovette>(this);
}

const Ref<Plovette>& Plovette::current() {
    return CurrentPlovette();
}

void Plovette::dispose() {
    if (CurrentPlovette().get() == this) {
        CurrentPlovette() = nullptr;
    }
    mContext = nullptr;
}

bool Plovette::contextValid() const {
    if (!mContext || mContext->isLost()) {
        return false;  // a lost context describes no driver until it is restored
    }
    const std::string& driverInfo = mContext->driverInfo();
    return !driverInfo.empty() && driverInfo != DISPOSED_DRIVER_INFO;
}

}  // namespace tl
