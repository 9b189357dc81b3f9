#pragma once

#include <string>

#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ILoader;
class UserContentValueObject;

/// A node of an editor's preparation queue: downloads the snapshot of the creation being opened and leaves it in the
/// editor session as the starting picture. The queue goes on whether the picture comes or not.
class ProcessSnapshotBitmapdataLoading final : public BaseEnqueableProcess {
public:
    explicit ProcessSnapshotBitmapdataLoading(const Ref<UserContentValueObject>& content, std::string loadingId = {});

    std::string toString() const override { return describe("Service Call Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onLoaded(const std::string& url, const Value& content);
    void onFailed();

    Ref<UserContentValueObject> mContent;
    Ref<ILoader> mLoader;
};

}  // namespace tl
