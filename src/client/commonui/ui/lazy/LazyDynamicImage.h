#pragma once

#include <string>

#include "client/commonui/ui/lazy/BaseLazyDynamicImage.h"

namespace tl {

class IProcess;
class ProcessResourceLoading;

/// A layout picture of the game's content loaded by resource id through the job runner's 2D queue, one after another,
/// so that list views can ask for many pictures without stalling a frame; a spinner box shows meanwhile.
class LazyDynamicImage final : public BaseLazyDynamicImage {
public:
    /// Nothing for the id already shown or loading; an empty id only cleans.
    void Load(const std::string& resourceId) override;
    /// `prioritized` puts the picture at the front of the queue.
    void Load(const std::string& resourceId, bool prioritized);
    void Clean() override;

    bool isLoading() const { return mLoading && !mHasLoaded; }

protected:
    void OnDispose() override;

private:
    void onLoadingDone(const Ref<IProcess>& process, bool success);
    void disposeLoading();

    Ref<ProcessResourceLoading> mLoading;
    bool mReported = false;
};

}  // namespace tl
