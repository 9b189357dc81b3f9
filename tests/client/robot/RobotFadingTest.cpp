#include <gtest/gtest.h>

#include <cstdlib>

#include "RobotTestSupport.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr uint32_t SKY = 0x8CCCFF;  // the clear colour of the robot world
constexpr int32_t CLEAR_DIFFERENCE = 40;
constexpr int32_t MIN_BODY_PIXELS = 500;

/// The summed difference of the red, green and blue of two pixels.
int32_t Difference(uint32_t a, uint32_t b) {
    int32_t difference = 0;
    for (int32_t shift = 0; shift < 24; shift += 8) {
        difference += std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
    }
    return difference;
}

/// Whether a faded robot's pixel looks more like the sky behind it than like the robot drawn opaque. At one layer of
/// alpha a that is a < 0.5; it also holds where the fading robot shows its own lit parts behind its front, which
/// brighten the sky beyond it.
bool ShowsTheSky(uint32_t shown, uint32_t drawn) {
    return Difference(shown, SKY) < Difference(shown, drawn);
}

class RobotFadingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        robot = world.Robot("vehicle.robot.bolt", true);
        ASSERT_TRUE(robot->pIsReady);
        robot->setRotation(0, 20, 0);
        world.Frames(*robot, 3);
    }

    /// A frame as the play scene draws it: the scene, then the far-to-near pass that draws the faded robot.
    Ref<Bitmap> PictureWithAlphaPass() {
        world.context()->clear(0.55, 0.8, 1.0, 1);
        world.scene()->render(world.camera());
        KorvaneRendererAlphaList::GetInstance()->Render();
        world.scene()->endFrame();
        return world.context()->drawToBitmap();
    }

    test::RobotWorld world;
    Ref<RobotAvatar> robot;
};

TEST_F(RobotFadingTest, AFadingRobotsVoxelBodyShowsTheSkyThroughItAndLooksOpaqueAtFullAlpha) {
    const Ref<Bitmap> opaque = world.Picture();
    robot->pChunkContainer->hide();
    const Ref<Bitmap> withoutBody = world.Picture();
    robot->pChunkContainer->show();

    auto fading = New<RobotAvatarPostRenderBaseBehavior>();
    robot->AddBehavior(fading);
    world.Frames(*robot, 2);
    auto body = As<VoxelMaterial>(robot->pChunkManager->pMaterial);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->technique(), VoxelMaterial::SHADER_ALPHA_TECHNIQUE) << "the body's material built no faded form";
    const Ref<Bitmap> full = PictureWithAlphaPass();
    fading->UpdateRobotAlpha(0.2);
    const Ref<Bitmap> faded = PictureWithAlphaPass();
    test::SaveScreen("robot_faded", *faded);

    // The body's pixels are those that hiding it changes; where only the sky lies behind it, the faded body lets most
    // of the sky through.
    int32_t bodyPixels = 0;
    int32_t changedAtFullAlpha = 0;
    int32_t overSky = 0;
    int32_t skyShowing = 0;
    for (int32_t y = 0; y < opaque->height(); ++y) {
        for (int32_t x = 0; x < opaque->width(); ++x) {
            const uint32_t drawn = opaque->getPixel32(x, y);
            const uint32_t behind = withoutBody->getPixel32(x, y);
            if (Difference(drawn, behind) <= CLEAR_DIFFERENCE) {
                continue;
            }
            ++bodyPixels;
            changedAtFullAlpha += Difference(drawn, full->getPixel32(x, y)) > CLEAR_DIFFERENCE ? 1 : 0;
            if (Difference(behind, SKY) <= CLEAR_DIFFERENCE && Difference(drawn, SKY) > 3 * CLEAR_DIFFERENCE) {
                ++overSky;
                const uint32_t shown = faded->getPixel32(x, y);
                skyShowing += ShowsTheSky(shown, drawn) ? 1 : 0;
            }
        }
    }
    ASSERT_GT(bodyPixels, MIN_BODY_PIXELS);
    EXPECT_LT(changedAtFullAlpha, bodyPixels / 50) << "at full alpha the body looks as it does drawn opaque";
    ASSERT_GT(overSky, MIN_BODY_PIXELS / 5);
    EXPECT_GT(skyShowing, overSky * 9 / 10) << "of " << overSky << " body pixels over the sky";
}

// A body that may cut out draws by the program of its faded form, at the opacity of 1: the same picture as the
// program that knew no fading drew.
TEST_F(RobotFadingTest, ABodyThatMayCutOutDrawsAsBeforeByTheProgramOfItsFadedForm) {
    auto body = As<RobotAvatarMaterial>(robot->pChunkManager->pMaterial);
    ASSERT_TRUE(body);
    ChunkMesh3D::SetDrawsSolidWherePossible(false);
    body->setTechnique(VoxelMaterial::SHADER_DEFAULT_TECHNIQUE);
    const Ref<Bitmap> shared = world.Picture();
    const void* sharedProgram = body->lastProgram();
    body->defineTechnique(VoxelMaterial::SHADER_DEFAULT_TECHNIQUE, {Material3DUtils::voxelShaderAvatar.variant});
    const Ref<Bitmap> own = world.Picture();
    EXPECT_NE(body->lastProgram(), sharedProgram);
    EXPECT_EQ(shared->words().size(), own->words().size());
    EXPECT_TRUE(std::equal(shared->words().begin(), shared->words().end(), own->words().begin()));

    auto fading = New<RobotAvatarPostRenderBaseBehavior>();
    robot->AddBehavior(fading);
    world.Frames(*robot, 2);
    ASSERT_EQ(body->technique(), VoxelMaterial::SHADER_ALPHA_TECHNIQUE);
    PictureWithAlphaPass();
    EXPECT_EQ(body->lastProgram(), sharedProgram);
    ChunkMesh3D::SetDrawsSolidWherePossible(true);
}

/// A robot on a chassis skin, without a body, as another player's in the lobby.
Ref<RobotAvatar> ChassisRobot(test::RobotWorld& world, const Ref<BodySkinCatalogItemValueObject>& skin, double x) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    world.scene()->addChild(robot);
    robot->Init(record, true);
    robot->InitializeNow();
    robot->setPosition(x, 0, 0);
    robot->setRotation(0, 20, 0);
    return robot;
}

TEST_F(RobotFadingTest, EveryPartOfAFadingRobotOnEachChassisAndItsWeaponFadesWhileAnotherRobotOfThatModelStaysOpaque) {
    constexpr double APART = 11;
    robot->setPosition(-APART, 0, 0);
    robot->ChangeWeapon(As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetValueObject("weapon_cannon_skin_blue")));
    ASSERT_TRUE(robot->GetWeapon() && robot->GetWeapon()->pIsReady);
    auto fading = New<RobotAvatarPostRenderBaseBehavior>();
    robot->AddBehavior(fading);
    for (const char* id : {"body_wheels_skin_default", "body_treads_skin_red", "body_legs_skin_gold",
                           "body_hover_skin_default", "body_jetpack_skin_red"}) {
        const auto skin = As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject(id));
        ASSERT_TRUE(skin) << id;
        // The chassis changes under the fading: its new parts fade as the old ones did.
        robot->ChangeChassis(skin);
        ASSERT_TRUE(robot->pIsReady) << id;
        const Ref<RobotAvatar> other = ChassisRobot(world, skin, APART);
        ASSERT_TRUE(other->pIsReady) << id;
        world.Frames(*robot, 2);

        const Ref<Bitmap> full = PictureWithAlphaPass();
        // The normal pass leaves the fading robot to the far-to-near pass.
        const Ref<Bitmap> withoutFading = world.Picture();
        other->hide();
        const Ref<Bitmap> withoutOther = PictureWithAlphaPass();
        other->show();
        fading->UpdateRobotAlpha(0.2);
        const Ref<Bitmap> faded = PictureWithAlphaPass();
        fading->UpdateRobotAlpha(1);
        test::SaveScreen(std::string("robot_faded_") + id, *faded);

        int32_t overSky = 0;
        int32_t skyShowing = 0;
        int32_t otherPixels = 0;
        int32_t otherChanged = 0;
        for (int32_t y = 0; y < full->height(); ++y) {
            for (int32_t x = 0; x < full->width(); ++x) {
                const uint32_t drawn = full->getPixel32(x, y);
                const uint32_t behind = withoutFading->getPixel32(x, y);
                const uint32_t shown = faded->getPixel32(x, y);
                if (Difference(behind, SKY) <= CLEAR_DIFFERENCE && Difference(drawn, SKY) > 3 * CLEAR_DIFFERENCE) {
                    ++overSky;
                    skyShowing += ShowsTheSky(shown, drawn) ? 1 : 0;
                }
                if (Difference(drawn, withoutOther->getPixel32(x, y)) > CLEAR_DIFFERENCE) {
                    ++otherPixels;
                    otherChanged += Difference(drawn, shown) > CLEAR_DIFFERENCE ? 1 : 0;
                }
            }
        }
        ASSERT_GT(overSky, MIN_BODY_PIXELS) << id;
        EXPECT_GT(skyShowing, overSky * 9 / 10) << id << ": of " << overSky << " pixels of the fading robot";
        ASSERT_GT(otherPixels, MIN_BODY_PIXELS / 5) << id;
        EXPECT_EQ(otherChanged, 0) << id << ": of " << otherPixels << " pixels of the other robot";
        other->removeFromParent();
        other->Dispose();
    }
}

/// The alpha that each surface under a node draws at: a colour-replacing material's own, a joined draw's sources',
/// or the robot's fading copy of a shared vertex-colour material; 1 for a material that carries none.
std::vector<float> SurfaceAlphasUnder(const Ref<Pivot3D>& root) {
    std::vector<Ref<Pivot3D>> nodes;
    Utils::GetKorvaneChildrenByClass(root, nullptr, nodes);
    nodes.push_back(root);
    std::vector<float> alphas;
    for (const Ref<Pivot3D>& node : nodes) {
        const auto mesh = As<Mesh3D>(node);
        for (const Ref<Surface3D>& surface : mesh ? mesh->surfaces : std::vector<Ref<Surface3D>>()) {
            const auto material = As<ShaderMaterial3D>(surface->material);
            if (!material) {
                continue;
            }
            std::vector<Ref<ShaderMaterial3D>> carriers{material};
            if (const auto paints = As<ColorizablePaintsMaterial3D>(material)) {
                carriers.assign(paints->sources().begin(), paints->sources().end());
            }
            for (const Ref<ShaderMaterial3D>& carrier : carriers) {
                const std::span<const float> alpha = carrier->param(Material3DUtils::FADING_ALPHA_PARAM);
                alphas.push_back(alpha.empty() ? 1 : alpha[0]);
            }
        }
    }
    return alphas;
}

TEST_F(RobotFadingTest, AWeaponWhoseModelComesInAfterTheFadingStartedFadesWithTheRobot) {
    constexpr float FADED = 0.25f;
    const std::string lateModel = "weapon.cannon_late";
    const std::string path = "assets/models/weapon/cannon_purple.3d";
    const Ref<Resource> late = ResourceManager::GetInstance()->AddDynamicResource(lateModel, path, "korvane-mesh");
    auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetValueObject("weapon_cannon_skin_blue"));
    robot->ChangeWeapon(skin);
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    // The robot comes into the room while its weapon's model is still on its way.
    weapon->ChangeView(lateModel);
    ASSERT_FALSE(weapon->pIsReady);
    auto fading = New<RobotAvatarPostRenderBaseBehavior>();
    robot->AddBehavior(fading);

    auto loader = New<ZKM3Loader>(path, nullptr, world.scene());
    ByteArray bytes(test::RobotReadBytes(test::ROBOT_CONTENT / path));
    loader->loadBytesFrom3DFormat(bytes);
    As<ResourceKorvanePivot3D>(late)->Update(loader);
    world.Frames(*robot, 2);
    ASSERT_TRUE(weapon->pIsReady);

    fading->UpdateRobotAlpha(FADED);
    const std::vector<float> alphas = SurfaceAlphasUnder(weapon);
    ASSERT_FALSE(alphas.empty());
    for (float alpha : alphas) {
        EXPECT_FLOAT_EQ(alpha, FADED) << "a part of the weapon stays opaque in front of the camera";
    }
}

// A robot that comes into a room fades from the start, while its weapon's model may still be on its way.
TEST_F(RobotFadingTest, AWeaponWhoseModelComesInWhileTheRobotFadesFadesWithTheRobot) {
    constexpr float FADED = 0.25f;
    const std::string lateModel = "weapon.blaster_late";
    const std::string path = "assets/models/weapon/blaster_default.3d";
    const Ref<Resource> late = ResourceManager::GetInstance()->AddDynamicResource(lateModel, path, "korvane-mesh");
    auto fading = New<RobotAvatarPostRenderBaseBehavior>();
    robot->AddBehavior(fading);
    world.Frames(*robot, 2);
    robot->ChangeWeapon(As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetValueObject("weapon_blaster_skin_default")));
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    weapon->ChangeView(lateModel);
    ASSERT_FALSE(weapon->pIsReady);

    auto loader = New<ZKM3Loader>(path, nullptr, world.scene());
    ByteArray bytes(test::RobotReadBytes(test::ROBOT_CONTENT / path));
    loader->loadBytesFrom3DFormat(bytes);
    As<ResourceKorvanePivot3D>(late)->Update(loader);
    world.Frames(*robot, 2);
    ASSERT_TRUE(weapon->pIsReady);

    fading->UpdateRobotAlpha(FADED);
    const std::vector<float> alphas = SurfaceAlphasUnder(weapon);
    ASSERT_FALSE(alphas.empty());
    for (float alpha : alphas) {
        EXPECT_FLOAT_EQ(alpha, FADED) << "a part of the weapon stays opaque in front of the camera";
    }
}

TEST(RobotBodyMaterialTest, EveryTechniqueThatABodyIsSwitchedToIsBuiltAndFadingOutlastsTheCutOutChoice) {
    test::RobotWorld world;
    auto body = New<RobotAvatarMaterial>();
    for (std::string_view technique : {VoxelMaterial::SHADER_SOLID_TECHNIQUE, VoxelMaterial::SHADER_ALPHA_TECHNIQUE,
                                       VoxelMaterial::SHADER_DEFAULT_TECHNIQUE}) {
        EXPECT_TRUE(body->setTechnique(technique)) << technique;
        EXPECT_EQ(body->technique(), technique);
    }
    EXPECT_TRUE(body->hasParameter("custom_alpha"));
    // Opaque at full opacity, the default technique's pixels have an alpha of 1, as blending by alpha keeps them: it
    // blends as its faded draws do. The body that cuts nothing out shares the world's program, which never blends.
    EXPECT_TRUE(body->opaqueDrawsBlendByAlpha());
    body->setParam("custom_alpha", {0.5f, 0, 0, 0});
    EXPECT_FALSE(body->opaqueDrawsBlendByAlpha()) << "an opaque body at half opacity drew see-through";
    body->setParam("custom_alpha", {1, 0, 0, 0});
    body->setTechnique(VoxelMaterial::SHADER_SOLID_TECHNIQUE);
    EXPECT_FALSE(body->opaqueDrawsBlendByAlpha());
    body->setTechnique(VoxelMaterial::SHADER_ALPHA_TECHNIQUE);
    body->cutOutWhereTilesMay(false);
    EXPECT_EQ(body->technique(), VoxelMaterial::SHADER_ALPHA_TECHNIQUE) << "a faded body stays faded";
    body->Dispose();
}

}  // namespace
}  // namespace tl
