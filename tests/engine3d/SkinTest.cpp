/*
 * Poses skinned meshes, draws them and checks the bone matrices, pixels, listener calls, bone
 * attachments and skin cache that result. The usual subject is SkinnedStrip, two squares each
 * weighted wholly to one bone, of which the right one rises in frame 1. A test chooses a frame
 * with gotoAndStop, but the bones take that pose inside the next draw, so effects are read after
 * draw() or from a listener called within it. Attachment and cache tests mostly need the bones and
 * the skin alone and draw nothing.
 */
#include "SceneRenderFixture.h"

#include <memory>

#include "engine3d/SkinModifierCache.h"
#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {
namespace {

// Relies on a default Mat44 being the identity. The offsets go into the last column, so the matrix
// multiplies column vectors from the left.
Mat44 Translation(double x, double y, double z) {
    Mat44 m;
    m.e03 = x;
    m.e13 = y;
    m.e23 = z;
    return m;
}

Mat44 Scaling(double factor) {
    Mat44 m;
    m.e00 = factor;
    m.e11 = factor;
    m.e22 = factor;
    return m;
}

/// Two squares side by side facing the camera, the left one on bone "left", the right one on bone "right". The
/// right bone's track has two frames: at rest, and lifted by `lift`.
struct SkinnedStrip {
    Ref<Mesh3D> mesh = New<Mesh3D>("strip");
    Ref<SkinModifier> skin = New<SkinModifier>();
    Ref<Pivot3D> left = New<Pivot3D>("left");
    Ref<Pivot3D> right = New<Pivot3D>("right");

    // Leaves the mesh outside the scene, so a test that draws has to place and add it. A `lift` of
    // 0 makes both frames the same, for tests that need bones but no movement.
    SkinnedStrip(const Ref<Material3D>& material, double lift) {
        auto vertices = std::make_shared<std::vector<float>>();
        auto indices = std::make_shared<std::vector<uint16_t>>();
        for (int square = 0; square < 2; ++square) {
            // The left square spans x from -20 to 0 and the right one 0 to 20. Their centres, -10
            // and 10, are the points that the drawing test projects to the screen.
            const float x0 = square == 0 ? -20.0f : 0.0f;
            // A vertex takes 3 + 4 + 4 = 11 floats, so the right square starts at 44 / 11 = 4. The
            // divisor has to change together with the vertex formats declared below.
            const auto first = static_cast<uint16_t>(vertices->size() / 11);
            const float corners[4][2] = {{x0, 10}, {x0 + 20, 10}, {x0 + 20, -10}, {x0, -10}};
            for (const auto& corner : corners) {
                // Position, four weights, four bone slots of the surface's bone list.
                vertices->insert(vertices->end(), {corner[0], corner[1], 0, 1, 0, 0, 0, float(square), 0, 0, 0});
            }
            // Both triangles share the diagonal from corner 0 to corner 2; the right square gives
            // 4, 5, 6 and 4, 6, 7. The casts are needed because first + 1 is an int, which braces
            // would refuse to narrow.
            indices->insert(indices->end(), {first, uint16_t(first + 1), uint16_t(first + 2), first,
                                             uint16_t(first + 2), uint16_t(first + 3)});
        }
        auto surface = New<Surface3D>("strip");
        // Declared in the order in which the floats were written: position first, then weights,
        // then bone slots.
        surface->addVertexFormat(VertexAttribute::Position, 3);
        surface->addVertexFormat(VertexAttribute::SkinWeights, 4);
        surface->addVertexFormat(VertexAttribute::SkinIndices, 4);
        surface->setVertexData(vertices);
        surface->setIndexData(indices);
        surface->material = material;
        mesh->addSurface(surface);
        skin->root()->addChild(left);
        skin->root()->addChild(right);
        // The left bone gets two equal frames, so frame 1 exists for it too and leaves it at rest.
        left->frames = FrameTrack({Mat44(), Mat44()});
        right->frames = FrameTrack({Mat44(), Translation(0, lift, 0)});
        // With an identity inverse bind, a vertex moves exactly as its bone does: a lift of 20
        // raises the right square by 20.
        skin->addBone(left, Mat44());
        skin->addBone(right, Mat44());
        // The slot stored in a vertex indexes this list, not the skin's bones directly. Here both
        // orders agree: slot 0 is the left bone and slot 1 the right one.
        skin->setSurfaceBones(0, {0, 1});
        skin->setTotalFrames(2);
        mesh->setSkin(skin);
        mesh->addLabel({"lift", 0, 2});
    }
};

/// Counts its notifications and reads the right bone's position then.
class BoneWatcher final : public ISkinChangedListener {
public:
    explicit BoneWatcher(Ref<Pivot3D> bone) : mBone(std::move(bone)) {}
    void OnSkinChanged() override {
        ++calls;
        // Passing false asks for the position with the parents applied. It is read inside the
        // callback because that is when the bones stand in the mesh's own space; a later call
        // overwrites it.
        mBone->getPosition(seen, false);
    }
    int calls = 0;
    Vec3 seen;

private:
    Ref<Pivot3D> mBone;
};

class SkinTest : public test::SceneRenderFixture {};

TEST_F(SkinTest, EachBoneMatrixIsTheBonesWorldTimesItsInverseBindAlsoWhereThatIsTheIdentity) {
    // Bones that are nodes of their own, as a robot's parts drawn together are: one bound where it stands, one bound
    // elsewhere, listed by the surface in another order than the skin's.
    auto skin = New<SkinModifier>();
    skin->setBonesInScene(true);
    auto atOrigin = New<Pivot3D>("at origin");
    auto bound = New<Pivot3D>("bound");
    auto parent = New<Pivot3D>("parent");
    // Gives one bone a moving parent, so its matrix is right only if the whole chain above it is
    // applied.
    parent->addChild(atOrigin);
    Mat44 inverseBind = Scaling(0.5);
    inverseBind.e03 = -1;
    inverseBind.e13 = 2.25;
    skin->addBone(atOrigin, Mat44());
    skin->addBone(bound, inverseBind);
    // Slot 0 is the skin's bone 1 and slot 1 its bone 0. The two arrays below follow this slot
    // order, so a mix-up of slots and bones would fail.
    skin->setSurfaceBones(0, {1, 0});
    const Pivot3D* bones[] = {bound.get(), atOrigin.get()};
    const Mat44 inverseBinds[] = {inverseBind, Mat44()};
    // The nodes move between calls, so matrices kept from an earlier step would fail at the next
    // one.
    for (double step : {0.0, 1.0, 2.0}) {
        parent->rotateY(33 * step);
        parent->setPosition(-7 * step, 0.5, 3);
        atOrigin->setPosition(0, 1.5 * step, 0);
        bound->rotateX(-20 * step);
        bound->setPosition(4, step, -2);
        int32_t count = 0;
        const float* matrices = skin->boneMatrices(0, count);
        // Has to stop the test on a mismatch, since the loop below indexes arrays of two entries
        // by count.
        ASSERT_EQ(count, 2);
        for (int32_t slot = 0; slot < count; ++slot) {
            const glm::mat4 expected(engine3d::ToGlm(bones[slot]->world()) * engine3d::ToGlm(inverseBinds[slot]));
            for (int32_t element = 0; element < SkinModifier::MATRIX_FLOATS; ++element) {
                // Compared exactly, without a tolerance, so a different order of multiplication or
                // rounding would show up here.
                EXPECT_EQ(matrices[slot * SkinModifier::MATRIX_FLOATS + element], glm::value_ptr(expected)[element])
                    << "step " << step << ", slot " << slot << ", element " << element;
            }
        }
    }
}

TEST_F(SkinTest, TheSkinPosesTheBonesForEachDrawOfTheMesh) {
    SkinnedStrip strip(Flat(0xFF0000), 20);
    strip.mesh->setPosition(0, 0, 60);
    scene->addChild(strip.mesh);
    strip.mesh->gotoAndStop(0);
    const GpuPixels rest = drawAcrossLoss("skin_rest");
    Vec3 screen;
    scene->camera()->project(Vec3(10, 0, 60), screen);
    // Kept as integers of their own because `screen` is overwritten below, while the lifted frame
    // still has to be sampled at the old place.
    const auto x = static_cast<int32_t>(screen.x);
    const auto y = static_cast<int32_t>(screen.y);
    ExpectColor(rest, x, y, 0xFF0000, "right square at rest");

    // At frame 1 the right square is lifted by 20: its old centre shows the background, the left one stays.
    strip.mesh->gotoAndStop(1);
    const GpuPixels lifted = drawAcrossLoss("skin_lifted");
    // The square now spans y from 10 to 30, so its old centre at y 0 lies 10 units clear of the
    // edge.
    ExpectColor(lifted, x, y, 0x000000, "where the right square was");
    scene->camera()->project(Vec3(10, 20, 60), screen);
    ExpectColor(lifted, static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y), 0xFF0000, "lifted square");
    scene->camera()->project(Vec3(-10, 0, 60), screen);
    ExpectColor(lifted, static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y), 0xFF0000, "left square");
}

TEST_F(SkinTest, ListenersAreToldInsideEachDrawAfterThePose) {
    SkinnedStrip strip(Flat(0xFF0000), 20);
    strip.mesh->setPosition(0, 0, 60);
    scene->addChild(strip.mesh);
    auto watcher = New<BoneWatcher>(strip.right);
    strip.mesh->AddOnSkinChanged(watcher);
    strip.mesh->AddOnSkinChanged(watcher);
    EXPECT_EQ(strip.mesh->pSkinListenerCount, 2);
    strip.mesh->gotoAndStop(1);
    draw();
    EXPECT_EQ(watcher->calls, 2) << "a listener added twice is told twice";
    // The mesh stands at z 60, yet the bone reads z 0: the mesh's own transform is not part of it.
    EXPECT_EQ(watcher->seen, Vec3(0, 20, 0)) << "bones are in the mesh's own space during the draw";
    // Takes away one of the two registrations, so the next draw adds a single call: 2 + 1 = 3.
    strip.mesh->RemoveOnSkinChanged(watcher);
    EXPECT_EQ(strip.mesh->pSkinListenerCount, 1);
    draw();
    EXPECT_EQ(watcher->calls, 3);
    // Out of view, nothing is drawn and nobody is told.
    strip.mesh->setPosition(0, 0, -60);
    draw();
    EXPECT_EQ(watcher->calls, 3);
}

TEST_F(SkinTest, AListenerMayTakeMeshesOutOfTheSceneWhileItIsDrawn) {
    /// Disposes a mesh from inside the draw of another.
    class Remover final : public ISkinChangedListener {
    public:
        explicit Remover(Ref<Mesh3D> victim) : mVictim(std::move(victim)) {}
        void OnSkinChanged() override {
            // Clearing the reference makes the disposal happen once, however many draws follow.
            if (mVictim) {
                mVictim->dispose();
                mVictim = nullptr;
            }
        }

    private:
        Ref<Mesh3D> mVictim;
    };
    SkinnedStrip strip(Flat(0xFF0000), 0);
    strip.mesh->setPosition(0, 0, 60);
    scene->addChild(strip.mesh);
    // Large and near enough to fill the view, corner included, so pixel 2, 2 would be green if it
    // were still drawn.
    auto later = wall(40, 200, Flat(0x00FF00));
    strip.mesh->AddOnSkinChanged(New<Remover>(later));
    // Drops the test's own reference, so that nothing here keeps the wall alive once the listener
    // lets go of it in mid-draw.
    later = nullptr;
    const GpuPixels pixels = draw();
    ExpectColor(pixels, 2, 2, 0x000000, "the disposed wall is not drawn");
    EXPECT_EQ(scene->renderListSize(), 1);
}

TEST_F(SkinTest, ANodeAttachedToABoneFollowsItUntilItChangesParent) {
    SkinnedStrip strip(Flat(0xFF0000), 20);
    auto model = New<Pivot3D>("model");
    model->setPosition(0, 0, 60);
    model->addChild(strip.mesh);
    scene->addChild(model);
    auto follower = New<Pivot3D>("follower");
    follower->setPosition(1, 0, 0);
    follower->AttachToBone(strip.mesh, "right");
    model->addChild(follower);
    EXPECT_TRUE(follower->IsAttachedToBone()) << "receiving a first parent keeps the attachment";
    strip.mesh->gotoAndStop(1);
    draw();
    Vec3 world;
    // Its own offset of 1 in x, the bone's lift of 20 in y and the model's 60 in z.
    EXPECT_EQ(follower->getPosition(world, false), Vec3(1, 20, 60));

    auto other = New<Pivot3D>("other");
    scene->addChild(other);
    // A move from one parent to another ends the attachment, unlike the first addChild above.
    other->addChild(follower);
    EXPECT_FALSE(follower->IsAttachedToBone());
    // No listener may stay behind on the mesh once the follower has left its bone.
    EXPECT_EQ(strip.mesh->pSkinListenerCount, 0);
    EXPECT_EQ(follower->getPosition(world), Vec3(1, 0, 0)) << "the saved transform comes back";
}

TEST_F(SkinTest, AttachingWithAutoLayerLiftsTheNodeAndItsMeshesAboveTheSkinnedMesh) {
    SkinnedStrip strip(Flat(0xFF0000), 0);
    strip.mesh->setLayer(900);
    auto follower = New<Pivot3D>("follower");
    auto weapon = New<Cube3D>("weapon");
    auto holder = New<Pivot3D>("holder");
    follower->addChild(holder);
    holder->addChild(weapon);
    follower->AttachToBone(strip.mesh, "left", true);
    // Ten above the skinned mesh's 900. The weapon gets the same layer although it hangs two
    // levels down, below a holder that is skipped.
    EXPECT_EQ(follower->layer(), 910);
    EXPECT_EQ(weapon->layer(), 910);
    EXPECT_EQ(holder->layer(), 0) << "plain nodes below keep their layer";
    // No skin or no such bone: the node stays free and unchanged.
    follower->CleanBoneAttachments();
    follower->AttachToBone(strip.mesh, "missing");
    EXPECT_FALSE(follower->IsAttachedToBone());
    // A new mesh has no skin, so there is no bone to find by any name.
    follower->AttachToBone(New<Mesh3D>(), "left");
    EXPECT_FALSE(follower->IsAttachedToBone());
}

TEST_F(SkinTest, AttachingCorrectsTheBonesScale) {
    SkinnedStrip strip(Flat(0xFF0000), 0);
    strip.right->setTransform(Scaling(2));
    auto follower = New<Pivot3D>("follower");
    follower->AttachToBone(strip.mesh, "right");
    Vec3 scale;
    follower->getScale(scale);
    // Its own axes are halved by the correction, then doubled by the bone: unit scale against the mesh.
    EXPECT_NEAR(scale.x, 1, 1e-12);
    // Letting go removes the bone's factor of 2 but not the correction, so the follower's own 0.5
    // is what remains.
    follower->CleanBoneAttachments();
    follower->getScale(scale);
    EXPECT_NEAR(scale.x, 0.5, 1e-12);
}

TEST_F(SkinTest, TheMeshFindsBonesByName) {
    SkinnedStrip strip(Flat(0xFF0000), 0);
    EXPECT_EQ(strip.mesh->getChildByName("right"), strip.right);
    // With the last argument false the search does not reach the bones and gives null.
    EXPECT_FALSE(strip.mesh->getChildByName("right", 0, false));
}

TEST_F(SkinTest, TheCacheSharesSkinsByKeyAndDisposesOnCleaning) {
    SkinnedStrip first(Flat(0xFF0000), 0);
    SkinnedStrip second(Flat(0xFF0000), 0);
    SkinModifierCache::Put("robot", first.skin);
    // The same key again replaces the entry without disposing the old skin, which others may still
    // be using.
    SkinModifierCache::Put("robot", second.skin);
    EXPECT_EQ(SkinModifierCache::Get("robot"), second.skin);
    EXPECT_TRUE(first.skin->isPrepared()) << "replaced, not disposed";
    // Cleaning disposes the skin even though `second` still holds a reference; isPrepared() is how
    // that shows.
    SkinModifierCache::Clean("robot");
    EXPECT_FALSE(second.skin->isPrepared());
    EXPECT_FALSE(SkinModifierCache::Get("robot"));
    // Possible because the replacement above left this skin prepared, so its disposal by CleanAll
    // can be seen.
    SkinModifierCache::Put("a", first.skin);
    SkinModifierCache::CleanAll();
    EXPECT_EQ(SkinModifierCache::Count(), 0);
    EXPECT_FALSE(first.skin->isPrepared());
}

}  // namespace
}  // namespace tl
