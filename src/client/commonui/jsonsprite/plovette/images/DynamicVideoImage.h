#pragma once

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

/// An image that shows a video from an address or from the bytes of a resource.
class DynamicVideoImage final : public DynamicImage, public IUpdateable {
public:
    DynamicVideoImage();

    /// Dispatched when a video started by `LoadByUrl` ends.
    const Ref<CustomSignal<>> pVideoCompleted = CustomSignal<>::getSignal();

    void LoadByUrl(const std::string& url);
    void Load(const std::string& resourceId) override;
    void Pause();
    void Resume();
    double percentage() const;
    double remaining() const;
    double duration() const;
    double viewWidth();
    double viewHeight();
    void Update(double time, double deltaTime) override;

protected:
    void OnDispose() override;
};

}  // namespace tl
