// Snapshot jobs against a scripted picture server: one download per address, shared textures, failures that end
// every waiting job, and reports held back while the GPU context cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "ClientHttpFixture.h"
#include "SnapshotFixture.h"
#include "base/ClassOf.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr int32_t PICTURE_EDGE = 8;
// Added to the frame clock each time the wait condition of StepUntilReports is evaluated.
constexpr double FRAME_MS = 17;

// Makes a real PNG, so the client has to decode the answer. The string serves only as a container
// of bytes: it is filled from an iterator pair because the data may contain zero bytes, where a C
// string would end.
std::string PngOfEdge(int32_t edge) {
    Bitmap picture(edge, edge, true, 0x80FF0000);
    std::vector<uint8_t> png = ImageCodec::EncodePng(picture);
    return std::string(png.begin(), png.end());
}

/// A widget that keeps its jobs and what they reported.
class PictureHolder final : public virtual Object {
public:
    void onJob(const Ref<IProcess>& job, bool success) {
        Ref<ProcessSnapshotLoading> snapshot = As<ProcessSnapshotLoading>(job);
        // The texture reference is copied into the report, so a test can still look at the texture
        // after the job is disposed or the cache has dropped it.
        pReports.push_back({snapshot.get(), success, snapshot ? snapshot->pData : nullptr});
    }
    Ref<ProcessSnapshotLoading> Load(const std::string& url) {
        Ref<ProcessSnapshotLoading> job =
            New<ProcessContentSnapshotLoading>(url, Ref<Object>(this), Bind(this, &PictureHolder::onJob));
        // The constructor can already have called onJob, when the texture is held or the address
        // is known to fail. A report may therefore exist before its job is listed here.
        pJobs.push_back(job);
        return job;
    }
    struct Report {
        ProcessSnapshotLoading* job;
        bool success;
        Ref<Texture> texture;
    };
    /// What the job reported, whatever the order in which the holder's downloads ended; none if it has not.
    const Report* ReportOf(const Ref<ProcessSnapshotLoading>& job) const {
        // Jobs are matched by object, not by address, so two jobs for one address stay apart. The
        // pointer returned leads into pReports, and a later report can move that vector's
        // contents: use it before stepping more frames.
        const auto report = std::find_if(pReports.begin(), pReports.end(),
                                         [&job](const Report& each) { return each.job == job.get(); });
        return report == pReports.end() ? nullptr : &*report;
    }
    std::vector<Report> pReports;
    std::vector<Ref<ProcessSnapshotLoading>> pJobs;
};

class SnapshotLoadingTest : public SnapshotFixture {
protected:
    void TearDown() override {
        // The jobs are disposed first, while the loaders that count their references still exist;
        // the base TearDown sets the loaders to null. A job that its test has already disposed is
        // disposed here a second time.
        for (const Ref<PictureHolder>& holder : {mFirst, mSecond}) {
            for (const Ref<ProcessSnapshotLoading>& job : holder->pJobs) {
                job->dispose();
            }
        }
        // The application state is static. Left in place with isActivated false, it would hold
        // back the reports of the next test.
        ApplicationStateHandler::app = nullptr;
        SnapshotFixture::TearDown();
    }

    /// Steps frames with the frame clock moving, as the running program's does.
    bool StepUntilReports(size_t first, size_t second, int timeoutMs = 10000) {
        // The condition also serves as the hook for each step: the clock moves before the counts
        // are read. The counts are minimums over the whole test, so a second wait has to name the
        // total, not the number of new reports.
        return mFrames.StepUntil(
            [&] {
                DeltaTime::pLastTime += FRAME_MS;
                return mFirst->pReports.size() >= first && mSecond->pReports.size() >= second;
            },
            timeoutMs);
    }

    Ref<PictureHolder> mFirst = New<PictureHolder>();
    Ref<PictureHolder> mSecond = New<PictureHolder>();
    // Atomic because the server handler counts on a thread of the server while the test reads the
    // number. It is declared before mServer, so it exists before the first request and is
    // destroyed after the server.
    std::atomic<int> mRequests = 0;
    ScriptedServer mServer{[this](const httplib::Request& request, httplib::Response& response) {
        ++mRequests;
        if (request.path.starts_with("/missing")) {
            response.status = 404;
            return;
        }
        // One pixel over the limit is the smallest picture that has to be refused, so this also
        // pins the limit itself.
        const int32_t edge = request.path.starts_with("/huge") ? SnapshotLoader::MAX_PICTURE_EDGE + 1 : PICTURE_EDGE;
        response.set_content(PngOfEdge(edge), "image/png");
    }};
};

TEST_F(SnapshotLoadingTest, TwoHoldersOfOneAddressShareOneDownloadAndOneTexture) {
    const std::string url = mServer.base() + "/snap/world_7.png?Version=2&modifiedOn=9";
    mFirst->Load(url);
    mSecond->Load(url);
    // Two jobs but one running entry: the second relies on the download of the first and does not
    // take the other slot.
    EXPECT_EQ(ProcessRunner::GetQueue(ProcessRunner::QUEUE_SNAPSHOTS)->runningCount(), 1);
    ASSERT_TRUE(StepUntilReports(1, 1));
    EXPECT_EQ(mRequests.load(), 1);
    ASSERT_TRUE(mFirst->pReports[0].success);
    ASSERT_TRUE(mSecond->pReports[0].success);
    ASSERT_TRUE(mFirst->pReports[0].texture);
    // Both reports must refer to one texture object; two textures with equal pixels would not do.
    EXPECT_EQ(mFirst->pReports[0].texture, mSecond->pReports[0].texture);
    EXPECT_EQ(mFirst->pReports[0].texture->width(), PICTURE_EDGE);
    EXPECT_EQ(SnapshotLoader::Content->referenceCount(url), 2);

    // A third holder is served from the held texture before its constructor returns.
    Ref<PictureHolder> third = New<PictureHolder>();
    third->Load(url);
    ASSERT_EQ(third->pReports.size(), 1u);
    EXPECT_TRUE(third->pReports[0].success);
    third->pJobs[0]->dispose();

    // The texture stays while anyone holds it and goes with the last holder.
    Ref<Texture> shared = mFirst->pReports[0].texture;
    mFirst->pJobs[0]->dispose();
    EXPECT_TRUE(SnapshotLoader::Content->IsCached(url));
    mSecond->pJobs[0]->dispose();
    EXPECT_FALSE(SnapshotLoader::Content->IsCached(url));
    EXPECT_TRUE(shared->isDisposed());
}

TEST_F(SnapshotLoadingTest, AFailedDownloadFailsEveryWaitingJobAndLaterOnesWithoutDownloading) {
    const std::string url = mServer.base() + "/missing/robot_3.jpg";
    mFirst->Load(url);
    mSecond->Load(url);
    ASSERT_TRUE(StepUntilReports(1, 1));
    EXPECT_FALSE(mFirst->pReports[0].success);
    EXPECT_FALSE(mSecond->pReports[0].success);
    EXPECT_FALSE(mSecond->pReports[0].texture);
    EXPECT_EQ(mRequests.load(), 1);

    Ref<PictureHolder> later = New<PictureHolder>();
    later->Load(url);
    ASSERT_EQ(later->pReports.size(), 1u);
    EXPECT_FALSE(later->pReports[0].success);
    // Still one request. The failure is remembered for the address, so the later job reported
    // inside its constructor, without a frame being stepped.
    EXPECT_EQ(mRequests.load(), 1);
    later->pJobs[0]->dispose();

    // Once the address is said to work again, a new job downloads it.
    SnapshotLoader::Content->WillNotFail(url);
    mFirst->Load(url);
    // The first holder already has one report, so its total must reach two. The path still answers
    // 404, and what matters is that a second request was made at all.
    ASSERT_TRUE(StepUntilReports(2, 1));
    EXPECT_EQ(mRequests.load(), 2);
}

TEST_F(SnapshotLoadingTest, AddressesThatAreNotWebOrPicturesTooLargeFail) {
    const std::vector<std::string> refused = {"file:///etc/passwd", "ftp://127.0.0.1/a.png",
                                              mServer.base() + "/huge/pet_1.png"};
    for (const std::string& url : refused) {
        mFirst->Load(url);
    }
    ASSERT_TRUE(StepUntilReports(refused.size(), 0));
    for (const PictureHolder::Report& report : mFirst->pReports) {
        EXPECT_FALSE(report.success);
    }
    // Only the oversized picture was asked for, since it can be refused only once the server has
    // answered. The other two addresses failed without reaching the server.
    EXPECT_EQ(mRequests.load(), 1);
}

TEST_F(SnapshotLoadingTest, JobsBeyondTwoWaitAndADisposedWaitingJobNeverDownloads) {
    for (int index = 0; index < 3; ++index) {
        mFirst->Load(mServer.base() + "/snap/" + std::to_string(index) + ".png");
    }
    Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(ProcessRunner::QUEUE_SNAPSHOTS);
    EXPECT_EQ(queue->runningCount(), 2);
    EXPECT_EQ(queue->waitingCount(), 1);
    mFirst->pJobs[2]->dispose();
    // The disposed job leaves the queue at once, before any frame is stepped.
    EXPECT_EQ(queue->waitingCount(), 0);
    ASSERT_TRUE(StepUntilReports(2, 0));
    // Both expected reports are in. The extra time would let a wrongly started third download show
    // itself as another report or request.
    mFrames.StepForMs(100);
    EXPECT_EQ(mFirst->pReports.size(), 2u);
    EXPECT_EQ(mRequests.load(), 2);
}

// With both slots busy, two holders of one new address both wait in the queue; whichever way the second is
// served (by the first's finished download, or by joining it when its own turn comes), one download serves both.
TEST_F(SnapshotLoadingTest, TwoWaitersOfOneAddressBehindBusySlotsShareOneDownload) {
    mFirst->Load(mServer.base() + "/snap/a.png");
    mFirst->Load(mServer.base() + "/snap/b.png");
    const std::string url = mServer.base() + "/snap/shared.png";
    mFirst->Load(url);
    mSecond->Load(url);
    Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(ProcessRunner::QUEUE_SNAPSHOTS);
    EXPECT_EQ(queue->runningCount(), 2);
    EXPECT_EQ(queue->waitingCount(), 2) << "both wait: no download of the address runs yet";
    ASSERT_TRUE(StepUntilReports(3, 1));
    // Four jobs, three requests: one for each of the first two pictures and one for the shared
    // address.
    EXPECT_EQ(mRequests.load(), 3);
    // The shared address may finish before the other of the first two.
    const PictureHolder::Report* firstShared = mFirst->ReportOf(mFirst->pJobs[2]);
    ASSERT_TRUE(firstShared && firstShared->success);
    ASSERT_TRUE(mSecond->pReports[0].success);
    EXPECT_EQ(firstShared->texture, mSecond->pReports[0].texture);
    EXPECT_EQ(SnapshotLoader::Content->referenceCount(url), 2);
    // A few more frames, so that the queue is counted after it has settled and not in the frame of
    // the last report.
    mFrames.StepForMs(100);
    EXPECT_EQ(queue->waitingCount(), 0);
    EXPECT_EQ(queue->runningCount(), 0);
}

TEST_F(SnapshotLoadingTest, AWaiterTakesItsOwnTurnWhenTheDownloadItReliedOnIsAbandoned) {
    const std::string url = mServer.base() + "/snap/home_4.png";
    mFirst->Load(url);
    mSecond->Load(url);
    // The second job was relying on this download. No frame has been stepped yet, so the second
    // cannot have reported and must now fetch the picture itself. The number of requests is left
    // unchecked, because it depends on timing whether the abandoned one still reaches the server.
    mFirst->pJobs[0]->dispose();
    ASSERT_TRUE(StepUntilReports(0, 1));
    EXPECT_TRUE(mSecond->pReports[0].success);
    EXPECT_TRUE(mFirst->pReports.empty());
}

TEST_F(SnapshotLoadingTest, AReportWaitsUntilTheApplicationIsActiveAgain) {
    ApplicationStateHandler::app = New<AppState>();
    ApplicationStateHandler::app->isActivated = false;
    mFirst->Load(mServer.base() + "/snap/photo_5.png");
    // This wait is meant to run out: 300 ms pass without a report.
    EXPECT_FALSE(StepUntilReports(1, 0, 300));
    // The picture is already held, so it is the report that is delayed and not the download.
    EXPECT_TRUE(SnapshotLoader::Content->IsCached(mFirst->pJobs[0]->url()));
    ApplicationStateHandler::app->isActivated = true;
    ASSERT_TRUE(StepUntilReports(1, 0));
    EXPECT_TRUE(mFirst->pReports[0].success);
}

TEST_F(SnapshotLoadingTest, AnUploadedPictureReplacesTheHeldTextureAndAMovedAvatarKeepsItsHolders) {
    const std::string url = mServer.base() + "/snap/robot_9.jpg";
    mFirst->Load(url);
    ASSERT_TRUE(StepUntilReports(1, 0));
    // The size 3 x 5 differs from the 8 x 8 served for the address, so the width tells which
    // picture is held.
    SnapshotLoader::Content->AddOrUpdateCacheFromUrl(url, New<Bitmap>(3, 5));
    EXPECT_EQ(SnapshotLoader::Content->GetCached(url)->width(), 3);
    // The replaced texture is disposed although the holder's report still refers to it. Whoever
    // shows it has to fetch the new one from the cache.
    EXPECT_TRUE(mFirst->pReports[0].texture->isDisposed());

    const std::string oldFace = mServer.base() + "/face/old.png";
    const std::string newFace = mServer.base() + "/face/new.png";
    Ref<ProcessSnapshotLoading> face =
        New<ProcessAvatarSnapshotLoading>(oldFace, "profile-1", mSecond, Bind(mSecond, &PictureHolder::onJob));
    mSecond->pJobs.push_back(face);
    ASSERT_TRUE(StepUntilReports(1, 1));
    // The entry moves to the new address with the uploaded picture and with its holders: the width
    // becomes 6 and the count is still 1, although no job ever asked for the new address.
    SnapshotLoader::Avatar->ReplaceEntries(oldFace, newFace, New<Bitmap>(6, 6));
    EXPECT_FALSE(SnapshotLoader::Avatar->IsCached(oldFace));
    ASSERT_TRUE(SnapshotLoader::Avatar->IsCached(newFace));
    EXPECT_EQ(SnapshotLoader::Avatar->GetCached(newFace)->width(), 6);
    EXPECT_EQ(SnapshotLoader::Avatar->referenceCount(newFace), 1);
    // The job was created for the old address, so its reference is removed by hand under the new
    // one. It was the last, and the entry goes with it.
    SnapshotLoader::Avatar->RemoveReference(newFace, face);
    EXPECT_FALSE(SnapshotLoader::Avatar->IsCached(newFace));
}

TEST_F(SnapshotLoadingTest, AnUploadedFaceBringsBackTheAddressThatFailedWhileThePlayerHadNone) {
    // Before the first upload the player's address has no picture behind it; once uploaded it has, and a player
    // who signs in next on this device is shown that address for them.
    const std::string before = mServer.base() + "/missing/face_1.png";
    Ref<ProcessSnapshotLoading> missing =
        New<ProcessAvatarSnapshotLoading>(before, "profile-1", mFirst, Bind(mFirst, &PictureHolder::onJob));
    mFirst->pJobs.push_back(missing);
    ASSERT_TRUE(StepUntilReports(1, 0));
    EXPECT_FALSE(mFirst->pReports[0].success);
    ASSERT_TRUE(SnapshotLoader::Avatar->WillFail(before));
    // No texture was held under the old address, only the mark of its failure. The replacement has
    // to clear that mark as well, or later jobs for the address would fail without a download.
    SnapshotLoader::Avatar->ReplaceEntries(before, mServer.base() + "/face/uploaded.png", New<Bitmap>(6, 6));
    EXPECT_FALSE(SnapshotLoader::Avatar->WillFail(before));
}

}  // namespace
}  // namespace tl::test
