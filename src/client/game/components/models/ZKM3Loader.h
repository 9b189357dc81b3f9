#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "engine3d/Pivot3D.h"

namespace tl {

class ByteArray;
class Scene3D;
struct ZKM3Build;

/// Turns the bytes of a packed model container into a tree of scene nodes below a target parent (itself unless
/// another is given), sharing textures through the scene's library and animation frames through a cache of the
/// whole run. A malformed container is refused with a `DecodeError` and no completion.
class ZKM3Loader : public Pivot3D {
public:
    /// The request is the file's address (its name is the part after the last "/"), or none ("null").
    explicit ZKM3Loader(std::optional<std::string> request, const Ref<Pivot3D>& parent = nullptr,
                        const Ref<Scene3D>& sceneContext = nullptr);
    ~ZKM3Loader() override;

    /// Builds the model, synchronously: "complete" has been sent when it returns. The buffer is inflated in place.
    void loadBytesFrom3DFormat(ByteArray& bytes);

    /// Sent once a build has finished.
    const Ref<CustomSignal<>>& complete() const { return mComplete; }
    bool loaded() const { return mLoaded; }
    const std::optional<std::string>& request() const { return mRequest; }
    size_t bytesLoaded() const { return mBytesLoaded; }
    size_t bytesTotal() const { return mBytesTotal; }
    void close() {}
    void dispose() override;

    /// Forgets the decoded animation frames of the run; for tests.
    static void ClearAnimationCache();
    static size_t AnimationCacheSize();

private:
    friend struct ZKM3Build;

    std::optional<std::string> mRequest;
    std::string mLoaderName;
    Weak<Pivot3D> mTargetParent;
    bool mTargetIsSelf = true;
    Weak<Scene3D> mScene;
    Ref<CustomSignal<>> mComplete = New<CustomSignal<>>();
    bool mLoaded = false;
    size_t mBytesLoaded = 0;
    size_t mBytesTotal = 0;
    Value mModelUserData;
};

}  // namespace tl
