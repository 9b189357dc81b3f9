#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t DRIVEN_FRAMES = 25;
constexpr double ROBOTS_APART = 18;

/// A robot on a chassis skin, standing or driving, its parts joined or not.
Ref<RobotAvatar> ChassisRobot(test::RobotWorld& world, const Ref<BodySkinCatalogItemValueObject>& skin, bool joined,
                              double x) {
    JoinedChassisParts::SetJoinsParts(joined);
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    world.scene()->addChild(robot);
    robot->Init(record, true);
    robot->InitializeNow();
    JoinedChassisParts::SetJoinsParts(true);
    robot->AddBodyBehaviors();
    robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    robot->setPosition(x, 0, 0);
    robot->setRotation(0, 20, 0);
    return robot;
}

/// The pixels in which two pictures of one size differ.
int32_t DifferingPixels(const GpuPixels& a, const GpuPixels& b) {
    int32_t differing = 0;
    for (size_t at = 0; at + 4 <= a.rgba.size() && at + 4 <= b.rgba.size(); at += 4) {
        differing += std::equal(a.rgba.begin() + at, a.rgba.begin() + at + 4, b.rgba.begin() + at) ? 0 : 1;
    }
    return differing;
}

/// The joined parts of a robot's chassis: the node that draws them, if any.
Ref<Mesh3D> JoinedNode(const RobotAvatar& robot) {
    const Ref<Pivot3D>& root = robot.pChassis->mesh();
    for (const Ref<Pivot3D>& child : root ? root->children() : std::vector<Ref<Pivot3D>>()) {
        if (child->name == JoinedChassisParts::NODE_NAME) {
            return As<Mesh3D>(child);
        }
    }
    return nullptr;
}

/// Whether one of the robot's chassis draws takes several colours.
bool DrawsInSeveralColours(const RobotAvatar& robot) {
    std::vector<Ref<Mesh3D>> meshes = robot.pChassis->pSubMeshes;
    if (const Ref<Mesh3D> node = JoinedNode(robot)) {
        meshes.push_back(node);
    }
    return std::any_of(meshes.begin(), meshes.end(), [](const Ref<Mesh3D>& mesh) {
        return std::any_of(mesh->surfaces.begin(), mesh->surfaces.end(), [](const Ref<Surface3D>& each) {
            return each->visible && static_cast<bool>(As<ColorizablePaintsMaterial3D>(each->material));
        });
    });
}

class JoinedChassisPartsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        auto ground = New<Plane3D>("ground", 400, 400, 1, Shader3D::SolidColor(0x7CCB5A), PlaneFacing::Up);
        world.scene()->addChild(ground);
        world.camera()->setPosition(9, 20, 40);
        world.camera()->lookAt(9, 4, 0);
    }

    /// Runs frames of the robots in step: the same times, the same speeds.
    void Drive(const std::vector<Ref<RobotAvatar>>& robots, const std::vector<double>& speeds) {
        for (int32_t frame = 0; frame < DRIVEN_FRAMES; ++frame) {
            mTime += test::RobotWorld::FRAME_MS;
            for (size_t index = 0; index < robots.size(); ++index) {
                robots[index]->pMovementData.pForwardSpeed = speeds[index % speeds.size()];
                robots[index]->pMovementData.pStrafeSpeed = speeds[index % speeds.size()] * 0.5;
                robots[index]->Update(mTime, test::RobotWorld::FRAME_MS);
                robots[index]->LateUpdate(mTime, test::RobotWorld::FRAME_MS);
            }
        }
    }

    /// A picture of the robots of one kind alone, with their draws.
    GpuPixels Picture(const std::vector<Ref<RobotAvatar>>& shown, const std::vector<Ref<RobotAvatar>>& hidden,
                      int32_t& draws) {
        for (const Ref<RobotAvatar>& robot : hidden) {
            robot->hide();
        }
        for (const Ref<RobotAvatar>& robot : shown) {
            robot->show();
        }
        world.context()->present();
        world.Draw();
        world.context()->present();
        draws = world.context()->presentedFrameCounts().draws;
        return world.context()->drawToPixels();
    }

    test::RobotWorld world;
    double mTime = 1000;
};

// Every chassis skin, one robot driving and one standing beside it, drawn with its parts joined and with each part
// on its own after the same frames: the pictures are the same to the pixel, with fewer draws joined.
TEST_F(JoinedChassisPartsTest, JoinedPartsTurnAsThePartsDoAndLookTheSameInFewerDraws) {
    int32_t joinedChassis = 0;
    int32_t rigidChassis = 0;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        const std::vector<Ref<RobotAvatar>> apart = {ChassisRobot(world, skin, false, 0),
                                                     ChassisRobot(world, skin, false, ROBOTS_APART)};
        const std::vector<Ref<RobotAvatar>> joined = {ChassisRobot(world, skin, true, 0),
                                                      ChassisRobot(world, skin, true, ROBOTS_APART)};
        ASSERT_TRUE(apart[0]->pIsReady && joined[0]->pIsReady) << skin->Id;
        rigidChassis += skin->SkeletonId.empty() ? 1 : 0;
        EXPECT_FALSE(JoinedNode(*apart[0])) << skin->Id;
        Drive({apart[0], joined[0], apart[1], joined[1]}, {1, 1, 0, 0});
        int32_t apartDraws = 0;
        int32_t joinedDraws = 0;
        const GpuPixels seenApart = Picture(apart, joined, apartDraws);
        test::SaveShownScreen("robot_apart_" + skin->Id, *world.context()->drawToBitmap());
        const GpuPixels seenJoined = Picture(joined, apart, joinedDraws);
        test::SaveShownScreen("robot_joined_" + skin->Id, *world.context()->drawToBitmap());
        ASSERT_EQ(seenApart.rgba.size(), seenJoined.rgba.size());
        EXPECT_EQ(DifferingPixels(seenApart, seenJoined), 0) << skin->Id << ": joined parts look otherwise";
        joinedChassis += JoinedNode(*joined[0]) ? 1 : 0;
        // The rigid chassis join their small parts, the legs their painted surfaces.
        EXPECT_LT(joinedDraws, apartDraws) << skin->Id;
        for (const Ref<RobotAvatar>& robot : {apart[0], apart[1], joined[0], joined[1]}) {
            robot->removeFromParent();
            robot->Dispose();
        }
    }
    // The legs walk on a skeleton, one skinned mesh already; every other chassis joins.
    EXPECT_EQ(joinedChassis, rigidChassis);
    EXPECT_GT(rigidChassis, 0);
}

// The parts painted in the chassis' colours are drawn together in one draw of several colours, and take each part's
// colour: the pictures are the same as with each part on its own, in the skin's colours and after a repaint, for the
// rigid chassis' small parts and the legs' painted surfaces.
TEST_F(JoinedChassisPartsTest, PartsOfSeveralColoursDrawnTogetherTakeEachPartsColourAlsoAfterARepaint) {
    constexpr uint32_t REPAINT[] = {0x2E5BD8, 0xF2C230, 0x9B3FD1, 0x20B08A};
    // Rigid and skinned chassis.
    int32_t joinedInColours[2] = {0, 0};
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        const Ref<RobotAvatar> apart = ChassisRobot(world, skin, false, 0);
        const Ref<RobotAvatar> joined = ChassisRobot(world, skin, true, 0);
        ASSERT_TRUE(apart->pIsReady && joined->pIsReady) << skin->Id;
        joinedInColours[skin->SkeletonId.empty() ? 0 : 1] += DrawsInSeveralColours(*joined) ? 1 : 0;
        EXPECT_FALSE(DrawsInSeveralColours(*apart)) << skin->Id;
        const size_t colours = skin->DefaultColors().value_or(std::vector<uint32_t>()).size();
        for (int32_t round = 0; round < 2; ++round) {
            if (round == 1) {
                const std::vector<uint32_t> repaint(std::begin(REPAINT),
                                                    std::begin(REPAINT) + std::min(colours, std::size(REPAINT)));
                apart->ChangeChassisColors(repaint);
                joined->ChangeChassisColors(repaint);
            }
            int32_t apartDraws = 0;
            int32_t joinedDraws = 0;
            const GpuPixels seenApart = Picture({apart}, {joined}, apartDraws);
            const GpuPixels seenJoined = Picture({joined}, {apart}, joinedDraws);
            if (round == 1) {
                test::SaveShownScreen("robot_repainted_joined_" + skin->Id, *world.context()->drawToBitmap());
            }
            EXPECT_EQ(DifferingPixels(seenApart, seenJoined), 0) << skin->Id << " round " << round;
            EXPECT_LT(joinedDraws, apartDraws) << skin->Id;
        }
        for (const Ref<RobotAvatar>& robot : {apart, joined}) {
            robot->removeFromParent();
            robot->Dispose();
        }
    }
    EXPECT_GT(joinedInColours[0], 0);
    EXPECT_GT(joinedInColours[1], 0);
}

// In the scene's fog, which thickens over 40 units across the robots here, the parts drawn together look as they do
// apart, to the pixel: every chassis skin, one robot driving and one standing.
TEST_F(JoinedChassisPartsTest, JoinedPartsInFogLookAsTheyDoApart) {
    int32_t fogged = 0;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        const std::vector<Ref<RobotAvatar>> apart = {ChassisRobot(world, skin, false, 0),
                                                     ChassisRobot(world, skin, false, ROBOTS_APART)};
        const std::vector<Ref<RobotAvatar>> joined = {ChassisRobot(world, skin, true, 0),
                                                      ChassisRobot(world, skin, true, ROBOTS_APART)};
        ASSERT_TRUE(apart[0]->pIsReady && joined[0]->pIsReady) << skin->Id;
        Drive({apart[0], joined[0], apart[1], joined[1]}, {1, 1, 0, 0});
        int32_t draws = 0;
        const GpuPixels clear = Picture(joined, apart, draws);
        world.scene()->setFog(true, 25, 65, 0.8, 0.85, 0.9, 0.85);
        const GpuPixels seenApart = Picture(apart, joined, draws);
        const GpuPixels seenJoined = Picture(joined, apart, draws);
        test::SaveShownScreen("robot_fogged_joined_" + skin->Id, *world.context()->drawToBitmap());
        world.scene()->setFog(false, 25, 65, 0.8, 0.85, 0.9, 0.85);
        EXPECT_EQ(DifferingPixels(seenApart, seenJoined), 0) << skin->Id;
        fogged += DifferingPixels(clear, seenJoined);
        for (const Ref<RobotAvatar>& robot : {apart[0], apart[1], joined[0], joined[1]}) {
            robot->removeFromParent();
            robot->Dispose();
        }
    }
    EXPECT_GT(fogged, 1000) << "the fog shows";
}

// A painted part that joins no other (the hover's top) is drawn as the joined painted trims are, so that every rigid
// chassis draws its colours by one program, and the robots' colours take one round of the chassis layer.
TEST_F(JoinedChassisPartsTest, EveryRigidChassisDrawsItsColoursByOneProgram) {
    std::vector<Ref<RobotAvatar>> robots;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        if (skin->SkeletonId.empty()) {
            robots.push_back(ChassisRobot(world, skin, true, 0));
            ASSERT_TRUE(robots.back()->pIsReady) << skin->Id;
        }
    }
    world.Draw();
    std::set<const void*> programs;
    for (const Ref<RobotAvatar>& robot : robots) {
        std::vector<Ref<Mesh3D>> meshes = robot->pChassis->pSubMeshes;
        meshes.push_back(JoinedNode(*robot));
        for (const Ref<Mesh3D>& mesh : meshes) {
            for (const Ref<Surface3D>& surface : mesh->surfaces) {
                if (surface->visible && As<ColorizableMaterial3D>(surface->material)) {
                    programs.insert(surface->material->lastProgram());
                }
            }
        }
    }
    EXPECT_EQ(programs.size(), 1);
    EXPECT_EQ(programs.count(nullptr), 0) << "a painted part was not drawn";
    for (const Ref<RobotAvatar>& robot : robots) {
        robot->removeFromParent();
        robot->Dispose();
    }
}

// A chassis on a skeleton keeps its one skinned mesh, but stores each of its vertices once, and poses those that
// follow one bone (all of the pack's legs) by that bone alone; its painted surfaces are drawn as one, in the place of
// the first, the others hidden. The pictures above are the same.
TEST_F(JoinedChassisPartsTest, ASkinnedChassisStoresEachVertexOnceAndPosesItByItsOneBone) {
    int32_t skinned = 0;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        if (skin->SkeletonId.empty()) {
            continue;
        }
        ++skinned;
        const Ref<RobotAvatar> apart = ChassisRobot(world, skin, false, 0);
        const Ref<RobotAvatar> joined = ChassisRobot(world, skin, true, ROBOTS_APART);
        ASSERT_TRUE(apart->pIsReady && joined->pIsReady) << skin->Id;
        int32_t apartCorners = 0;
        int32_t joinedVertices = 0;
        int32_t surfaces = 0;
        for (size_t mesh = 0; mesh < apart->pChassis->pSubMeshes.size(); ++mesh) {
            const Ref<Mesh3D>& before = apart->pChassis->pSubMeshes[mesh];
            const Ref<Mesh3D>& after = joined->pChassis->pSubMeshes[mesh];
            if (!before->skin()) {
                continue;
            }
            ASSERT_EQ(before->surfaces.size(), after->surfaces.size()) << skin->Id;
            for (size_t index = 0; index < before->surfaces.size(); ++index) {
                ++surfaces;
                apartCorners += static_cast<int32_t>(before->surfaces[index]->indexData()->size());
                joinedVertices += after->surfaces[index]->numVertices(0);
                EXPECT_FALSE(before->surfaces[index]->followsOneBone) << skin->Id;
                EXPECT_TRUE(after->surfaces[index]->followsOneBone) << skin->Id;
            }
        }
        EXPECT_GT(surfaces, 0) << skin->Id;
        EXPECT_LT(joinedVertices, apartCorners) << skin->Id << ": the corners of its triangles stay apart";
        for (const Ref<RobotAvatar>& robot : {apart, joined}) {
            robot->removeFromParent();
            robot->Dispose();
        }
    }
    EXPECT_GT(skinned, 0);
}

}  // namespace
}  // namespace tl
