#include "client/commonui/effects/FullScreenEffects.h"

#include "base/NotBuiltYet.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"

namespace tl {

FullScreenEffects::FullScreenEffects(const Ref<DisplayObjectContainer>& layer) : mLayer(layer) {}

void FullScreenEffects::HideCameraSnapshotEffect() {
    NotBuiltYet("full-screen effects");
}

void FullScreenEffects::Update(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("full-screen effects");
}

ColorOverlayEffect::ColorOverlayEffect(const Ref<DisplayObjectContainer>& root) {
    auto quad = New<ResizableQuad>();
    if (ApplicationStateHandler::screen) {
        quad->setWidth(ApplicationStateHandler::screen->stageWidth);
        quad->setHeight(ApplicationStateHandler::screen->stageHeight);
    }
    quad->touchable = false;
    quad->setVisible(false);
    root->addChildAt(quad, 0);
    mQuad = quad;
}

void ColorOverlayEffect::Show(uint32_t /*color*/) {
    NotBuiltYet("colour overlay");
}

void ColorOverlayEffect::Hide() {
    mQuad->setVisible(false);
}

bool ColorOverlayEffect::IsVisible() const {
    return mQuad->visible();
}

}  // namespace tl
