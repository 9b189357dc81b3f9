#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

class PrivateFiles;

/// A free-space check of one edition.
class IStorageSpace : public virtual Object {
public:
    /// Enough room to keep anything at all.
    virtual bool HasMinimumCapacity() = 0;
    /// Room for a file of `size` bytes on top of the minimum.
    virtual bool CanWrite(int32_t size) = 0;
};

/// Installed editions: at least 400,000,000 bytes must stay free in the application's storage folder.
class StorageSpaceNative final : public IStorageSpace {
public:
    static constexpr int64_t MINIMUM_FREE_BYTES = 400'000'000;
    bool HasMinimumCapacity() override;
    bool CanWrite(int32_t size) override;

private:
    int64_t freeBytes();
    Ref<PrivateFiles> mFolder;  // looked up on first use
};

/// The browser edition: always enough room, and never a file write.
class StorageSpaceDefault final : public IStorageSpace {
public:
    bool HasMinimumCapacity() override { return true; }
    bool CanWrite(int32_t) override { return false; }
};

/// The edition's free-space check.
class StorageSpace final : public virtual Object {
public:
    void Init();
    bool HasMinimumCapacity() const { return mCurrent->HasMinimumCapacity(); }
    bool CanWrite(int32_t size) const { return mCurrent->CanWrite(size); }
    const Ref<IStorageSpace>& currentStorage() const { return mCurrent; }

private:
    Ref<IStorageSpace> mCurrent = New<StorageSpaceDefault>();
};

/// One query of the permission to write files; reports (granted, pendingToAsk) exactly once.
class StoragePermissionsCheck final : public IEnterFrameListener {
public:
    static constexpr double ANSWER_TIMEOUT_MS = 5000;
    static constexpr const char* GRANTED = "granted";
    static constexpr const char* UNKNOWN = "unknown";

    explicit StoragePermissionsCheck(Callback<void(bool, bool)> callback);
    void Check();
    void CheckAndRequest();
    void onEnterFrame(double elapsed) override;

private:
    /// The runtime's permission state; a runtime without one counts as granted.
    static std::string PermissionState();
    void report(bool granted, bool pendingToAsk);

    Callback<void(bool, bool)> mCallback;
    double mRemaining = ANSWER_TIMEOUT_MS;
    bool mWaiting = false;
};

/// The state of the permission to write files.
class StoragePermissions final : public virtual Object {
public:
    bool granted = false;
    bool pendingToAsk = false;

    void Check(const Callback<void()>& callback);
    void CheckAndRequest(const Callback<void()>& callback);

private:
    void run(const Callback<void()>& callback, bool request);
    void onReport(bool isGranted, bool isPending);

    Callback<void()> mCallback;
    Ref<StoragePermissionsCheck> mCheck;
};

/// The storage checks: free space and permission.
class StorageHandler final : public virtual Object {
public:
    Ref<StorageSpace> space;
    Ref<StoragePermissions> permissions;
};

}  // namespace tl
