// The GPU probe of the first start-up step: the profiles it tells apart, the fallback to the context alone, and the
// facts it records for the engine's start-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/app/startup/GetContext3D.h"
#include "client/app/startup/StartupProcesses.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"

namespace tl::test {
namespace {

// Runs the two GPU probes and the start-up step built on them against a stage that has a working
// context, a lost one or none. SetUp creates an offscreen context but does not attach it, so a
// test that needs it must call setGpuContext first. The step leaves its facts in the shared
// ApplicationStateHandler::context, which is why that handler is made anew for each test and read
// back after the step.
class GpuProbeTest : public testing::Test {
protected:
    void SetUp() override {
        ApplicationStateHandler::context = New<Context3DHandler>();
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
    }
    void TearDown() override {
        ApplicationStateHandler::context = nullptr;
        // TearDown also runs when SetUp failed to create a context, so the pointer may be null
        // here.
        if (mContext) {
            mContext->dispose();
        }
    }

    /// Runs the first start-up step and returns the facts it recorded.
    Context3DInformation runStep() {
        bool finished = false;
        // The flag is read right after execute returns, so the step has to call back before that,
        // not in a later frame.
        New<ProcessInitializationGetContext3D>(mStage)->execute(
            ProcessFinishCallback([&finished](const Ref<IProcess>&) { finished = true; }));
        EXPECT_TRUE(finished) << "the step always finishes";
        return ApplicationStateHandler::context->information;
    }

    // Creating the probe starts it, and the handler writes to locals by reference, so the answer
    // must arrive during construction. Without an answer the count check fails and a default
    // answer is returned, which lets the test go on.
    static Context3DProbeAnswer Probe(const Ref<Stage>& stage, int32_t slot, bool bundle) {
        std::optional<Context3DProbeAnswer> answer;
        int32_t answers = 0;
        const GetContext3D::Answer handler([&](const Context3DProbeAnswer& each) {
            answer = each;
            ++answers;
        });
        if (bundle) {
            New<GetContext3DBundle>(stage, slot, handler);
        } else {
            New<GetContext3D>(stage, slot, handler);
        }
        EXPECT_EQ(answers, 1) << "a probe answers once";
        return answer.value_or(Context3DProbeAnswer());
    }

    Ref<Stage> mStage = New<Stage>(1024, 768);
    Ref<GpuContext> mContext;
};

TEST_F(GpuProbeTest, TheBundleNamesTheBestProfileTheTexturesAllow) {
    struct Row {
        int32_t maxTextureSize;
        const char* profile;
    };
    // The rows sit on the edges: 4096 is still standard and 4095 already baseline. For the lower
    // edge they show only that 2048 is baseline and 1024 is constrained.
    const Row rows[] = {{8192, "standard"},
                        {4096, "standard"},
                        {4095, "baseline"},
                        {2048, "baseline"},
                        {1024, "baselineConstrained"},
                        {0, "baselineConstrained"}};
    for (const Row& row : rows) {
        EXPECT_EQ(GetContext3DBundle::BestProfileFor(row.maxTextureSize), row.profile) << row.maxTextureSize;
    }
}

TEST_F(GpuProbeTest, BothProbesReadTheStagesFirstSlot) {
    mStage->setGpuContext(mContext);
    for (bool bundle : {true, false}) {
        SCOPED_TRACE(bundle ? "bundle" : "single");
        const Context3DProbeAnswer answer = Probe(mStage, 0, bundle);
        EXPECT_TRUE(answer.success);
        EXPECT_EQ(answer.driverInfo, mContext->driverInfo());
        EXPECT_EQ(answer.renderMode, mContext->renderMode());
        EXPECT_EQ(answer.maxBackBufferWidth, mContext->maxBackBufferWidth());
        // Slot 1 must fail even while slot 0 holds a working context.
        EXPECT_FALSE(Probe(mStage, 1, bundle).success) << "the stage has one slot";
    }
    // The single probe passes on the context's own profile, while the bundle works one out from
    // the largest texture size, so the two may differ for the same context.
    EXPECT_EQ(Probe(mStage, 0, false).profile, mContext->profile());
    EXPECT_EQ(Probe(mStage, 0, true).profile, GetContext3DBundle::BestProfileFor(mContext->maxTextureSize()));
}

TEST_F(GpuProbeTest, TheStepRecordsAWorkingContext) {
    mStage->setGpuContext(mContext);
    const Context3DInformation facts = runStep();
    EXPECT_TRUE(facts.compatible);
    // The recorded profile is the bundle's, not the context's own.
    EXPECT_EQ(facts.availableProfile, GetContext3DBundle::BestProfileFor(mContext->maxTextureSize()));
    EXPECT_EQ(facts.fullDriverInfo, mContext->driverInfo());
    EXPECT_EQ(facts.maxBackBufferHeight, mContext->maxBackBufferHeight());
    EXPECT_EQ(facts.isSoftwareMode, mContext->renderMode() == "software");
    // The driver names its version in parentheses, so only a software renderer or a constrained profile is low-end.
    EXPECT_EQ(facts.isALowEndGraphicsCard, facts.isSoftwareMode || facts.availableProfile == "baselineConstrained");
}

TEST_F(GpuProbeTest, WithoutAUsableContextBothProbesFailAndTheStepRecordsIt) {
    // The pass without a context must come first, because the stage keeps the context that the
    // second pass attaches.
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "a lost context" : "no context");
        if (lost) {
            mStage->setGpuContext(mContext);
            // The context is lost only after it is attached, so the stage still has one but it is
            // unusable.
            mContext->forceLoss();
        }
        const Context3DInformation facts = runStep();
        EXPECT_FALSE(facts.compatible);
        // Failure has its own values: no profile, "N/A" as the render mode and -1 as the width.
        // The step itself still finishes, as runStep checks.
        EXPECT_EQ(facts.availableProfile, std::nullopt);
        EXPECT_EQ(facts.renderMode, "N/A");
        EXPECT_EQ(facts.maxBackBufferWidth, -1);
        EXPECT_FALSE(ApplicationStateHandler::context->HasBeenInitialized());
    }
}

}  // namespace
}  // namespace tl::test
