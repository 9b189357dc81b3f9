#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/GenericPool.h"

namespace tl {

/// One write or erase of a private file, started by the file action queue. It reports its finish to the queue
/// exactly once, also when the file operation failed, so that the queue's busy state stays truthful.
class StorageAction : public virtual Object, public IPoolable {
public:
    using FinishCallback = Callback<void(const Ref<StorageAction>&)>;

    /// The path relative to the application's private folder; two actions concern one file when equal.
    std::string pPath;

    virtual void Execute() = 0;
    /// Cancels before the finish: no report follows, and the action goes back to its pool.
    virtual void Stop() = 0;

    void initialize() override {}
    void release() override;

protected:
    void Finish();

    FinishCallback mFinish;
};

/// Deletes the file or folder at its path.
class StorageActionErase final : public StorageAction {
public:
    static GenericPool<StorageActionErase>& POOL();

    void Initialize(const std::string& path, const FinishCallback& finish);
    void Execute() override;
    void Stop() override;
    std::string_view getClass() const override { return "StorageActionErase"; }
};

/// Writes bytes to the file at its path, then calls every requester's callback with whether the bytes landed.
class StorageActionWrite final : public StorageAction {
public:
    using WrittenCallback = Callback<void(bool)>;

    static GenericPool<StorageActionWrite>& POOL();

    void Initialize(const std::string& path, Bytes content, const WrittenCallback& callback,
                    const FinishCallback& finish);
    /// A newer request for the same file: its bytes replace the pending ones, and its callback joins the others.
    void Replace(Bytes content, const WrittenCallback& callback);
    void Execute() override;
    void Stop() override;
    /// Calls the waiting requesters as if the write had failed, for a write that an erase cancelled.
    void ReleaseWaiting();
    std::string_view getClass() const override { return "StorageActionWrite"; }

private:
    void CallWaiting(bool written);

    Bytes mContent;
    std::vector<WrittenCallback> mCallbacks;
};

}  // namespace tl
