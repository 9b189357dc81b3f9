#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/ClassOf.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// An off-screen GPU context on a native stage, with a started 2D layer whose root is a plain sprite: what the
/// shell builds at start-up, without the 3D scene. Each frame clears the back buffer as the 3D frame would.
class Display2DFixture : public testing::Test {
protected:
    static constexpr int32_t STAGE_WIDTH = 128;
    static constexpr int32_t STAGE_HEIGHT = 96;

    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(STAGE_WIDTH, STAGE_HEIGHT);
        nativeStage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        nativeStage->setGpuContext(context);
        layer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), nativeStage);
        layer->initialize();
        layer->start();
        root = As<Sprite>(layer->root());
    }

    void TearDown() override {
        if (layer) {
            layer->dispose();
        }
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        if (context) {
            context->dispose();
        }
    }

    /// One frame: the clear of the 3D frame, then the 2D layer. Returns the draw calls of the 2D layer.
    int32_t frame(float red = 0, float green = 0, float blue = 0, float alpha = 1) {
        context->setScissorRectangle(std::nullopt);
        context->clear(red, green, blue, alpha);
        layer->nextFrame(0, 0);
        return layer->pSupport()->drawCount;
    }

    /// The back buffer's pixel as 0xRRGGBBAA.
    uint32_t pixel(int32_t x, int32_t y) { return context->drawToPixels().at(x, y); }

    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name, *picture);
        }
    }

    Ref<GpuContext> context;
    Ref<Stage> nativeStage;
    Ref<Plovette> layer;
    Ref<Sprite> root;
};

}  // namespace tl::test
