#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class EditorScene;
class ServerError;

/// The save of an editor's content when another screen takes the player out of the editor; each editor has its own.
class BaseExternalSceneSaveFlow : public virtual Object {
public:
    /// The editor whose content the flow saves; set before the flow begins.
    Weak<EditorScene> pScene;

    /// Saves the content, then calls one of the two; each editor's flow saves its own kind of content.
    virtual void BeginSaveProcess(const Callback<void()>& callback,
                                  const Callback<void(const Ref<ServerError>&)>& errorCallback) = 0;
    virtual void Dispose();
};

}  // namespace tl
