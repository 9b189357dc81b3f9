/*
 * Runs comic effects on a hand-driven clock and checks their pooling, growth, lifetime and
 * movement. The tests take an effect by name, start it with Init and step it through the fixture's
 * run, which advances the tweens and then the effect by 20 ms a frame. An effect that has run its
 * time leaves use by itself, while a shake has to be removed by hand. The pool and the global data
 * are reached statically, so the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "client/app/GlobalData.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/utils/tween/TweenManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

constexpr double COMIC_FRAME_MS = 20;

class ComicEffectsTest : public testing::Test {
protected:
    void SetUp() override {
        // The camera is moved but not turned, so its right stays the world's positive x, which the
        // whoosh test relies on.
        camera->setPosition(0, 0, -100);
        scene->setCamera(camera);
        GlobalData::GetInstance()->Setup(scene, nullptr);
    }
    void TearDown() override {
        CustomComicMesh::DisposePool();
        GlobalData::GetInstance()->Clear();
        scene->dispose();
    }

    /// Frames of the effect's own update and of the tweens; false once the effect went back to its pool.
    bool run(const Ref<CustomComicMesh>& effect, double ms) {
        // Time is rounded up to whole frames: 730 ms runs 37 frames, which is 740 ms. The small
        // tolerance keeps a rounding error from adding a frame.
        for (double at = 0; at < ms - 1e-9; at += COMIC_FRAME_MS) {
            // The clock belongs to the fixture and carries on over calls, so a later effect in the
            // same test starts at a later time, not at zero.
            time += COMIC_FRAME_MS;
            TweenManager::GetInstance()->Update(time, COMIC_FRAME_MS);
            effect->Update(time, COMIC_FRAME_MS);
            if (!effect->pInUse) {
                return false;
            }
        }
        return true;
    }

    Ref<Scene3D> scene = New<Scene3D>();
    Ref<CustomCamera3D> camera = New<CustomCamera3D>();
    double time = 0;
};

TEST_F(ComicEffectsTest, EffectsComeFromAPoolPerKindAndUnknownNamesAreRefused) {
    Ref<CustomComicMesh> first = CustomComicMesh::GetInstanceOf("boom");
    Ref<CustomComicMesh> second = CustomComicMesh::GetInstanceOf("boom");
    EXPECT_NE(first.get(), second.get());
    // The anchors drop the fraction towards zero: -3.2 becomes -3, where rounding down would give
    // -4.
    first->Init(10.7, -3.2, 5.9, "mesh.comic.boom");
    EXPECT_EQ(first->anchorX(), 10);
    EXPECT_EQ(first->anchorY(), -3);
    EXPECT_EQ(first->anchorZ(), 5);
    first->RemoveMe();
    Ref<CustomComicMesh> again = CustomComicMesh::GetInstanceOf("boom");
    EXPECT_EQ(again.get(), first.get());
    // Init had set the scale to START_SCALE; a reused effect must come back at 1.
    EXPECT_EQ(again->pPosW, 1);
    EXPECT_TRUE(As<CustomComicSplooshEffect>(CustomComicMesh::GetInstanceOf("sploosh")));
    // Caught by hand so that the message can be compared as well as the type.
    try {
        CustomComicMesh::GetInstanceOf("kaboom");
        ADD_FAILURE() << "no error for an unknown effect";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "CustomComicMesh - Missing definition for: kaboom");
    }
}

TEST_F(ComicEffectsTest, EachKindGrowsAndLivesAsLongAsItsTableSays) {
    struct Case {
        const char* name;
        double fullSize;
        double lifetime;
    };
    const Case cases[] = {
        {"boom", 5, 100}, {"splash", 5, 700}, {"bullet", 1, 750}, {"whoosh", 1, 750}, {"sploosh", 1, 750}};
    for (const Case& c : cases) {
        Ref<CustomComicMesh> effect = CustomComicMesh::GetInstanceOf(c.name);
        effect->Init(0, 0, 0, "mesh.comic.test");
        EXPECT_EQ(effect->pPosW, CustomComicMesh::START_SCALE) << c.name;
        EXPECT_EQ(effect->fullSize(), c.fullSize) << c.name;
        // A lifetime of 100 ms survives four frames and ends on the fifth. One of 750 ms is no
        // multiple of 20, so it survives 740 ms and ends at 760.
        EXPECT_TRUE(run(effect, c.lifetime - COMIC_FRAME_MS)) << c.name;
        EXPECT_FALSE(run(effect, COMIC_FRAME_MS)) << c.name;
    }
    // The splash has reached its full size once its 300 ms of growth are over.
    Ref<CustomComicMesh> splash = CustomComicMesh::GetInstanceOf("splash");
    splash->Init(0, 0, 0, "mesh.comic.test");
    run(splash, 320);
    EXPECT_NEAR(splash->pPosW, 5, 1e-9);
}

TEST_F(ComicEffectsTest, AShakeStaysAndJumpsAtMostFiveTimesASecond) {
    Ref<CustomComicMesh> shake = CustomComicMesh::GetInstanceOf("shake");
    shake->Init(50, 0, 0, "mesh.comic.test");
    shake->SetPosition(50, 0, 0);
    int32_t jumps = 0;
    double lastX = shake->pPosX;
    for (int32_t frame = 0; frame < 150; ++frame) {
        EXPECT_TRUE(run(shake, COMIC_FRAME_MS));
        // Jumps show only as a changed x, measured against the last place and not the starting
        // one.
        if (shake->pPosX != lastX) {
            ++jumps;
            EXPECT_LE(std::abs(shake->pPosX - 50), 1.5);
            lastX = shake->pPosX;
        }
    }
    // 3000 ms with a jump after more than 200 ms each: every 220 ms at 20-ms frames.
    EXPECT_EQ(jumps, 13);
    shake->RemoveMe();
}

TEST_F(ComicEffectsTest, AWhooshDriftsAlongTheCamerasRightAndASplooshRisesThenSinks) {
    Ref<CustomComicMesh> whoosh = CustomComicMesh::GetInstanceOf("whoosh");
    whoosh->Init(0, 10, 0, "mesh.comic.test");
    whoosh->SetPosition(0, 10, 0);
    // The 37 frames stop just short of the 750 ms lifetime; 7.4 units over 740 ms is 0.01 per
    // millisecond.
    run(whoosh, 740);
    EXPECT_NEAR(whoosh->pPosX, 7.4, 1e-9);
    EXPECT_EQ(whoosh->pPosY, 10);
    EXPECT_EQ(whoosh->pPosZ, 0);

    auto sploosh = As<CustomComicSplooshEffect>(CustomComicMesh::GetInstanceOf("sploosh"));
    sploosh->Init(0, 0, 0, "mesh.comic.test");
    sploosh->SetPosition(0, 0, 0);
    double highest = 0;
    double highestAt = 0;
    // Here at is the effect's age after the frame; the last one is 720 ms, so the effect is still
    // in use when its height is read.
    for (double at = COMIC_FRAME_MS; at < 740; at += COMIC_FRAME_MS) {
        run(sploosh, COMIC_FRAME_MS);
        if (sploosh->pPosY > highest) {
            highest = sploosh->pPosY;
            highestAt = at;
        }
    }
    // Height is sampled once a frame, so the peak can be off by up to 20 ms: 320 and 340 both
    // pass.
    EXPECT_NEAR(highestAt, 333, COMIC_FRAME_MS);
    EXPECT_LT(sploosh->pPosY, highest);
}

}  // namespace
}  // namespace tl
