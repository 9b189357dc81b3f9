#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/managers/resources/IResourceListener.h"
#include "plovettecustom/display/Scale9Image.h"

namespace tl {

class Resource;

/// A nine-slice image whose texture is a resource loaded by id; it stays visible, on the empty texture, until the
/// texture arrives.
class DynamicScale9Image : public Scale9Image, public IDisposable, public IResourceListener {
public:
    explicit DynamicScale9Image(std::shared_ptr<Rectangle> grid);

    void Load(const std::string& resourceId);
    const Ref<CustomSignal<>>& loaded();
    void Dispose() final;
    void dispose() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& /*resource*/) override {}

private:
    void ReleaseResource();

    std::optional<std::string> mCurrentId;
    Ref<Resource> mCurrentResource;
    Ref<CustomSignal<>> mLoaded;
    bool mDisposed = false;
};

}  // namespace tl
