#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/app/GlobalData.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/layout/LayoutFixture.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl::test {

/// The interface's fixture with the game's 3D scene on the same GPU context, as the shell has them: the main camera
/// at (0, 0, -100) looking along +Z, a light and the shared fog.
class PreviewFixture : public LayoutFixture {
public:
    void SetUp() override {
        LayoutFixture::SetUp();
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
        scene->setAmbientColor(0.3, 0.3, 0.3);
        GlobalData::GetInstance()->Setup(scene, root);
        RenderToTextureHandler::ResetSharedTextureSide();
    }

    void TearDown() override {
        RenderToTextureHandler::ResetSharedTextureSide();
        LayoutFixture::TearDown();
        if (scene) {
            scene->dispose();
        }
    }

    /// A material of one colour that ignores the lights.
    static Ref<Shader3D> Flat(uint32_t color) {
        auto material = New<Shader3D>("flat", false);
        material->addFilter(New<ColorFilter>(color, 1));
        return material;
    }

    /// A layout built from its JSON, on the root.
    Ref<PlovetteJSONSprite> layout(const std::string& json) {
        auto built = New<PlovetteJSONSprite>();
        built->Generate(ParseJson(json).value());
        root->addChild(built);
        return built;
    }

    /// A frame as the game runs it: the layouts' updates, then the 2D layer over a cleared back buffer.
    void frameWith(const Ref<PlovetteJSONSprite>& updated, double ms = FRAME_MS) {
        updated->Update(sClock + ms, ms);
        frame(ms);
    }

    Ref<Scene3D> scene;
    Ref<CustomCamera3D> camera;
};

}  // namespace tl::test
