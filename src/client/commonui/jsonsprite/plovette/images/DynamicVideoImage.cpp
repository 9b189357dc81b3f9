#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"

#include "base/NotBuiltYet.h"

namespace tl {

DynamicVideoImage::DynamicVideoImage() = default;

void DynamicVideoImage::LoadByUrl(const std::string& /*url*/) {
    NotBuiltYet("video playback");
}

void DynamicVideoImage::Load(const std::string& /*resourceId*/) {
    NotBuiltYet("video playback");
}

void DynamicVideoImage::Pause() {
    NotBuiltYet("video playback");
}

void DynamicVideoImage::Resume() {
    NotBuiltYet("video playback");
}

double DynamicVideoImage::percentage() const {
    return 0;
}

double DynamicVideoImage::remaining() const {
    return 0;
}

double DynamicVideoImage::duration() const {
    return 0;
}

double DynamicVideoImage::viewWidth() {
    const double forcedWidth = forceWidth();
    const double forcedHeight = forceHeight();
    setForceWidth(-1);
    setForceHeight(-1);
    const double measured = width();
    setForceWidth(forcedWidth);
    setForceHeight(forcedHeight);
    return measured;
}

double DynamicVideoImage::viewHeight() {
    const double forcedWidth = forceWidth();
    const double forcedHeight = forceHeight();
    setForceWidth(-1);
    setForceHeight(-1);
    const double measured = height();
    setForceWidth(forcedWidth);
    setForceHeight(forcedHeight);
    return measured;
}

void DynamicVideoImage::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("video playback");
}

void DynamicVideoImage::OnDispose() {
    CustomSignal<>::releaseSignal(pVideoCompleted);
}

}  // namespace tl
