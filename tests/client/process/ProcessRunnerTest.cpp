/*
 * Checks how jobs share the limited places of a runner queue. A job registers itself as it is
 * built and either runs at once or waits in line; when a running job succeeds, fails or is
 * disposed, its place goes to the next in line. Success and failure are reported to the owner
 * through the bound method, disposal is not. The queue is reached through a static call and
 * outlives a single test, so the fixture empties it after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/utils/process/BaseRunnableProcess.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"

namespace tl {
namespace {

/// The owner of jobs, keeping what it hears.
class JobOwner final : public virtual Object {
public:
    void onJob(const Ref<IProcess>& job, bool success) { pReports.push_back({job.get(), success}); }
    // The job is kept as a bare pointer to compare identities; a report does not keep its job
    // alive.
    struct Report {
        IProcess* job;
        bool success;
    };
    std::vector<Report> pReports;
};

/// A snapshot-kind job that succeeds or fails when told.
class TestJob final : public BaseRunnableProcess {
public:
    // Registering in the constructor means the job may already have executed when New returns. The
    // class is final, so queueType() and OnExecute() called from here reach the versions below,
    // and pExecutes has its zero before the body runs.
    TestJob(const Ref<JobOwner>& owner, bool prioritized) : BaseRunnableProcess(owner, Bind(owner, &JobOwner::onJob)) {
        Register(prioritized);
    }
    int32_t queueType() const override { return ProcessRunner::QUEUE_SNAPSHOTS; }
    void succeed() { OnProcessDone(); }
    void fail() { OnProcessFailed(); }
    int pExecutes = 0;

protected:
    void OnExecute() override { ++pExecutes; }
};

class ProcessRunnerTest : public ::testing::Test {
protected:
    // Jobs left over would go on occupying places and make the next test's first jobs wait.
    void TearDown() override { queue()->Clean(); }
    static Ref<ProcessRunnerQueue> queue() { return ProcessRunner::GetQueue(ProcessRunner::QUEUE_SNAPSHOTS); }
    Ref<JobOwner> mOwner = New<JobOwner>();
};

TEST_F(ProcessRunnerTest, AnswersTheFourKindsOnly) {
    EXPECT_TRUE(ProcessRunner::GetQueue(0));
    EXPECT_TRUE(ProcessRunner::GetQueue(1));
    EXPECT_TRUE(ProcessRunner::GetQueue(2));
    EXPECT_TRUE(ProcessRunner::GetQueue(3));
    // The kinds are 0 to 3; another number gives an empty reference.
    EXPECT_FALSE(ProcessRunner::GetQueue(4));
}

TEST_F(ProcessRunnerTest, ThirdJobWaitsForAFreePlace) {
    auto a = New<TestJob>(mOwner, false);
    auto b = New<TestJob>(mOwner, false);
    auto c = New<TestJob>(mOwner, false);
    EXPECT_EQ(a->pExecutes, 1);
    EXPECT_EQ(b->pExecutes, 1);
    EXPECT_EQ(c->pExecutes, 0);
    // A failure frees the place just as a success does, so c starts inside this call.
    b->fail();
    EXPECT_EQ(c->pExecutes, 1);
    ASSERT_EQ(mOwner->pReports.size(), 1u);
    EXPECT_EQ(mOwner->pReports[0].job, b.get());
    EXPECT_FALSE(mOwner->pReports[0].success);
    a->dispose();  // a disposed running job frees its place without telling the owner
    // c is the one still running: b failed and a was disposed.
    EXPECT_EQ(queue()->runningCount(), 1);
    EXPECT_EQ(mOwner->pReports.size(), 1u);
}

TEST_F(ProcessRunnerTest, PrioritisedJobsRunInReverseOrderBeforeAppendedOnes) {
    auto busy1 = New<TestJob>(mOwner, false);
    auto busy2 = New<TestJob>(mOwner, false);
    auto appended = New<TestJob>(mOwner, false);
    auto first = New<TestJob>(mOwner, true);
    // Each prioritised job goes to the front of the line, so the line now reads second, first,
    // appended.
    auto second = New<TestJob>(mOwner, true);
    busy1->succeed();
    EXPECT_EQ(second->pExecutes, 1);
    EXPECT_EQ(first->pExecutes, 0);
    busy2->succeed();
    EXPECT_EQ(first->pExecutes, 1);
    EXPECT_EQ(appended->pExecutes, 0);
}

TEST_F(ProcessRunnerTest, WaitingJobThatCompletesOrIsDisposedLeavesTheLine) {
    auto a = New<TestJob>(mOwner, false);
    auto b = New<TestJob>(mOwner, false);
    auto waitingDone = New<TestJob>(mOwner, false);
    auto waitingDisposed = New<TestJob>(mOwner, false);
    // A job may complete while it waits. It is reported as a success though it never executed, and
    // must not be started later.
    waitingDone->succeed();
    ASSERT_EQ(mOwner->pReports.size(), 1u);
    EXPECT_TRUE(mOwner->pReports[0].success);
    waitingDisposed->dispose();
    EXPECT_EQ(queue()->waitingCount(), 0);
    // Frees a place that nobody is left to take.
    a->succeed();
    EXPECT_EQ(waitingDone->pExecutes, 0);
    EXPECT_EQ(waitingDisposed->pExecutes, 0);
}

TEST_F(ProcessRunnerTest, CleanDisposesEveryJobAndTellsNoOwner) {
    std::vector<Ref<TestJob>> jobs;
    for (int index = 0; index < 4; ++index) {
        jobs.push_back(New<TestJob>(mOwner, false));
    }
    queue()->Clean();
    for (const Ref<TestJob>& job : jobs) {
        EXPECT_TRUE(job->disposed());
    }
    EXPECT_TRUE(mOwner->pReports.empty());
    // With two places, jobs 0 and 1 ran and 2 and 3 waited. Clean() must not start job 2 as it
    // frees the places of the first two.
    EXPECT_EQ(jobs[2]->pExecutes, 0);
}

}  // namespace
}  // namespace tl
