#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BaseEditorState;
class Bitmap;
class ServerError;
class UserContentValueObject;

/// The save of an editor's content: the name (the record's own, else the kind's default), the creation or update
/// through the editor's content service, `OnContentUpdated`, then, with snapshots, the picture by "ucs" (a robot's
/// profile pictures too) and `OnSavingProcessDone(true)`. A refusal ends in `OnContentUpdateFailed` alone; a save
/// that hears nothing for `TIMEOUT_MS` of frame time reports the player as not connected.
class ProcessSaveContent final : public virtual Object {
public:
    /// Frame-clock milliseconds that a save waits for the server.
    static constexpr double TIMEOUT_MS = 30000;
    /// The content picture is shrunk to fit this square.
    static constexpr int32_t SNAPSHOT_SIDE = 200;

    ProcessSaveContent(const Ref<BaseEditorState>& state, bool withSnapshots, Callback<void(bool)> onDone);

    void Start();
    void Dispose();
    bool running() const { return mRunning; }
    bool withSnapshots() const { return mWithSnapshots; }

    /// The name that a save gives a record without one.
    static std::string DefaultNameFor(const UserContentValueObject& content);

private:
    void onStored(const Ref<UserContentValueObject>& vo);
    void onRefused(const Ref<ServerError>& error);
    void uploadSnapshot();
    void onSnapshotUploaded(bool success);
    void finish(bool success);
    void onFrame(double elapsed);
    void startWaiting();
    void stopWaiting();

    Weak<BaseEditorState> mState;
    bool mWithSnapshots;
    Callback<void(bool)> mOnDone;
    bool mRunning = false;
    bool mWaiting = false;
    double mWaited = 0;
    /// Raised by each start, so that a late reply of an abandoned save changes nothing.
    int32_t mGeneration = 0;
    Callback<void(double)> mOnFrame;
};

}  // namespace tl
