#include "SceneRenderFixture.h"

#include <iomanip>

#include "engine3d/Light3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {
namespace {

constexpr int32_t CENTER = test::SceneRenderFixture::VIEW_SIZE / 2;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t YELLOW = 0xFFFF00;
constexpr uint32_t BLACK = 0x000000;

class SceneRenderTest : public test::SceneRenderFixture {
protected:
    /// A square of a side facing the camera at a distance, placed by a skin whose one bone is the mesh's own node, as
    /// a robot's joined parts are placed by their parts' nodes; added to the scene.
    Ref<Mesh3D> skinnedWall(double distance, double side, const Ref<Material3D>& material) {
        const auto half = static_cast<float>(side / 2);
        // Position, four weights, one bone slot.
        auto vertices = std::make_shared<std::vector<float>>(
            std::initializer_list<float>{-half, half,  0, 1, 0, 0, 0, 0, half,  half,  0, 1, 0, 0, 0, 0,
                                         half,  -half, 0, 1, 0, 0, 0, 0, -half, -half, 0, 1, 0, 0, 0, 0});
        auto indices = std::make_shared<std::vector<uint16_t>>(std::initializer_list<uint16_t>{0, 1, 2, 0, 2, 3});
        auto surface = New<Surface3D>("skinned_wall");
        surface->addVertexFormat(VertexAttribute::Position, 3);
        surface->addVertexFormat(VertexAttribute::SkinWeights, 4);
        surface->addVertexFormat(VertexAttribute::SkinIndices, 1);
        surface->setVertexData(vertices);
        surface->setIndexData(indices);
        surface->material = material;
        auto mesh = New<Mesh3D>("skinned_wall");
        mesh->addSurface(surface);
        mesh->setSkin(New<SkinModifier>());
        mesh->skin()->setBonesInScene(true);
        mesh->skin()->setSurfaceBones(0, {mesh->skin()->addBone(mesh, Mat44())});
        mesh->setPosition(0, 0, distance);
        scene->addChild(mesh);
        return mesh;
    }

    /// The draws and program changes of one pass.
    GpuFrameCounts countedPass() {
        context->present();
        draw();
        context->present();
        return context->presentedFrameCounts();
    }
};

TEST_F(SceneRenderTest, FrontFacesAreClockwiseAndBackFacesAreCulled) {
    auto front = wall(50, 100, Flat(RED));
    ExpectColor(drawAcrossLoss("winding_front"), CENTER, CENTER, RED, "front face");

    front->rotateY(180);
    ExpectColor(draw(), CENTER, CENTER, BLACK, "back face of a culling material");

    auto twoSided = Flat(GREEN);
    twoSided->setCullFace(TriangleFace::None);
    front->surfaces[0]->material = twoSided;
    ExpectColor(draw(), CENTER, CENTER, GREEN, "back face without culling");
}

TEST_F(SceneRenderTest, EveryFaceOfACubeFacesOutward) {
    // Seen from outside, only the nearest face of each cube is drawn, whichever side the camera sees it from.
    const Vec3 sides[] = {{0, 0, 40}, {0, 0, -40}, {40, 0, 0}, {-40, 0, 0}, {0, 40, 0}, {0, -40, 0}};
    for (const Vec3& side : sides) {
        auto cube = New<Cube3D>("cube", 20, 20, 20, 2, Flat(BLUE));
        cube->setPosition(side.x, side.y, side.z);
        scene->addChild(cube);
        scene->camera()->resetTransform();
        scene->camera()->lookAt(side.x, side.y, side.z, std::abs(side.y) > 0 ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
        ExpectColor(draw(), CENTER, CENTER, BLUE, "cube towards " + side.toString());
        // From inside the cube, every face is a back face.
        scene->camera()->setPosition(side.x, side.y, side.z);
        ExpectColor(draw(), CENTER, CENTER, BLACK, "inside the cube at " + side.toString());
        cube->dispose();
    }
}

TEST_F(SceneRenderTest, NearerSurfacesHideFartherOnesInAnyOrder) {
    for (bool nearFirst : {true, false}) {
        Ref<Plane3D> nearWall;
        Ref<Plane3D> farWall;
        if (nearFirst) {
            nearWall = wall(40, 20, Flat(RED));
            farWall = wall(60, 200, Flat(BLUE));
        } else {
            farWall = wall(60, 200, Flat(BLUE));
            nearWall = wall(40, 20, Flat(RED));
        }
        const GpuPixels pixels = drawAcrossLoss(nearFirst ? "depth_near_first" : "depth_far_first");
        ExpectColor(pixels, CENTER, CENTER, RED, "near wall");
        ExpectColor(pixels, 2, 2, BLUE, "far wall around it");
        nearWall->dispose();
        farWall->dispose();
    }
}

TEST_F(SceneRenderTest, LinearFogGrowsWithDistance) {
    scene->setFog(true, 10, 100, 0, 1, 0);
    auto nearWall = wall(55, 20, Flat(RED), -12, 0);
    auto farWall = wall(400, 1000, Flat(RED), 0, 0);
    const GpuPixels pixels = drawAcrossLoss("fog");
    // Halfway into the fog (55 of 10 to 100) the wall is half red, half fog; beyond it all fog.
    Vec3 screen;
    scene->camera()->project(Vec3(-12, 0, 55), screen);
    const double distance = std::sqrt(12.0 * 12 + 55 * 55);
    const double fog = (distance - 10) / 90;
    const auto redPart = static_cast<uint32_t>(std::lround((1 - fog) * 255));
    const auto greenPart = static_cast<uint32_t>(std::lround(fog * 255));
    ExpectColor(pixels, static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y),
                (redPart << 16) | (greenPart << 8), "wall inside the fog");
    ExpectColor(pixels, VIEW_SIZE - 4, 4, GREEN, "wall beyond the fog");
    scene->setFog(false, 10, 100, 0, 1, 0);
    ExpectColor(draw(), VIEW_SIZE - 4, 4, RED, "the same wall without fog");
}

TEST_F(SceneRenderTest, BlendModesMixWithWhatIsBehind) {
    struct Case {
        MaterialBlendMode mode;
        uint32_t expected;
        const char* name;
    };
    // Source 0xFF4000 at half opacity over 0x8080FF.
    const Case cases[] = {
        {MaterialBlendMode::None, 0xFF4000, "none"},          {MaterialBlendMode::Additive, 0xFFA0FF, "additive"},
        {MaterialBlendMode::AlphaBlended, 0xBF6080, "alpha"}, {MaterialBlendMode::Multiply, 0x802000, "multiply"},
        {MaterialBlendMode::Screen, 0xFFA0FF, "screen"},
    };
    wall(60, 200, Flat(0x8080FF));
    auto top = wall(40, 200, Flat(0xFF4000, 0.5));
    for (const Case& each : cases) {
        As<Material3D>(top->surfaces[0]->material)->setBlendMode(each.mode);
        ExpectColor(drawAcrossLoss(std::string("blend_") + each.name), CENTER, CENTER, each.expected, each.name);
    }
}

TEST_F(SceneRenderTest, DirectionalLightShadesByAngle) {
    scene->setAmbientColor(0, 0, 0);
    auto light = New<Light3D>("sun", 0xFFFFFF, 1);
    scene->addChild(light);
    auto lit = New<Shader3D>("lit");
    lit->addFilter(New<ColorFilter>(0xFFFFFF));
    wall(50, 100, lit);
    // Shining straight at the wall (along +Z) lights it fully; at 60 degrees, by the cosine.
    light->setOrientation(Vec3(0, 0, 1));
    ExpectColor(drawAcrossLoss("light_straight"), CENTER, CENTER, 0xFFFFFF, "straight light");
    light->setOrientation(Vec3(std::sin(std::numbers::pi / 3), 0, std::cos(std::numbers::pi / 3)));
    ExpectColor(draw(), CENTER, CENTER, 0x808080, "slanted light");
    light->setOrientation(Vec3(0, 0, -1));
    ExpectColor(draw(), CENTER, CENTER, BLACK, "light from behind");
}

TEST_F(SceneRenderTest, RenderTargetsReadLikeImages) {
    // Red at the top left, blue at the top right, green along the bottom, seen through the scene's camera.
    wall(50, 40, Flat(RED), -20, 20);
    wall(50, 40, Flat(BLUE), 20, 20);
    wall(50, 80, Flat(GREEN), 0, -40);
    auto target = Texture3D::CreateRenderTarget(VIEW_SIZE, VIEW_SIZE, "target");
    scene->renderToTexture(target, nullptr, 0xFF000000);
    context->setRenderToTexture(target->upload(context));
    const GpuPixels inTexture = context->drawToPixels();
    context->setRenderToBackBuffer();
    ExpectColor(inTexture, 8, 8, RED, "texture top left");
    ExpectColor(inTexture, VIEW_SIZE - 8, 8, BLUE, "texture top right");
    ExpectColor(inTexture, CENTER, VIEW_SIZE - 4, GREEN, "texture bottom");

    // The texture on a wall in another scene shows the same picture the same way up.
    auto viewer = New<Scene3D>();
    viewer->setContext(context);
    viewer->setFrameDispatcher(nullptr);
    auto screen = New<Plane3D>("screen", 100, 100, 1, nullptr, PlaneFacing::Front);
    auto shown = New<Shader3D>("shown", false);
    shown->addFilter(New<TextureMapFilter>(target));
    screen->surfaces[0]->material = shown;
    screen->setPosition(0, 0, 50);
    viewer->addChild(screen);
    context->clear(0, 0, 0, 1);
    viewer->render();
    const GpuPixels onWall = context->drawToPixels();
    test::SaveShownScreen("engine3d_render_target", *context->drawToBitmap());
    ExpectColor(onWall, 8, 8, RED, "wall top left");
    ExpectColor(onWall, VIEW_SIZE - 8, 8, BLUE, "wall top right");
    ExpectColor(onWall, CENTER, VIEW_SIZE - 4, GREEN, "wall bottom");
    viewer->dispose();

    // After a loss the target is made again and drawn into again.
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    context->configureBackBuffer(VIEW_SIZE, VIEW_SIZE);
    scene->renderToTexture(target, nullptr, 0xFF000000);
    context->setRenderToTexture(target->upload(context));
    EXPECT_EQ(context->drawToPixels().rgba, inTexture.rgba);
    context->setRenderToBackBuffer();
}

TEST_F(SceneRenderTest, ViewportsDrawIntoTheirRectangleOnly) {
    wall(50, 200, Flat(RED));
    scene->camera()->setViewport(GpuRect{32, 0, 32, 32});
    const GpuPixels pixels = drawAcrossLoss("viewport");
    ExpectColor(pixels, 48, 16, RED, "inside the viewport");
    ExpectColor(pixels, 16, 16, BLACK, "left of it");
    ExpectColor(pixels, 48, 48, BLACK, "below it");
}

TEST_F(SceneRenderTest, MeshesOutsideTheViewAreCulled) {
    wall(50, 10, Flat(RED));
    wall(-50, 10, Flat(RED));
    wall(50, 10, Flat(RED), 500, 0);
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 1);
    EXPECT_EQ(scene->culledMeshes(), 2);
}

/// A mesh without surfaces that moves another node while it is drawn, as a skin's listeners move what follows a bone.
class MovesAnotherWhenDrawn final : public Mesh3D {
public:
    Ref<Pivot3D> target;
    double targetX = 0;

    /// Drawn for what it does, though it has no surface.
    bool hasNothingToDraw() override { return false; }

protected:
    void drawSelf(Scene3D& drawingScene, Material3D* material) override {
        Mesh3D::drawSelf(drawingScene, material);
        if (target) {
            target->setX(targetX);
        }
    }
};

TEST_F(SceneRenderTest, MeshesWithNothingToDrawArePassedOverAndTheirChildrenStillFollowTheirView) {
    // A model's part whose surfaces are all hidden, as the robots' parts drawn in one joined draw: in view or not,
    // it is neither drawn nor view-tested, yet what hangs below it is still culled by its place.
    auto hidden = wall(50, 10, Flat(RED));
    hidden->surfaces[0]->visible = false;
    auto rider = New<Plane3D>("rider", 5000, 5000, 1, Flat(GREEN), PlaneFacing::Front);
    hidden->addChild(rider);
    EXPECT_TRUE(hidden->hasNothingToDraw());
    ExpectColor(draw(), CENTER, CENTER, GREEN, "the rider over the hidden wall");
    EXPECT_EQ(scene->drawnMeshes(), 1);
    EXPECT_EQ(scene->culledMeshes(), 0);
    hidden->setX(500);
    ExpectColor(draw(), CENTER, CENTER, BLACK, "the rider culled with its anchor out of view");
    EXPECT_EQ(scene->drawnMeshes(), 0);
    EXPECT_EQ(scene->culledMeshes(), 1) << "the rider alone";

    hidden->setX(0);
    hidden->surfaces[0]->visible = true;
    EXPECT_FALSE(hidden->hasNothingToDraw());
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 2) << "shown again";
    hidden->surfaces[0]->visible = false;
    hidden->setSkin(New<SkinModifier>());
    EXPECT_FALSE(hidden->hasNothingToDraw()) << "a skin poses its bones and tells its listeners when drawn";
    EXPECT_FALSE(New<MovesAnotherWhenDrawn>()->hasNothingToDraw());
}

TEST_F(SceneRenderTest, WhatTheLayersKeepOfTheirMeshesFollowsSharedSurfacesSkinsAndNewSurfaces) {
    // The layers keep of each plain mesh whether it has anything to draw and where its sphere lies: each change
    // below reaches them, though none of them goes through the scene.
    auto original = wall(50, 10, Flat(RED));
    auto copy = As<Mesh3D>(original->clone());
    scene->addChild(copy);
    draw();
    ASSERT_EQ(scene->drawnMeshes(), 2);
    original->surfaces[0]->visible = false;
    ExpectColor(draw(), CENTER, CENTER, BLACK, "the surface that both share hidden through one of them");
    EXPECT_EQ(scene->drawnMeshes(), 0);
    copy->setSkin(New<SkinModifier>());
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 1) << "a skinned mesh is drawn whatever its surfaces";
    original->surfaces[0]->visible = true;
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 2);

    // A mesh that had nothing to draw and nowhere to be is given a surface, then loses it again.
    original->dispose();
    copy->dispose();
    auto late = New<Mesh3D>("late");
    late->setPosition(0, 0, 50);
    scene->addChild(late);
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 0);
    const auto source = New<Plane3D>("source", 10, 10, 1, Flat(GREEN), PlaneFacing::Front);
    late->addSurface(source->surfaces[0]);
    ExpectColor(draw(), CENTER, CENTER, GREEN, "the surface given after the first pass");
    late->setPosition(500, 0, 50);
    draw();
    EXPECT_EQ(scene->culledMeshes(), 1) << "its new bounds moved out of view";
    late->setPosition(0, 0, 50);
    late->surfaces.clear();
    late->updateBounds();
    ExpectColor(draw(), CENTER, CENTER, BLACK, "its list emptied and measured again");
    EXPECT_EQ(scene->drawnMeshes(), 0);
    EXPECT_EQ(scene->culledMeshes(), 0);
}

TEST_F(SceneRenderTest, CullingFollowsMovesAndBoundsFromPassToPassAndWithinAPass) {
    // The anchor is a small wall; the rider below it is a wall so large that it is in view wherever it is, so that
    // it is culled only when the anchor is out of view.
    auto anchor = wall(50, 10, Flat(RED));
    auto rider = New<Plane3D>("rider", 5000, 5000, 1, Flat(GREEN), PlaneFacing::Front);
    anchor->addChild(rider);
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 2);
    anchor->setX(500);
    draw();
    EXPECT_EQ(scene->culledMeshes(), 2) << "moved out of view, with what is below it";
    anchor->setX(0);
    Bounds3D away;
    away.addPoint(900, 0, 0);
    away.addPoint(910, 10, 10);
    away.finish();
    anchor->setBounds(away);
    draw();
    EXPECT_EQ(scene->culledMeshes(), 2) << "bounds that lie out of view";
    anchor->updateBounds();
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 2) << "measured again, in view";

    // Within one pass: a mesh drawn after the anchor moves it away before the rider's layer is drawn.
    auto mover = New<MovesAnotherWhenDrawn>();
    scene->addChild(mover);
    rider->setLayer(1);
    draw();
    mover->target = anchor;
    mover->targetX = 500;
    draw();
    EXPECT_EQ(scene->drawnMeshes(), 2) << "the anchor and the mover";
    EXPECT_EQ(scene->culledMeshes(), 1) << "the rider, whose anchor left the view while the pass went on";
    mover->target = nullptr;
}

TEST_F(SceneRenderTest, AMeshWhoseSphereJustTouchesTheViewFarFromTheOriginIsDrawn) {
    // Far from the origin a single's step is about a hundredth of a unit: the spheres that the layers keep must still
    // hold every mesh that reaches into the view, however their centres round.
    constexpr double FAR_AWAY = 100000;
    constexpr double STEP = 0.0001;
    constexpr int32_t STEPS = 100;
    scene->camera()->setPosition(FAR_AWAY, 0, 0);
    auto probe = wall(50, 10, Flat(RED), FAR_AWAY);
    draw();
    const Camera3D& camera = *scene->camera();
    const auto inView = [&](double x) {
        probe->setX(x);
        Vec3 center;
        probe->localToGlobal(probe->bounds().center, center);
        return camera.isSphereInView(center, probe->bounds().radius);
    };
    double inside = FAR_AWAY;
    double outside = FAR_AWAY + 1000;
    while (outside - inside > STEP / 10) {
        const double middle = (inside + outside) / 2;
        (inView(middle) ? inside : outside) = middle;
    }
    for (int32_t step = -STEPS; step <= STEPS; ++step) {
        const double x = inside + step * STEP;
        const bool expected = inView(x);
        draw();
        if (expected) {
            EXPECT_EQ(scene->drawnMeshes(), 1) << "in view at " << std::setprecision(17) << x;
        }
    }
    probe->setX(outside + 1);
    draw();
    EXPECT_EQ(scene->culledMeshes(), 1) << "a unit beyond the edge";
}

TEST_F(SceneRenderTest, LayersDrawInOrderAndSortModesOrderWithinALayer) {
    // Without depth writes the last drawn wall shows: the higher layer, or the nearest one when sorted far first.
    auto farMaterial = Flat(BLUE);
    auto nearMaterial = Flat(RED);
    for (const auto& material : {farMaterial, nearMaterial}) {
        material->setDepthWrite(false);
        material->setDepthCompare(CompareMode::Always);
    }
    auto nearWall = wall(40, 200, nearMaterial);
    auto farWall = wall(60, 200, farMaterial);
    ExpectColor(draw(), CENTER, CENTER, BLUE, "added last, drawn last");
    scene->setLayerSortMode(0, SortMode::BackToFront);
    ExpectColor(draw(), CENTER, CENTER, RED, "farthest first");
    scene->setLayerSortMode(0, SortMode::FrontToBack);
    ExpectColor(draw(), CENTER, CENTER, BLUE, "nearest first");
    nearWall->setLayer(5);
    ExpectColor(draw(), CENTER, CENTER, RED, "higher layer");
}

TEST_F(SceneRenderTest, ALayerDrawnByDrawStatePutsTheDrawsOfOneProgramAndTextureTogether) {
    // The depth test always passes, so the last drawn wall shows at the centre. Each wall is an owner of its own.
    const Ref<Texture3D> redPicture = New<Texture3D>(New<Bitmap>(4, 4, true, 0xFFFF0000));
    const Ref<Texture3D> bluePicture = New<Texture3D>(New<Bitmap>(4, 4, true, 0xFF0000FF));
    auto Wall = [this](const Ref<Shader3D>& material) {
        material->setDepthCompare(CompareMode::Always);
        Ref<Plane3D> each = wall(50, 200, material);
        each->pDrawOwner = each.get();
        return each;
    };
    auto Pictured = [](const Ref<Texture3D>& picture) {
        auto material = New<Shader3D>("pictured", false);
        material->addFilter(New<TextureMapFilter>(picture));
        return material;
    };
    Wall(Pictured(redPicture));
    auto plain = Wall(Flat(GREEN));
    auto blue = Wall(Pictured(bluePicture));
    auto lastRed = Wall(Pictured(redPicture));
    scene->setLayerSortMode(0, SortMode::ByDrawState);
    ExpectColor(draw(), CENTER, CENTER, RED, "as added, before the walls drew");
    ExpectColor(draw(), CENTER, CENTER, BLUE, "the red picture's draws together, then the plain one, then the blue");
    plain->removeFromParent();
    ExpectColor(draw(), CENTER, CENTER, BLUE, "without the plain one between them");
    EXPECT_EQ(scene->drawnMeshes(), 3);

    lastRed->pDrawOwner = blue.get();
    ExpectColor(draw(), CENTER, CENTER, RED, "the walls of one owner keep their order");

    scene->RemoveAllChildren();
    auto blended = Flat(GREEN);
    blended->setDepthWrite(false);
    Wall(blended);
    Wall(Pictured(redPicture));
    draw();
    ExpectColor(draw(), CENTER, CENTER, GREEN, "what writes no depth comes after the rest, though added first");
}

TEST_F(SceneRenderTest, ALayerDrawnByDrawStatePutsADrawWithTheProgramOfItsPlacement) {
    // One material, drawn by bones and by the mesh's world transform, takes a program for each; each wall is an owner
    // of its own, alternately placed by bones and not.
    auto shared = Flat(GREEN);
    shared->setDepthCompare(CompareMode::Always);
    std::vector<Ref<Mesh3D>> walls;
    for (int32_t index = 0; index < 4; ++index) {
        walls.push_back(index % 2 == 0 ? Ref<Mesh3D>(skinnedWall(50 + index, 200, shared))
                                       : Ref<Mesh3D>(wall(50 + index, 200, shared)));
        walls.back()->pDrawOwner = walls.back().get();
    }
    scene->setLayerSortMode(0, SortMode::ByDrawState);
    ExpectColor(draw(), CENTER, CENTER, GREEN, "placed by bones as by the world transform");
    const GpuFrameCounts counts = countedPass();
    EXPECT_EQ(counts.draws, 4);
    EXPECT_EQ(counts.programChanges, 2) << "the draws by bones together, then the others";
    EXPECT_NE(shared->lastProgram(DrawPlacement::BonesInWorld), shared->lastProgram(DrawPlacement::World));

    scene->setLayerSortMode(0, SortMode::None);
    EXPECT_EQ(countedPass().programChanges, 4) << "in the order they were added";
}

TEST_F(SceneRenderTest, AMaterialDrawingUnskinnedAsOneBoneDrawsTheSamePictureByTheProgramOfItsBones) {
    // A lit, shiny and fogged wall turned off the axes, so that the world transform moves positions and normals
    // alike; its own bone indices, which the plain draw does not read, point past the one bone.
    scene->setFog(true, 40, 90, 0.2, 0.3, 0.4);
    auto light = New<Light3D>("sun", 0xFFFFFF, 0.8);
    light->setOrientation(Vec3(0.3, -0.2, 1));
    scene->addChild(light);
    auto material = New<Shader3D>("shiny");
    material->addFilter(New<ColorFilter>(0x8040C0));
    material->addFilter(New<SpecularFilter>(12, 1));
    auto plain = wall(60, 120, material);
    plain->setRotation(25, 35, 10);
    plain->setScale(1.2, 0.8, 1);
    Surface3D& surface = *plain->surfaces[0];
    surface.addVertexFormat(VertexAttribute::SkinIndices, 4, 1);
    surface.setVertexData(std::make_shared<std::vector<float>>(static_cast<size_t>(surface.numVertices()) * 4, 9.0f),
                          1);
    const GpuPixels before = draw();
    const void* plainProgram = material->lastProgram(DrawPlacement::World);

    material->setDrawsUnskinnedAsOneBone(true);
    const GpuPixels after = draw();
    test::SaveShownScreen("engine3d_unskinned_as_one_bone", *context->drawToBitmap());
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_NE(material->lastProgram(DrawPlacement::World), plainProgram);

    // A mesh placed by a bone in the world draws by the same program.
    skinnedWall(45, 10, material);
    draw();
    EXPECT_EQ(material->lastProgram(DrawPlacement::BonesInWorld), material->lastProgram(DrawPlacement::World));
    EXPECT_TRUE(As<ShaderMaterial3D>(material->clone())->drawsUnskinnedAsOneBone()) << "a copy draws so too";
}

TEST_F(SceneRenderTest, ABackgroundLayerDrawsRightAfterItsCoveringLayer) {
    // Without depth tests the last drawn wall shows at the centre.
    auto Wall = [this](int32_t layer, uint32_t color, bool writesDepth = true) {
        auto material = Flat(color);
        material->setDepthWrite(writesDepth);
        material->setDepthCompare(CompareMode::Always);
        auto each = wall(50, 200, material);
        each->setLayer(layer);
        return each;
    };
    constexpr int32_t BACKGROUND = 1;
    constexpr int32_t COVER = 10;
    scene->setLayerDrawnAfter(BACKGROUND, COVER);
    Wall(BACKGROUND, GREEN);
    ExpectColor(draw(), CENTER, CENTER, GREEN, "alone");
    auto above = Wall(COVER + 10, BLUE);
    ExpectColor(draw(), CENTER, CENTER, BLUE, "before a higher layer, with no covering layer");
    above->setLayer(COVER - 5);
    ExpectColor(draw(), CENTER, CENTER, GREEN, "after a layer between it and its covering layer");
    Wall(COVER, RED);
    ExpectColor(draw(), CENTER, CENTER, GREEN, "after its covering layer");
    above->setLayer(COVER + 1);
    ExpectColor(draw(), CENTER, CENTER, BLUE, "before the layer above its covering layer");
    EXPECT_EQ(scene->drawnMeshes(), 3) << "each layer is drawn once a pass";
    // What the covering layer draws over what lies behind it, without depth, must meet the background behind it.
    above->setLayer(COVER - 5);
    Wall(COVER, YELLOW, false);
    ExpectColor(draw(), CENTER, CENTER, YELLOW, "a draw of its covering layer that writes no depth after it");
    EXPECT_EQ(scene->drawnMeshes(), 4) << "each layer is drawn once a pass";
}

TEST_F(SceneRenderTest, TheSceneHandsItsDrawsOverOnceAPassBeforeItsHandOverLayer) {
    if (context->renderMode() != "software") {
        GTEST_SKIP() << "only a software rasteriser is handed the draws within a frame";
    }
    constexpr int32_t WORLD = 10;
    constexpr int32_t ROBOTS = 900;
    auto handOvers = [this](const Ref<Camera3D>& camera) {
        context->present();
        scene->render(camera);
        context->present();
        return context->presentedFrameCounts().handOvers;
    };
    wall(60, 200, Flat(BLUE))->setLayer(WORLD);
    EXPECT_EQ(handOvers(nullptr), 0) << "none is set";
    scene->setHandOverBefore(ROBOTS);
    EXPECT_EQ(handOvers(nullptr), 0) << "no layer lies at or above it";
    wall(40, 20, Flat(RED))->setLayer(ROBOTS + 2);
    EXPECT_EQ(handOvers(nullptr), 1);
    wall(50, 20, Flat(GREEN))->setLayer(ROBOTS);
    EXPECT_EQ(handOvers(nullptr), 1) << "once a pass, before the first layer at or above it";
    auto preview = New<CustomCamera3D>();
    EXPECT_EQ(handOvers(preview), 0) << "another camera's pass is handed over whole";
    scene->setHandOverBefore(std::nullopt);
    EXPECT_EQ(handOvers(nullptr), 0);
}

}  // namespace
}  // namespace tl
