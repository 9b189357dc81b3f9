#pragma once

#include <cstdint>
#include <string>

#include "client/app/state/Context3DHandler.h"
#include "client/utils/process/BaseRunnableProcess.h"

namespace tl {

class SnapshotLoader;
class Texture;

/// A background job that gets one snapshot picture as a texture shared per address: served at once when the
/// texture is held, joined to a download under way, or downloaded in the snapshot queue. It reports once, and only
/// while the GPU context can be used; the holder keeps it while it shows the texture.
class ProcessSnapshotLoading : public BaseRunnableProcess, public IContext3DListener {
public:
    /// The shared texture once the job has succeeded; null before and after a failure.
    Ref<Texture> pData;

    void OnConstructed() override;
    int32_t queueType() const override;
    void dispose() override;
    void OnContext3DReady() override;

    const std::string& url() const { return mUrl; }
    bool failed() const { return mFailed; }

protected:
    ProcessSnapshotLoading(std::string url, Ref<Object> pointer, ProcessPointerCallback pointerCallback);
    /// The loader of the variant; none in the base, so only the variants do anything.
    virtual Ref<SnapshotLoader> loader() const;
    void OnExecute() override;

private:
    void onInstanceLoaded(std::string url, Ref<Texture> texture);
    void onInstanceFailed(std::string url);
    void onInstanceAbandoned(std::string url);
    void onLoaded(const std::string& url, const Ref<Texture>& texture);
    void onError(const std::string& url);
    void listenToLoader(bool listen);
    void complete();

    std::string mUrl;
    Ref<SnapshotLoader> mLoader;
    bool mFailed = false;
    bool mListening = false;
    bool mRegistered = false;
    bool mAwaitingContext = false;
};

/// The job of a player's face or body picture, through the avatar loader.
class ProcessAvatarSnapshotLoading final : public ProcessSnapshotLoading {
public:
    ProcessAvatarSnapshotLoading(std::string url, std::string profileId, Ref<Object> pointer,
                                 ProcessPointerCallback pointerCallback);
    const std::string& profileId() const { return mProfileId; }

protected:
    Ref<SnapshotLoader> loader() const override;

private:
    std::string mProfileId;
};

/// The job of a creation's picture, through the content loader.
class ProcessContentSnapshotLoading final : public ProcessSnapshotLoading {
public:
    ProcessContentSnapshotLoading(std::string url, Ref<Object> pointer, ProcessPointerCallback pointerCallback);

protected:
    Ref<SnapshotLoader> loader() const override;
};

}  // namespace tl
