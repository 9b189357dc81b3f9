#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// An off-screen scene of 64 by 64 pixels, its camera at the origin looking along +Z, cleared to black.
class SceneRenderFixture : public testing::Test {
public:
    static constexpr int32_t VIEW_SIZE = 64;
    static constexpr int32_t COLOR_TOLERANCE = 3;

protected:
    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(VIEW_SIZE, VIEW_SIZE);
        scene = New<Scene3D>();
        scene->setContext(context);
        scene->setFrameDispatcher(nullptr);
    }

    void TearDown() override {
        if (scene) {
            scene->dispose();
        }
        if (context) {
            context->dispose();
        }
    }

    /// A material of one colour that ignores the lights.
    static Ref<Shader3D> Flat(uint32_t color, double alpha = 1) {
        auto material = New<Shader3D>("flat", false);
        material->addFilter(New<ColorFilter>(color, alpha));
        return material;
    }

    /// A square facing the camera at a distance, of a side, added to the scene.
    Ref<Plane3D> wall(double distance, double side, const Ref<Material3D>& material, double x = 0, double y = 0) {
        auto plane = New<Plane3D>("wall", side, side, 1, material, PlaneFacing::Front);
        plane->setPosition(x, y, distance);
        scene->addChild(plane);
        return plane;
    }

    GpuPixels draw() {
        context->clear(0, 0, 0, 1);
        scene->render();
        return context->drawToPixels();
    }

    /// Draws, saves the picture, forces a context loss and its restoration, draws again and expects the same.
    GpuPixels drawAcrossLoss(const std::string& screenName) {
        const GpuPixels before = draw();
        SaveShownScreen("engine3d_" + screenName, *context->drawToBitmap());
        context->forceLoss();
        EXPECT_TRUE(context->restore());
        context->configureBackBuffer(VIEW_SIZE, VIEW_SIZE);
        const GpuPixels after = draw();
        EXPECT_EQ(before.rgba, after.rgba) << screenName << " differs after the context came back";
        return after;
    }

    /// The colour at a pixel as 0xRRGGBB.
    static uint32_t Rgb(const GpuPixels& pixels, int32_t x, int32_t y) { return pixels.at(x, y) >> 8; }

    static void ExpectColor(const GpuPixels& pixels, int32_t x, int32_t y, uint32_t expected,
                            const std::string& what = {}) {
        const uint32_t actual = Rgb(pixels, x, y);
        for (int shift : {16, 8, 0}) {
            const int a = static_cast<int>((actual >> shift) & 0xFF);
            const int e = static_cast<int>((expected >> shift) & 0xFF);
            EXPECT_NEAR(a, e, COLOR_TOLERANCE)
                << what << std::hex << " at " << x << "," << y << ": 0x" << actual << " instead of 0x" << expected;
        }
    }

    Ref<GpuContext> context;
    Ref<Scene3D> scene;
};

}  // namespace tl::test
