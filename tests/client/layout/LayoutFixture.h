#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/ClassOf.h"
#include "base/Value.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "fingrelcustom/core/Fingrel.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/textures/Texture.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// What the shell builds for the interface, without the 3D scene: a stage bound to the stage controller with a
/// stepped frame clock, an off-screen GPU context, the 2D layer with the real root and its layers, the screen state
/// at the stage's size, and resources registered by the test with their content already in hand.
class LayoutFixture : public ::testing::Test {
public:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    explicit LayoutFixture(int32_t width = 1024, int32_t height = 768) : mWidth(width), mHeight(height) {}

    void SetUp() override {
        PlatformDescription description = PlatformDescription::Current();
        description.screenDpi = 160;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        stage = New<Stage>(mWidth, mHeight);
        sClock = 1000;
        StageController::getInstance()->init(stage, [] { return sClock; });
        Fingrel::resetForTests();
        Fingrel::setTimeSource([] { return sClock; });
        ApplicationStateHandler::screen = New<ScreenState>();
        useStage(mWidth, mHeight);
        ApplicationStateHandler::context = New<Context3DHandler>();
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(mWidth, mHeight);
        stage->setGpuContext(context);
        layer = New<Plovette>(ClassOf<Object>::Of<PlovetteRoot>(), stage);
        layer->initialize();
        layer->start();
        root = As<PlovetteRoot>(layer->root());
        GlobalData::GetInstance()->Setup(nullptr, root);
        ResourceManager::GetInstance()->Reset();
    }

    void TearDown() override {
        PopupManager::GetInstance()->Reset();
        // The next-frame service lets go of the stage only on a frame of its own.
        stage->enterFrame();
        stage->enterFrame();
        ResourceManager::GetInstance()->Reset();
        GlobalData::GetInstance()->Clear();
        if (layer) {
            layer->dispose();
        }
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        if (context) {
            context->dispose();
        }
        ApplicationStateHandler::Reset();
        Fingrel::resetForTests();
        StageController::getInstance()->unbind();
        PlatformDescription::Reset();
    }

    /// Describes the screen as a stage of that size, with the layout scale it gives.
    void useStage(double width, double height) {
        const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
        screen->stageWidth = width;
        screen->stageHeight = height;
        screen->viewport = {0, 0, width, height};
        screen->scale.width = width / ScreenState::REFERENCE_WIDTH;
        screen->scale.height = height / ScreenState::REFERENCE_HEIGHT;
        screen->scale.min = std::min(screen->scale.width, screen->scale.height);
        screen->scale.max = std::max(screen->scale.width, screen->scale.height);
        screen->isSmallDevice = screen->scale.min < 1;
    }

    /// A layout document (or any other content) under an id, loaded.
    Ref<Resource> addDocument(const std::string& id, const Value& document, const std::string& type = "json") {
        Ref<Resource> resource = ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, type);
        resource->setContent(document);
        return resource;
    }

    /// A loaded texture of one colour under an id.
    Ref<Texture> addTexture(const std::string& id, double width, double height, uint32_t color = 0xFFFFFF) {
        Ref<Texture> texture = Texture::fromColor(width, height, color, 1);
        texture->name = id;
        Ref<Resource> resource =
            ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "plovette-texture");
        resource->setContent(Value(texture));
        return texture;
    }

    /// Advances the clock and runs one frame: the frame dispatchers, the popup manager and the 2D layer.
    void frame(double ms = FRAME_MS) {
        sClock += ms;
        DeltaTime::pLastTime = sClock;
        stage->enterFrame();
        PopupManager::GetInstance()->Update(sClock, ms);
        context->setScissorRectangle(std::nullopt);
        context->clear(0, 0, 0, 1);
        layer->nextFrame(0, 0);
    }
    void frames(int32_t count) {
        for (int32_t index = 0; index < count; ++index) {
            frame();
        }
    }

    /// A finger through the stage's own touch events.
    void touch(std::string_view type, double x, double y) {
        StageEvent event;
        event.type = type;
        event.touchPointID = 1;
        event.stageX = x;
        event.stageY = y;
        stage->dispatchEvent(event);
    }
    /// A quick tap: down, a frame, up, and the frame that resets the gestures.
    void tap(double x, double y) {
        touch(StageEventType::TOUCH_BEGIN, x, y);
        frame();
        touch(StageEventType::TOUCH_END, x, y);
        frame();
    }

    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name, *picture);
        }
    }

    static inline double sClock = 1000;
    Ref<Stage> stage;
    Ref<GpuContext> context;
    Ref<Plovette> layer;
    Ref<PlovetteRoot> root;

private:
    int32_t mWidth;
    int32_t mHeight;
};

}  // namespace tl::test
