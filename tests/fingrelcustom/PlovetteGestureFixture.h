#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/ClassOf.h"
#include "fingrelcustom/GestureTestSupport.h"
#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {

/// A started 2D layer on the gesture fixture's stage, drawn on an off-screen GPU context, with fingers through the
/// stage's own touch events: `top` is the layer's root, where a test puts what it taps.
class PlovetteGestureFixture : public GestureFixture {
protected:
    void SetUp() override {
        GestureFixture::SetUp();
        Fingrel::resetForTests();
        Fingrel::setTimeSource([] { return sClock; });
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(stage->stageWidth(), stage->stageHeight());
        stage->setGpuContext(context);
        layer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), stage);
        layer->initialize();
        layer->start();
        top = As<Sprite>(layer->root());
    }
    void TearDown() override {
        if (layer) {
            layer->dispose();
        }
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        if (context) {
            context->dispose();
        }
        GestureFixture::TearDown();
    }

    Ref<GpuContext> context;
    Ref<Plovette> layer;
    Ref<Sprite> top;
};

}  // namespace tl::test
