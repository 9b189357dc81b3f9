// The private-file action queue: batching by frame, the newest request for a path winning, and its signal.
#include <gtest/gtest.h>

#include "ClientHttpFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {
namespace {

// Sends writes and erases to the static StorageActionHandler and steps frames by hand, then reads
// the outcome back from a temporary folder through PrivateFiles. A request is queued when made and
// carried out at the next mFrames.Step(), so tests look at the files and callbacks on both sides
// of that step. The fixture has to set the storage root and grant the permission first, because
// without the grant requests are dropped.
Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class StorageActionHandlerTest : public testing::Test {
protected:
    void SetUp() override {
        PrivateFiles::SetApplicationRoot(mFolder.path());
        ApplicationStateHandler::storage = New<StorageHandler>();
        ApplicationStateHandler::storage->permissions = New<StoragePermissions>();
        ApplicationStateHandler::storage->permissions->granted = true;
    }
    // The handler is used through static calls, so anything a test left queued would otherwise
    // reach the next one.
    void TearDown() override {
        StorageActionHandler::Clean();
        ApplicationStateHandler::storage = nullptr;
    }

    // A file that cannot be read gives nullopt, which keeps it apart from an empty file, whose
    // text is "".
    std::optional<std::string> FileText(std::string_view path) {
        std::optional<Bytes> bytes = PrivateFiles::Application()->Read(path);
        return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    }
    // Goes round the queue, so the file is there before any frame has run.
    void WriteNow(std::string_view path, std::string_view text) {
        ASSERT_TRUE(PrivateFiles::Application()->Write(path, BytesOf(text)));
    }

    // Declared before the frames and therefore destroyed after them, so the folder outlasts the
    // frame source.
    TemporaryFolder mFolder;
    ClientFrames mFrames;
};

TEST_F(StorageActionHandlerTest, RequestsStartOnTheNextFrameAndTheLastWordAboutAPathWins) {
    WriteNow("erased", "old");
    WriteNow("rewritten", "old");
    StorageActionHandler::Write("erased", BytesOf("new"));
    StorageActionHandler::Erase("erased");
    StorageActionHandler::Erase("rewritten");
    StorageActionHandler::Write("rewritten", BytesOf("new"));
    EXPECT_TRUE(StorageActionHandler::IsBusy());
    // Still the old text: queuing alone touches no file.
    EXPECT_EQ(FileText("rewritten"), "old");
    mFrames.Step();
    EXPECT_FALSE(StorageActionHandler::IsBusy());
    EXPECT_EQ(FileText("erased"), std::nullopt);
    EXPECT_EQ(FileText("rewritten"), "new");
}

TEST_F(StorageActionHandlerTest, ASecondWriteGivesTheNewestBytesAndCallsEveryRequester) {
    std::vector<std::string> heard;
    StorageActionHandler::Write("file", BytesOf("first"), [&](bool landed) { heard.push_back(landed ? "1" : "-"); });
    StorageActionHandler::Write("file", BytesOf("second"), [&](bool landed) { heard.push_back(landed ? "2" : "-"); });
    mFrames.Step();
    EXPECT_EQ(FileText("file"), "second");
    // Both hear success in the order they asked, although the first one's bytes were replaced by
    // the second's.
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2"}));
}

TEST_F(StorageActionHandlerTest, AWriteThatAnEraseCancelsStillReleasesItsCaller) {
    int calls = 0;
    StorageActionHandler::Write("file", BytesOf("x"), [&] { ++calls; });
    StorageActionHandler::Erase("file");
    // The callback runs inside Erase, before any frame; the later check shows the step does not
    // call it again.
    EXPECT_EQ(calls, 1);
    mFrames.Step();
    EXPECT_EQ(FileText("file"), std::nullopt);
    EXPECT_EQ(calls, 1);
}

TEST_F(StorageActionHandlerTest, ErasesOfABatchRunBeforeItsWritesAndDoneFiresOnce) {
    WriteNow("folder/inner", "x");
    int done = 0;
    StorageActionHandler::pDone().add([&] {
        ++done;
        EXPECT_EQ(FileText("folder/inner"), std::nullopt);
        EXPECT_EQ(FileText("folder/new"), "y");
    });
    StorageActionHandler::Write("folder/new", BytesOf("y"));
    StorageActionHandler::Erase("folder/inner");
    mFrames.Step();
    // A second frame with an empty queue must not signal again.
    mFrames.Step();
    EXPECT_EQ(done, 1);
    // The listener holds references to this test's locals, so it must go before they do.
    StorageActionHandler::pDone().clean();
}

TEST_F(StorageActionHandlerTest, WithoutThePermissionNothingIsQueuedOrCalled) {
    ApplicationStateHandler::storage->permissions->granted = false;
    int calls = 0;
    StorageActionHandler::Write("file", BytesOf("x"), [&] { ++calls; });
    StorageActionHandler::Erase("other");
    EXPECT_FALSE(StorageActionHandler::IsBusy());
    mFrames.StepFor(3);
    // A refused request differs from a cancelled one: its callback is not called at all, so a
    // caller must not wait for it.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FileText("file"), std::nullopt);
}

TEST_F(StorageActionHandlerTest, AFailedWriteStillFinishesAndSaysSo) {
    // Starts empty so that a callback that never came is distinct from one that reported false.
    std::optional<bool> landed;
    StorageActionHandler::Write("../outside", BytesOf("x"), [&](bool written) { landed = written; });
    mFrames.Step();
    EXPECT_EQ(landed, false);
    EXPECT_FALSE(StorageActionHandler::IsBusy());
    // The path climbs out of the root, so the place it would have reached is checked as well.
    EXPECT_FALSE(std::filesystem::exists(mFolder.path().parent_path() / "outside"));
}

}  // namespace
}  // namespace tl::test
