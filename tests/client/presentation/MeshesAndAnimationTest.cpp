/*
 * Checks how loaded models are animated, coloured, blended and let go. Small helpers build the
 * inputs: nodes with a twenty-frame track and clips over part of it for the animation controller,
 * and resources registered under an id for the meshes that load by id. The animation tests
 * register nodes, call Fire and then advance the scene by hand, so that completions can be counted
 * by update. The material tests load a model, read the materials on its surfaces, change a setting
 * and read them again. Several tests end with Dispose and check what is still held, because
 * controller, nodes, models and pooled materials refer to one another.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/RenderState.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

/// A node whose track runs from 0 to 19 along x, with a clip over all of it.
Ref<Pivot3D> TrackNode(const std::string& name) {
    auto node = New<Pivot3D>(name);
    std::vector<Mat44> track;
    for (int32_t frame = 0; frame < 20; ++frame) {
        Mat44 m;
        // e03 is the x translation, so the node's x equals its frame number.
        m.e03 = frame;
        track.push_back(m);
    }
    node->frames = FrameTrack(std::move(track));
    return node;
}

Ref<MeshAnimationCatalogItemValueObject> Clip(const std::string& name, int32_t blendFrames) {
    auto clip = New<MeshAnimationCatalogItemValueObject>();
    // The clip covers frames 0 to 9, the first half of a TrackNode's track. With blendFrames above
    // 0 the node blends into the clip when it starts; with 0 it jumps.
    clip->Label = AnimationLabel{name, 0, 9, 60};
    clip->BlendFrames = blendFrames;
    return clip;
}

class MeshesAndAnimationTest : public PresentationFixture {};

TEST_F(MeshesAndAnimationTest, TheControllerCombinesSpeedsAndBlocksTheModelBetweenItsCalls) {
    auto model = New<DynamicMesh>("robot", 900);
    auto controller = New<MeshAnimationController>(model);
    EXPECT_EQ(controller->GetFrameSpeed(), 1);
    auto first = New<MeshAnimationNode>(TrackNode("a"));
    auto second = New<MeshAnimationNode>(TrackNode("b"));
    first->RegisterAnimation(Clip("fire", 4));
    second->RegisterAnimation(Clip("fire", 0));
    controller->RegisterNode(first);
    // A node registered twice counts once and a null node is passed over, which leaves two of the
    // four calls. The first node registered becomes the main one.
    controller->RegisterNode(first);
    controller->RegisterNode(nullptr);
    controller->RegisterNode(second);
    EXPECT_EQ(controller->nodeCount(), 2);
    EXPECT_EQ(controller->pMainNode, first);

    // Speeds of different types are kept apart and multiplied: 0.2 * 0.5 = 0.1. The product is
    // also handed on to the meshes of the registered nodes.
    controller->SetFrameSpeed(0.2, MeshAnimationController::FRAME_SPEED_TYPE_DEFAULT);
    controller->SetFrameSpeed(0.5, MeshAnimationController::FRAME_SPEED_TYPE_UNDERWATER);
    EXPECT_DOUBLE_EQ(controller->GetFrameSpeed(), 0.1);
    EXPECT_DOUBLE_EQ(first->pMesh->frameSpeed(), 0.1);

    controller->Fire();
    // The model may not be animated from outside once the controller's call is over, while the
    // nodes that the controller started go on playing.
    EXPECT_FALSE(model->pCanBeAnimated) << "the model plays on its own between the controller's calls";
    EXPECT_TRUE(first->pMesh->isBlending());
    EXPECT_FALSE(second->pMesh->isBlending());
    // Disposing drops the signal and makes the nodes let go of their meshes, although the test
    // still holds both nodes.
    controller->Dispose();
    EXPECT_FALSE(controller->pAnimationCompletedSignal);
    EXPECT_EQ(first->pMesh, nullptr);
}

TEST_F(MeshesAndAnimationTest, CompletionFollowsTheMainNodeOfTheModelThatIsLoadedNowAndTheOldModelIsLetGo) {
    auto model = New<DynamicMesh>("robot", 900);
    scene->addChild(model);
    auto oldModel = TrackNode("old");
    model->addChild(oldModel);
    auto controller = New<MeshAnimationController>(model);
    auto oldNode = New<MeshAnimationNode>(oldModel);
    oldNode->RegisterAnimation(Clip("fire", 0));
    controller->RegisterNode(oldNode);

    // Another model replaces the first: its node becomes the main one, so that completion still comes.
    oldModel->removeFromParent();
    auto newModel = TrackNode("new");
    model->addChild(newModel);
    auto newNode = New<MeshAnimationNode>(newModel);
    newNode->RegisterAnimation(Clip("fire", 0));
    controller->RegisterNode(newNode);
    EXPECT_EQ(controller->pMainNode, newNode);
    // A robot that changes its chassis again and again keeps only the chassis that it shows.
    EXPECT_EQ(controller->nodeCount(), 1) << "the node of the model that left is still registered";
    EXPECT_EQ(oldNode->pMesh, nullptr) << "the node of the model that left still holds that model";

    int32_t completions = 0;
    controller->pAnimationCompletedSignal->add([&completions] { ++completions; });
    controller->Fire();
    // Twelve updates are enough to run through the clip's ten frames. The completion is counted
    // through the new node, since the old one has no mesh left to report it.
    for (int32_t step = 0; step < 12; ++step) {
        scene->updateNodes(step * 18.0, 18);
    }
    EXPECT_EQ(completions, 1);
    controller->Dispose();
}

// A looping clip completes at every wrap of the main node, a clip played once only at its end; a speed factor set
// again to its value touches no node.
TEST_F(MeshesAndAnimationTest, ALoopCompletesAtEveryWrapAndASpeedSetAgainTouchesNoNode) {
    auto model = New<DynamicMesh>("robot", 900);
    auto track = TrackNode("a");
    scene->addChild(track);
    auto controller = New<MeshAnimationController>(model);
    auto node = New<MeshAnimationNode>(track);
    node->RegisterAnimation(Clip("fire", 0));
    controller->RegisterNode(node);
    int32_t completions = 0;
    controller->pAnimationCompletedSignal->add([&completions] { ++completions; });
    // Advances the scene by hand in steps of 16. The time passed starts from 0 again on each run.
    const auto run = [this](int32_t updates) {
        for (int32_t step = 0; step < updates; ++step) {
            scene->updateNodes(step * 16.0, 16);
        }
    };
    struct Row {
        bool looped;
        int32_t updates;
        int32_t completions;
    };
    // The clip runs over frames 0 to 9, one frame an update.
    const Row rows[] = {{true, 35, 3}, {false, 35, 1}};
    for (const Row& row : rows) {
        completions = 0;
        controller->Fire(row.looped);
        run(row.updates);
        EXPECT_EQ(completions, row.completions) << (row.looped ? "looped" : "once");
    }

    controller->SetFrameSpeed(0.5, MeshAnimationController::FRAME_SPEED_TYPE_UNDERWATER);
    // A speed that the controller would not give, set behind its back. If the second call wrote to
    // the nodes again, this 2 would turn back into 0.5.
    track->setFrameSpeed(2);
    controller->SetFrameSpeed(0.5, MeshAnimationController::FRAME_SPEED_TYPE_UNDERWATER);
    EXPECT_EQ(track->frameSpeed(), 2) << "the same factor again was given to the nodes";
    EXPECT_EQ(controller->GetFrameSpeed(), 0.5);
    controller->Dispose();
    EXPECT_EQ(track->currentFrame(), 0) << "a disposed controller leaves its nodes at frame 0";
}

// The shops' turning models are animated meshes: a tile that goes must leave none of its model behind.
TEST_F(MeshesAndAnimationTest, AnAnimatedMeshThatIsDisposedLetsGoOfItsModelAndItsAnimations) {
    auto mesh = New<AnimatedCyclerMesh>("shop_item", 0);
    scene->addChild(mesh);
    mesh->LoadAnimationsForNormalObject("");
    auto model = TrackNode("model");
    mesh->addChild(model);
    auto node = New<MeshAnimationNode>(model);
    node->RegisterAnimation(Clip("idle", 0));
    mesh->pAnimationController->RegisterNode(node);
    // Weak references watch the two objects without keeping them alive. They are taken while the
    // strong ones still exist.
    const Weak<MeshAnimationController> controller(mesh->pAnimationController);
    const Weak<Pivot3D> shownModel(model);
    // As a tile that goes cleans its mesh first: the model leaves the mesh, the animations still hold it.
    model->removeFromParent();
    // The test's own references have to go, or they would keep the model alive and the checks at
    // the end could not pass. From here the node registered in the controller is what holds the
    // model.
    model = nullptr;
    node = nullptr;

    mesh->removeFromParent();
    mesh->Dispose();
    EXPECT_FALSE(mesh->pAnimationController);
    // The mesh itself goes last, so that whatever survives is held by the animations and not by
    // this variable.
    mesh = nullptr;
    EXPECT_TRUE(controller.expired()) << "the animations still hold their model, and it them";
    EXPECT_TRUE(shownModel.expired()) << "the model outlives its mesh";
}

/// A loaded model resource of one mesh with a surface for each material.
void ModelOfMaterials(const std::string& id, const std::vector<Ref<Material3D>>& materials) {
    auto root = New<Pivot3D>("model");
    auto mesh = New<Mesh3D>("body");
    for (const Ref<Material3D>& material : materials) {
        // The cube serves only to make a surface with this material; its surface then joins the
        // one mesh of the model.
        auto cube = New<Cube3D>("part", 2, 2, 2, 1, material);
        mesh->addSurface(cube->surfaces.front());
    }
    root->addChild(mesh);
    auto resource =
        As<ResourceKorvanePivot3D>(ResourceManager::GetInstance()->AddDynamicResource(id, id + ".3d", "korvane-mesh"));
    // Giving the resource its root makes it loaded, so a later Load of this id finishes within the
    // call, and tests can look at the surfaces straight away.
    resource->Update(root);
}

/// A loaded model resource of one mesh whose surfaces carry layered materials of the given names.
void PaintableModel(const std::string& id, const std::vector<std::string>& materialNames) {
    std::vector<Ref<Material3D>> materials;
    for (const std::string& name : materialNames) {
        // A repeated name still gets a material object of its own, so materials that count as one
        // in a mesh do so by name and not by identity.
        materials.push_back(New<Shader3D>(name));
    }
    ModelOfMaterials(id, materials);
}

// A transparent mesh draws every material of its model in the model's own blend mode when it has one, else in the
// chosen one, without depth writing; switched off, it draws as the model is. The model's materials never change, and a
// mirror keeps the model's own settings as the ones to go back to.
TEST_F(MeshesAndAnimationTest, ATransparentMeshBlendsByTheModelsModeOrItsOwnAndGoesBackToTheModelsSettings) {
    auto plain = New<Shader3D>("plain");
    auto glow = New<Shader3D>("glow");
    glow->setBlendMode(MaterialBlendMode::Additive);
    ModelOfMaterials("mesh.ghost_glowing", {plain, glow});
    ModelOfMaterials("mesh.ghost_plain", {New<Shader3D>("plain")});
    // Reads blend mode and depth writing for each surface of the first submesh, in the order in
    // which the materials were given.
    const auto settingsOf = [](const Ref<TransparentMesh>& mesh) {
        std::vector<std::pair<MaterialBlendMode, bool>> settings;
        for (const Ref<Surface3D>& surface : mesh->pSubMeshes.front()->surfaces) {
            settings.emplace_back(surface->material->blendMode(), surface->material->depthWrite());
        }
        return settings;
    };
    using Settings = std::vector<std::pair<MaterialBlendMode, bool>>;

    auto glowing = New<TransparentMesh>("preview");
    scene->addChild(glowing);
    glowing->Load("mesh.ghost_glowing");
    ASSERT_TRUE(glowing->pIsLoaded);
    // The additive mode of the second material is taken for the plain one too. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(settingsOf(glowing),
              (Settings{{MaterialBlendMode::Additive, false}, {MaterialBlendMode::Additive, false}}));
    glowing->setTransparent(false);
    EXPECT_EQ(settingsOf(glowing), (Settings{{MaterialBlendMode::None, true}, {MaterialBlendMode::Additive, true}}));
    // The mesh changed its surfaces' materials twice by now, so an untouched original shows that
    // it works on copies.
    EXPECT_EQ(plain->blendMode(), MaterialBlendMode::None);
    EXPECT_TRUE(plain->depthWrite()) << "the model's own materials are left alone";

    auto mirrored = New<TransparentMesh>("preview", false, true);
    scene->addChild(mirrored);
    mirrored->Load("mesh.ghost_plain");
    // This model has no blend mode of its own, so the mode chosen by the mesh applies.
    EXPECT_EQ(settingsOf(mirrored), (Settings{{MaterialBlendMode::Screen, false}}));
    mirrored->setScaleX(-1);
    // A negative scale on one axis reverses the winding of the triangles, so the other face has to
    // be culled for the mesh to keep its outside.
    EXPECT_EQ(mirrored->pSubMeshes.front()->surfaces.front()->material->cullFace(), TriangleFace::Front);
    mirrored->setMultiply(true);
    EXPECT_EQ(settingsOf(mirrored), (Settings{{MaterialBlendMode::Multiply, false}})) << "a refused place, mirrored";
    // The settings to go back to are still the model's, None with depth writing, and not those in
    // force before the mirroring or before the multiply mode.
    mirrored->setTransparent(false);
    EXPECT_EQ(settingsOf(mirrored), (Settings{{MaterialBlendMode::None, true}}));
    for (const Ref<TransparentMesh>& mesh : {glowing, mirrored}) {
        mesh->removeFromParent();
        mesh->Dispose();
    }
}

// Colourable materials fill numbered slots from 1 by the last digit of their names, each distinct material counting
// once towards the length a colour list must have; slot i + 1 takes colour i, and a list of another length is ignored.
TEST_F(MeshesAndAnimationTest, AColourableMeshColoursItsSlotsFromOneAndIgnoresAListOfAnotherLength) {
    // A marker that is in none of the colour lists, so a surface still showing it was not painted.
    constexpr uint32_t UNTOUCHED = 0x123456;
    struct Row {
        const char* what;
        std::vector<std::string> materials;
        int32_t total;
        // The colour each surface shows after {red, green}, or after {red, green, blue} when that fits instead.
        std::vector<uint32_t> shown;
    };
    // Names are compared without regard to case: the first row has three objects for slot 1 that
    // count as one material, which with slot 2 makes a total of 2. In the second row both
    // materials count towards the length, but they sit in slot 0, which no colour reaches. In the
    // third, two different names claim slot 1, so the total is 2 while one of them is painted; an
    // empty list of shown colours marks that the row does not say which.
    const Row rows[] = {
        {"three surfaces of slot 1, one of slot 2",
         {"colorize_material_1", "colorize_material_1", "Colorize_Material_1", "colorize_material_2"},
         2,
         {0xFF0000, 0xFF0000, 0xFF0000, 0x00FF00}},
        {"slot 0 from a 0 and from a letter",
         {"colorize_material_0", "colorize_material_x"},
         2,
         {UNTOUCHED, UNTOUCHED}},
        {"two materials of slot 1: one takes it", {"a_colorize_material_1", "b_colorize_material_1"}, 2, {}},
        {"nothing colourable", {"plain"}, 0, {}},
    };
    int32_t model = 0;
    for (const Row& row : rows) {
        // A number of its own for each row's model, so that no row loads the resource of an
        // earlier one.
        const std::string id = "mesh.paint_slots_" + std::to_string(model++);
        PaintableModel(id, row.materials);
        auto mesh = New<ColorizableMesh>("paint", 0);
        scene->addChild(mesh);
        // Two colours would fit the first three rows, but the mesh has no materials yet, and the
        // list must not be applied once it has.
        mesh->setColors(std::vector<uint32_t>{0x0000FF, 0x0000FF});
        mesh->Load(id);
        ASSERT_TRUE(mesh->pIsLoaded) << row.what;
        EXPECT_EQ(mesh->totalColorizableSurfaces(), row.total) << row.what;
        std::vector<Ref<ColorizableMaterial3D>> materials;
        for (const Ref<Surface3D>& surface : mesh->pSubMeshes.front()->surfaces) {
            // Null for a material that is not colourable, as in the "plain" row; the loops below
            // skip those.
            materials.push_back(As<ColorizableMaterial3D>(surface->material));
        }
        const auto colourOf = [](const Ref<ColorizableMaterial3D>& material) {
            const std::span<const float> channels = material->param(ColorizableMaterial3D::COLOR_PARAM);
            // Adding 0.5 rounds to the nearest step before the cast cuts off the fraction. 0x12 is
            // stored as 18 / 255, which as a float may come back a little below 18 and would then
            // read as 17.
            return (static_cast<uint32_t>(channels[0] * 255 + 0.5) << 16) |
                   (static_cast<uint32_t>(channels[1] * 255 + 0.5) << 8) |
                   static_cast<uint32_t>(channels[2] * 255 + 0.5);
        };
        for (const Ref<ColorizableMaterial3D>& material : materials) {
            if (material) {
                EXPECT_NE(colourOf(material), 0x0000FFu) << row.what << ": colours given before the load are not kept";
                material->setColor(UNTOUCHED);
            }
        }
        // One colour more than any row has materials to count, so nothing may be painted, not even
        // the slots that do have a colour in the list.
        mesh->setColors(std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF});
        for (const Ref<ColorizableMaterial3D>& material : materials) {
            if (material) {
                EXPECT_EQ(colourOf(material), UNTOUCHED) << row.what << ": a list of three is ignored";
            }
        }
        mesh->setColors(std::vector<uint32_t>{0xFF0000, 0x00FF00});
        if (!row.shown.empty()) {
            for (size_t index = 0; index < materials.size(); ++index) {
                ASSERT_TRUE(materials[index]) << row.what;
                EXPECT_EQ(colourOf(materials[index]), row.shown[index]) << row.what << ", surface " << index;
            }
        } else if (row.total == 2) {
            // Each comparison adds 0 or 1, so the sum is the number of red materials. Both at 1
            // would mean a shared slot, both at 0 that neither took it.
            const int32_t coloured = (colourOf(materials[0]) == 0xFF0000) + (colourOf(materials[1]) == 0xFF0000);
            EXPECT_EQ(coloured, 1) << row.what;
        }
        mesh->setColors(std::vector<uint32_t>{});
        mesh->removeFromParent();
        mesh->Dispose();
    }
}

TEST_F(MeshesAndAnimationTest, AModelIdWithoutAResourceSignalsAnErrorAtOnce) {
    auto model = New<DynamicMesh>("robot", 900);
    int32_t errors = 0;
    model->error()->add([&errors](Ref<DynamicMesh>) { ++errors; });
    {
        // Covers the error logged by the failed load, and ends before the second Load, which has
        // to return without trying again.
        ExpectLoggedErrors allowed;
        model->Load("mesh.nothing_of_that_name");
    }
    EXPECT_EQ(errors, 1);
    // The id is kept even though the load failed, and that is what lets the repeated call be
    // recognised.
    EXPECT_EQ(model->resourceId(), "mesh.nothing_of_that_name");
    model->Load("mesh.nothing_of_that_name");
    EXPECT_EQ(errors, 1) << "the same id again loads nothing";
    model->Dispose();
    // A second Dispose has to pass without effect.
    model->Dispose();
}

TEST_F(MeshesAndAnimationTest, TrailsSampleThePoseAndDrawInBatchesOfNineSamples) {
    struct Row {
        int32_t length;
        int32_t draws;
    };
    // A trail of n samples has n - 1 stretches between them, and one draw takes up to nine. One
    // sample has no stretch and draws nothing, 10 samples have nine and take one draw, and 20 have
    // 19, which take 9 + 9 + 1.
    const Row rows[] = {{1, 0}, {10, 1}, {20, 3}};
    for (const Row& row : rows) {
        auto trail = New<Trails3D>(2.0, row.length);
        trail->setPosition(3, 4, -40);
        // Resetting after the move matters: the samples must start at the present pose and not run
        // in from the origin. The loop therefore finds y 4 and an unturned orientation at every
        // index, not just at the newest.
        trail->reset();
        trail->update(0, 16);
        for (int32_t index = 0; index < row.length; ++index) {
            EXPECT_DOUBLE_EQ(trail->positionAt(index)[1], 4);
            EXPECT_DOUBLE_EQ(trail->orientationAt(index)[3], 1);
        }
        scene->drawNode(trail);
        EXPECT_EQ(trail->lastDrawCalls(), row.draws) << "length " << row.length;
        trail->Dispose();
    }
}

TEST_F(MeshesAndAnimationTest, MaterialsGivenBackAfterThePoolsWereDisposedAreDisposed) {
    Ref<ShaderMaterial3D> kept = MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<ColorizableMaterial3D>());
    // The pools go while this material is out on loan. When it comes back, the pool it came from
    // no longer exists, so it is disposed instead of stored.
    MaterialProvider::DisposePools();
    EXPECT_FALSE(kept->isDisposed()) << "a material still in use stays";
    MaterialProvider::ReleaseMaterialInstance(kept);
    EXPECT_TRUE(kept->isDisposed());

    Ref<ShaderMaterial3D> fresh = MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<ColorizableMaterial3D>());
    MaterialProvider::ReleaseMaterialInstance(fresh);
    // Giving the same material back twice must neither dispose it nor spoil the pool; the next
    // request still receives this very object.
    MaterialProvider::ReleaseMaterialInstance(fresh);
    EXPECT_FALSE(fresh->isDisposed()) << "a material back in the present pool waits there";
    EXPECT_EQ(MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<ColorizableMaterial3D>()), fresh);
    EXPECT_FALSE(MaterialProvider::IsGlobalMaterial(nullptr));
    // Leaves no pooled material behind for the tests that follow.
    MaterialProvider::DisposePools();
}

TEST(ColorizableMaterialTest, AColourWritesItsChannelsAndTheTechniqueFollowsTheReplacedMaterial) {
    auto material = New<ColorizableMaterial3D>();
    // The top byte, 0x7A, is ignored and alpha stays 1. The rest reads as red 0xFF, green 0x80 =
    // 128 and blue 0x40 = 64, each divided by 255.
    material->setColor(0x7AFF8040);
    std::span<const float> color = material->param(ColorizableMaterial3D::COLOR_PARAM);
    EXPECT_FLOAT_EQ(color[0], 1);
    EXPECT_FLOAT_EQ(color[1], 128 / 255.0F);
    EXPECT_FLOAT_EQ(color[2], 64 / 255.0F);
    EXPECT_FLOAT_EQ(color[3], 1);

    auto parameters = New<MaterialParameters>(true);
    auto loaded = New<Shader3D>("Body_colorize_material2");
    // Skinning is set before InitWith, which picks the technique from what it finds then: no
    // texture on the loaded material, alpha asked for by the parameters, a skinned material and no
    // vertex paint. The colour number is the last digit of the loaded material's name.
    material->setSkinned(true);
    material->InitWith(loaded, parameters);
    EXPECT_EQ(material->technique(), "no_texture_alpha_skin_no_paint");
    EXPECT_EQ(material->colorNumber, 2);
}

}  // namespace
}  // namespace tl::test
