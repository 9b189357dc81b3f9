#pragma once

#include <optional>
#include <string>

#include "client/commonui/ui/lazy/BaseLazyDynamicImage.h"

namespace tl {

class IProcess;
class ProcessContentSnapshotLoading;
class UserContentValueObject;

/// The picture of a player's creation, loaded by address through a shared snapshot job, with the spinner box
/// meanwhile and the record's error picture when it cannot be had.
class LazyUserContentImage final : public BaseLazyDynamicImage {
public:
    /// Shows the record's snapshot, or its error picture.
    void LoadContent(const Ref<UserContentValueObject>& content);
    /// Shows the picture of the address; nothing happens for the address already shown or loading.
    void LoadByValues(const std::string& url, const std::optional<std::string>& errorPictureId);
    void CreateLoadingDisplay() override;
    void Clean() override;

    const std::string& currentUrl() const { return mUrl; }

protected:
    void OnDispose() override;

private:
    void onSnapshot(const Ref<IProcess>& job, bool success);
    void showFailure();
    void disposeJob();

    Ref<ProcessContentSnapshotLoading> mJob;
    std::string mUrl;
    bool mHasUrl = false;
    std::optional<std::string> mErrorPictureId;
    Ref<DisplayObject> mRememberedMask;
};

}  // namespace tl
