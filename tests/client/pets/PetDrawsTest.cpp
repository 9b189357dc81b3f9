// How a pet's body is drawn: its small parts together, each still moved by its own bone, so that a lobby full of
// pets costs a few draws a pet instead of one a part and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../robot/RobotTestSupport.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr double PETS_APART = 16;
/// A frame of the drive loop (after the idle clip's 40 frames and the drive's 12): the body leans and bobs, the legs
/// swing their furthest.
constexpr double DRIVING_FRAME = 60;
/// A frame of the idle clip where the head has turned and the tail wags.
constexpr double LOOKING_ROUND_FRAME = 10;
constexpr uint32_t COAT = 0xE8A25A;
constexpr uint32_t PATCHES = 0xFFF1D6;
constexpr uint32_t PAWS = 0x6B3F1E;
constexpr uint32_t REPAINT[] = {0x2E5BD8, 0xF2C230, 0x9B3FD1};

/// The pixels in which two pictures of one size differ.
int32_t DifferingPixels(const GpuPixels& a, const GpuPixels& b) {
    int32_t differing = 0;
    for (size_t at = 0; at + 4 <= a.rgba.size() && at + 4 <= b.rgba.size(); at += 4) {
        differing += std::equal(a.rgba.begin() + at, a.rgba.begin() + at + 4, b.rgba.begin() + at) ? 0 : 1;
    }
    return differing;
}

/// The first node below a pet's body that its idle clip moves.
Ref<Pivot3D> IdleBone(const PetAvatar& pet) {
    std::vector<Ref<Pivot3D>> open = {pet.skinRoot()};
    while (!open.empty()) {
        const Ref<Pivot3D> node = open.back();
        open.pop_back();
        if (node && node->frames.size() > 1 && node->frames[0] != node->frames[1]) {
            return node;
        }
        if (node) {
            open.insert(open.end(), node->children().begin(), node->children().end());
        }
    }
    return nullptr;
}

bool HasJoinedParts(const PetAvatar& pet) {
    const Ref<Pivot3D> root = pet.skinRoot();
    return root && root->getChildByName(JoinedChassisParts::NODE_NAME, 0, false);
}

class PetDrawsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu());
        world.RegisterModels("pet");
        const std::string pets = test::RobotReadText(test::ROBOT_SOURCE / "content" / "catalogues" / "pets.json");
        CatalogsModel::pPetsCatalog->MarkToRefresh();
        CatalogsModel::pPetsCatalog->LoadFromObject(ParseJson(pets).value(), std::nullopt);
        auto ground = New<Plane3D>("ground", 400, 400, 1, Shader3D::SolidColor(0x7CCB5A), PlaneFacing::Up);
        world.scene()->addChild(ground);
        world.camera()->setPosition(8, 16, 34);
        world.camera()->lookAt(8, 5, 0);
    }

    /// A loaded pet of a kind in the player's colours, its parts joined or not, at one frame of its clips.
    Ref<PetAvatar> Pet(const Ref<PetsCatalogItemValueObject>& kind, bool joined, double x, double frame) {
        JoinedChassisParts::SetJoinsParts(joined);
        auto record = New<UserPetValueObject>();
        record->CatalogUniqueId = kind->UniqueId;
        record->Colors = std::vector<uint32_t>{COAT, PATCHES, PAWS};
        auto pet = New<PetAvatar>();
        world.scene()->addChild(pet);
        pet->Init(record);
        pet->InitializeNow();
        JoinedChassisParts::SetJoinsParts(true);
        pet->setPosition(x, 0, 0);
        pet->setRotation(0, 25, 0);
        if (pet->pBody && pet->pBody->pAnimationController) {
            pet->pBody->pAnimationController->GoToAndStop(frame);
        }
        mMade.push_back(pet);
        return pet;
    }

    /// A picture of some pets alone, with its draws.
    GpuPixels Picture(const std::vector<Ref<PetAvatar>>& shown, const std::vector<Ref<PetAvatar>>& hidden,
                      int32_t& draws) {
        for (const Ref<PetAvatar>& pet : hidden) {
            pet->hide();
        }
        for (const Ref<PetAvatar>& pet : shown) {
            pet->show();
        }
        world.context()->present();
        world.Draw();
        world.context()->present();
        draws = world.context()->presentedFrameCounts().draws;
        return world.context()->drawToPixels();
    }

    void TearDown() override {
        for (const Ref<PetAvatar>& pet : mMade) {
            pet->removeFromParent();
            pet->Dispose();
        }
    }

    test::RobotWorld world;
    std::vector<Ref<PetAvatar>> mMade;
};

// Every kind, one pet driving and one looking round beside it, in the player's colours and then repainted, drawn
// with its parts joined and with each part on its own: the pictures are the same to the pixel, in a few draws joined.
TEST_F(PetDrawsTest, EveryKindLooksTheSameJoinedInAFewDrawsAlsoAfterARepaintAndAnEyeMove) {
    const auto kinds = CatalogsModel::pPetsCatalog->valueObjects();
    ASSERT_FALSE(kinds.empty());
    for (const auto& item : kinds) {
        const auto kind = As<PetsCatalogItemValueObject>(item);
        SCOPED_TRACE(kind->Id);
        const std::vector<Ref<PetAvatar>> apart = {Pet(kind, false, 0, DRIVING_FRAME),
                                                   Pet(kind, false, PETS_APART, LOOKING_ROUND_FRAME)};
        const std::vector<Ref<PetAvatar>> joined = {Pet(kind, true, 0, DRIVING_FRAME),
                                                    Pet(kind, true, PETS_APART, LOOKING_ROUND_FRAME)};
        ASSERT_TRUE(apart[0]->pIsReady && joined[0]->pIsReady);
        EXPECT_FALSE(HasJoinedParts(*apart[0]));
        ASSERT_TRUE(HasJoinedParts(*joined[0]));
        for (int32_t round = 0; round < 2; ++round) {
            if (round == 1) {
                // A repaint, and the lids half down as the face's behaviour moves them, after the parts were joined.
                for (const Ref<PetAvatar>& pet : {apart[1], joined[1]}) {
                    pet->setColors(std::vector<uint32_t>(std::begin(REPAINT), std::end(REPAINT)));
                    if (const Ref<Pivot3D> lids = pet->skinRoot()->getChildByName("eyelids")) {
                        Vec3 at;
                        lids->getPosition(at);
                        lids->setPosition(at.x, at.y - 0.8, at.z);
                    }
                }
            }
            int32_t apartDraws = 0;
            int32_t joinedDraws = 0;
            const GpuPixels seenApart = Picture(apart, joined, apartDraws);
            const GpuPixels seenJoined = Picture(joined, apart, joinedDraws);
            test::SaveShownScreen("pets-joined-" + kind->Id + "-" + std::to_string(round),
                                  *world.context()->drawToBitmap());
            ASSERT_EQ(seenApart.rgba.size(), seenJoined.rgba.size());
            EXPECT_EQ(DifferingPixels(seenApart, seenJoined), 0)
                << "round " << round << ": joined parts look otherwise";
            // Two pets and the ground: apart a draw a part and colour, joined a few a pet.
            EXPECT_LE(joinedDraws * 3, apartDraws) << "round " << round;
        }
        for (const Ref<PetAvatar>& pet : mMade) {
            pet->removeFromParent();
            pet->Dispose();
        }
        mMade.clear();
    }
}

// A pet out of the camera's view runs its clip on without moving its bones; back in view, it takes the pose of the
// clip's frame at once, as a pet that was watched all along has.
TEST_F(PetDrawsTest, APetOutOfViewRunsItsClipWithoutMovingItsBones) {
    const auto kinds = CatalogsModel::pPetsCatalog->valueObjects();
    ASSERT_FALSE(kinds.empty());
    const auto kind = As<PetsCatalogItemValueObject>(kinds.front());
    const Ref<PetAvatar> watched = Pet(kind, true, 0, 0);
    const Ref<PetAvatar> behind = Pet(kind, true, PETS_APART, 0);
    // Behind the camera, which stands at z 34 looking towards -z.
    behind->setPosition(PETS_APART, 0, 200);
    for (const Ref<PetAvatar>& pet : {watched, behind}) {
        ASSERT_TRUE(pet->pIsReady);
        pet->AddBehavior(New<PetAnimationBehavior>());
    }
    const Ref<Pivot3D> watchedBone = IdleBone(*watched);
    const Ref<Pivot3D> behindBone = IdleBone(*behind);
    ASSERT_TRUE(watchedBone && behindBone) << "the idle clip moves some bone";
    const Mat44 heldPose = behindBone->transform();
    auto frames = [&](int32_t count) {
        // As a game's frame: drawn, then the objects' updates, then the clips.
        for (int32_t frame = 0; frame < count; ++frame) {
            world.Draw();
            world.Frames(*watched, 1);
            world.Frames(*behind, 1);
            world.scene()->updateNodes(world.time(), test::RobotWorld::FRAME_MS);
        }
    };

    frames(5);
    EXPECT_TRUE(behindBone->isPlaying());
    EXPECT_EQ(behindBone->currentFrame(), watchedBone->currentFrame()) << "both clips run alike";
    EXPECT_GT(watchedBone->currentFrame(), 1);
    EXPECT_NE(watchedBone->transform(), heldPose) << "the watched pet moves";
    EXPECT_EQ(behindBone->transform(), heldPose) << "nobody sees the pet behind the camera move";

    behind->setPosition(PETS_APART, 0, 0);
    frames(1);
    EXPECT_EQ(behindBone->transform(), watchedBone->transform()) << "back in view, the pose is the clip's";
    frames(3);
    EXPECT_EQ(behindBone->transform(), watchedBone->transform());
}

}  // namespace
}  // namespace tl
