/*
 * Checks two shared lists that draw nodes in passes of their own, apart from the normal scene
 * pass: one through a camera with its own viewport, the other over the finished picture with the
 * scene's depth still in force. Each test places squares at known distances, hands some to a list,
 * draws the scene, then calls the list's Render() and compares pixels. A listed node is hidden
 * from the normal pass and stays invisible afterwards.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "client/game/components/meshes/KorvaneRendererCustomViewportList.h"
#include "client/game/components/meshes/KorvaneRendererPostRenderList.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl::test {
namespace {

constexpr uint32_t RED = 0xFF2020;
constexpr uint32_t BLUE = 0x2020FF;
constexpr uint32_t GREEN = 0x20FF20;

class SeparatePassListsTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        viewports = KorvaneRendererCustomViewportList::GetInstance();
        postRender = KorvaneRendererPostRenderList::GetInstance();
        // The lists are singletons, so entries left by an earlier test would be drawn in this one.
        viewports->Clean();
        postRender->Clean();
    }
    void TearDown() override {
        // Emptied while the scene and context still exist, since the base TearDown disposes both.
        viewports->Clean();
        postRender->Clean();
        PresentationFixture::TearDown();
    }
    /// An opaque square `distance` units in front of the main camera.
    Ref<Plane3D> square(double distance, double size, uint32_t color) {
        auto plane = New<Plane3D>("square", size, size, 1, Shader3D::SolidColor(color), PlaneFacing::Front);
        // The main camera stands at z -100, so a distance of 10 puts the square at z -90.
        plane->setPosition(0, 0, -100 + distance);
        scene->addChild(plane);
        return plane;
    }
    // Allows 40 per channel for shading. RED and BLUE are 223 apart in both red and blue, so they
    // cannot be confused.
    static bool IsMostly(const GpuPixels& pixels, int32_t x, int32_t y, uint32_t color) {
        const uint32_t rgb = Rgb(pixels, x, y);
        const auto channel = [](uint32_t value, int shift) {
            return static_cast<int>((value >> shift) & 0xFF);
        };
        for (int shift : {16, 8, 0}) {
            if (std::abs(channel(rgb, shift) - channel(color, shift)) > 40) {
                return false;
            }
        }
        return true;
    }

    Ref<KorvaneRendererCustomViewportList> viewports;
    Ref<KorvaneRendererPostRenderList> postRender;
};

TEST_F(SeparatePassListsTest, AViewportObjectShowsOverTheSceneOnlyInsideItsCamerasRectangle) {
    square(10, 400, BLUE);  // a wall right before the main camera, over every pixel
    Ref<Plane3D> model = square(100, 40, RED);
    auto panelCamera = New<CustomCamera3D>();
    // Same place as the main camera, so the model appears in the middle of the panel, at x 40 of
    // its 80 pixels.
    panelCamera->setPosition(0, 0, -100);
    panelCamera->setViewport(GpuRect{0, 0, VIEW_WIDTH / 2, VIEW_HEIGHT});
    viewports->Add(model, panelCamera);
    // Adding the same node twice must leave a single entry.
    viewports->Add(model, panelCamera);
    EXPECT_EQ(viewports->count(), 1);

    const GpuPixels normal = draw();
    EXPECT_TRUE(IsMostly(normal, VIEW_WIDTH / 4, VIEW_HEIGHT / 2, BLUE)) << "the normal pass drew the panel's model";
    viewports->Render();
    // draw() has already ended its frame, so the extra pass needs an end of its own before the
    // pixels are read.
    scene->endFrame();
    const GpuPixels shown = context->drawToPixels();
    save("custom_viewport");
    // Behind the wall in depth, yet drawn: the panel's depth was cleared. Centred in the left half only.
    EXPECT_TRUE(IsMostly(shown, VIEW_WIDTH / 4, VIEW_HEIGHT / 2, RED));
    EXPECT_TRUE(IsMostly(shown, VIEW_WIDTH * 3 / 4, VIEW_HEIGHT / 2, BLUE));
    EXPECT_TRUE(IsMostly(shown, VIEW_WIDTH / 4, 2, BLUE)) << "the model is drawn at the panel's scale";
    EXPECT_FALSE(model->visible());

    // Drawing both passes again then shows the wall, which proves that the list no longer draws
    // the node.
    viewports->Remove(model);
    draw();
    viewports->Render();
    EXPECT_TRUE(IsMostly(context->drawToPixels(), VIEW_WIDTH / 4, VIEW_HEIGHT / 2, BLUE));
    EXPECT_FALSE(model->visible()) << "a removed node stays hidden";
}

TEST_F(SeparatePassListsTest, PostRenderObjectsDrawOverTheInterfaceButKeepTheScenesDepth) {
    // From the camera the order is red at 50, blue wall at 60, green at 80. Red passes the depth
    // test against the wall and green fails it.
    Ref<Plane3D> front = square(50, 40, RED);
    Ref<Plane3D> hidden = square(80, 40, GREEN);
    square(60, 400, BLUE);  // the world between them
    postRender->Add(front);
    postRender->Add(hidden);

    const GpuPixels normal = draw();
    EXPECT_TRUE(IsMostly(normal, VIEW_WIDTH / 2, VIEW_HEIGHT / 2, BLUE));
    // The interface covers the picture without touching the depth, as the 2D layer does.
    context->clear(1, 1, 1, 1, 1, 0, CLEAR_COLOR);
    postRender->Render();
    scene->endFrame();
    const GpuPixels over = context->drawToPixels();
    save("post_render");
    EXPECT_TRUE(IsMostly(over, VIEW_WIDTH / 2, VIEW_HEIGHT / 2, RED));
    // The corner stays white: only listed nodes are drawn over the interface, not the wall again.
    EXPECT_TRUE(IsMostly(over, 2, 2, 0xFFFFFF));
    EXPECT_FALSE(front->visible());

    // Without a scene pass this frame the list still draws through the main camera.
    context->clear(1, 1, 1, 1);
    // This clear is not limited to colour like the one above, so the wall's depth is gone and
    // green can show once red is removed.
    postRender->Remove(front);
    postRender->Render();
    EXPECT_TRUE(IsMostly(context->drawToPixels(), VIEW_WIDTH / 2, VIEW_HEIGHT / 2, GREEN));
    postRender->Clean();
    EXPECT_EQ(postRender->count(), 0);
    EXPECT_FALSE(hidden->visible());
}

}  // namespace
}  // namespace tl::test
