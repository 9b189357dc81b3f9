#pragma once

#include <cstdint>
#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class Texture;
class VideoHandler;
class VideoTextureWrapper;

/// An image that plays a video, from an address or from the bytes of a "byte-array" resource. It stays hidden until
/// the video's size is known, then shows the video opaque, sized as any loaded image is. The layout type
/// "video-image"; its screen starts the video and its layout advances it.
class DynamicVideoImage final : public DynamicImage, public IUpdateable {
public:
    static constexpr const char* VIDEO_TYPE = "byte-array";

    DynamicVideoImage();

    /// Dispatched when a video started by `LoadByUrl` ends; one that does not load reports a load error.
    const Ref<CustomSignal<>> pVideoCompleted = CustomSignal<>::getSignal();

    void LoadByUrl(const std::string& url);
    /// Plays the video of a "byte-array" resource; nothing when the id is the current one.
    void Load(const std::string& resourceId) override;
    void Pause();
    void Resume();
    /// The handler's share played (percent), seconds left and length in seconds; 0 after disposal.
    double percentage() const;
    double remaining() const;
    double duration() const;
    /// The drawn size with the forced size left out, so that a screen can centre the video in its forced box.
    double viewWidth();
    double viewHeight();
    void Update(double time, double deltaTime) override;

    void onResourceLoaded(const Ref<Resource>& resource) override;

protected:
    void OnDispose() override;

private:
    void OnVideoEnded();
    void OnVideoFailed();
    void OnVideoReady(int32_t width, int32_t height);
    void OnTextureCreated(const Ref<Texture>& texture);
    void ReleaseWrapper();

    Ref<VideoHandler> mHandler;
    Ref<VideoTextureWrapper> mWrapper;
};

}  // namespace tl
