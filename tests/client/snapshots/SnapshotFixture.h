/*
 * Builds the rendering objects from the bottom up (GPU context, stage, 2D layer) before it
 * prepares the snapshot loaders, and clears the loaders before it disposes the layer and the
 * context. The loaders, the application context, the empty texture and the frame clock are static
 * and outlive the test object, so each has to be reset by hand. A derived fixture with its own
 * TearDown must call this one too, or that state passes into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ClientHttpFixture.h"
#include "base/ClassOf.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {

/// An off-screen GPU context under a started 2D layer, with the snapshot loaders ready: where pictures of
/// players and creations are downloaded and shown. Tear-down empties the loaders and puts the frame clock back.
class SnapshotFixture : public testing::Test {
protected:
    static constexpr int32_t STAGE_WIDTH = 128;
    static constexpr int32_t STAGE_HEIGHT = 96;

    void SetUp() override {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        mStage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        mStage->setGpuContext(mContext);
        mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
        mLayer->initialize();
        mLayer->start();
        ApplicationStateHandler::context = New<Context3DHandler>();
        SnapshotLoader::Initialize();
    }

    void TearDown() override {
        SnapshotLoader::CleanAll();
        SnapshotLoader::Avatar = nullptr;
        SnapshotLoader::Content = nullptr;
        // Jobs left in the queue would otherwise count in the next test's runningCount and
        // waitingCount.
        ProcessRunner::GetQueue(ProcessRunner::QUEUE_SNAPSHOTS)->Clean();
        ApplicationStateHandler::context = nullptr;
        mLayer->dispose();
        Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
        mContext->dispose();
        DeltaTime::pLastTime = mStartTime;
    }

    ClientFrames mFrames;
    // Read while the test object is constructed, before any frame moves the clock.
    double mStartTime = DeltaTime::pLastTime;
    Ref<GpuContext> mContext;
    Ref<Stage> mStage;
    Ref<Plovette> mLayer;
};

}  // namespace tl::test
