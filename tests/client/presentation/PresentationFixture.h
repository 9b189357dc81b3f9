#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/app/GlobalData.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// An off-screen 3D scene of the game, set up as start-up does (main camera, fog, a light), for the tests of the
/// presentation layer. The camera stands at (0, 0, -100) looking along +Z.
class PresentationFixture : public testing::Test {
public:
    static constexpr int32_t VIEW_WIDTH = 160;
    static constexpr int32_t VIEW_HEIGHT = 120;
    static constexpr int32_t COLOR_TOLERANCE = 6;

protected:
    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(VIEW_WIDTH, VIEW_HEIGHT);
        scene = New<Scene3D>();
        scene->setContext(context);
        scene->setFrameDispatcher(nullptr);
        camera = New<CustomCamera3D>();
        camera->setPosition(0, 0, -100);
        scene->setCamera(camera);
        auto light = New<Light3D>("sun", 0xFFFFFF);
        light->setPosition(0, 100, -100);
        light->lookAt(0, 0, 0);
        scene->addChild(light);
        scene->setAmbientColor(0.5, 0.5, 0.5);
        GlobalData::GetInstance()->Setup(scene, nullptr);
    }

    void TearDown() override {
        GlobalData::GetInstance()->Clear();
        if (scene) {
            scene->dispose();
        }
        if (context) {
            context->dispose();
        }
    }

    /// Clears to a sky blue, draws the scene with the main camera and reads the picture back.
    GpuPixels draw() {
        context->clear(SKY_RED, SKY_GREEN, SKY_BLUE, 1);
        scene->render(camera);
        scene->endFrame();
        return context->drawToPixels();
    }

    void save(const std::string& name) { SaveShownScreen("presentation_" + name, *context->drawToBitmap()); }

    static uint32_t Rgb(const GpuPixels& pixels, int32_t x, int32_t y) { return pixels.at(x, y) >> 8; }
    /// Whether a pixel differs clearly from the sky.
    static bool IsCovered(const GpuPixels& pixels, int32_t x, int32_t y) {
        const uint32_t rgb = Rgb(pixels, x, y);
        const int red = static_cast<int>((rgb >> 16) & 0xFF);
        const int green = static_cast<int>((rgb >> 8) & 0xFF);
        const int blue = static_cast<int>(rgb & 0xFF);
        return std::abs(red - SKY_RED_BYTE) + std::abs(green - SKY_GREEN_BYTE) + std::abs(blue - SKY_BLUE_BYTE) > 30;
    }

    static constexpr double SKY_RED = 0.55;
    static constexpr double SKY_GREEN = 0.8;
    static constexpr double SKY_BLUE = 1.0;
    static constexpr int SKY_RED_BYTE = 140;
    static constexpr int SKY_GREEN_BYTE = 204;
    static constexpr int SKY_BLUE_BYTE = 255;

    Ref<GpuContext> context;
    Ref<Scene3D> scene;
    Ref<CustomCamera3D> camera;
};

}  // namespace tl::test
