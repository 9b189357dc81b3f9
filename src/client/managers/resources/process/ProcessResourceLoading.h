#pragma once

#include <optional>
#include <string>

#include "client/managers/resources/IResourceListener.h"
#include "client/utils/process/BaseRunnableProcess.h"

namespace tl {

/// A background job that loads one resource in the 3D or the 2D queue of the job runner, so that pictures and
/// models that appear on screen load at most two at a time per queue. It holds the resource until disposed.
class ProcessResourceLoading final : public BaseRunnableProcess, public IResourceListener {
public:
    static constexpr int32_t QUEUE_3D = 0;
    static constexpr int32_t QUEUE_2D = 1;

    ProcessResourceLoading(const std::string& id, Ref<Object> owner, ProcessPointerCallback callback, bool is3D,
                           std::optional<std::string> type = std::nullopt, bool autoRegister = true,
                           bool prioritized = false);
    void OnConstructed() override;

    Ref<Resource> pResource;
    int32_t queueType() const override { return mQueueType; }
    void dispose() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    void OnExecute() override;

private:
    int32_t mQueueType;
    bool mHasToLoad = true;
    bool mAutoRegister;
    bool mPrioritized;
};

}  // namespace tl
