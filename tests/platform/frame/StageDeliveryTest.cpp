#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

/// A stage listener that records its name and may run an action while the event is delivered.
class RecordingStageListener final : public IStageEventListener {
public:
    RecordingStageListener(std::string name, std::vector<std::string>* journal)
        : mName(std::move(name)), mJournal(journal) {}
    void onStageEvent(const StageEvent& event) override {
        mJournal->push_back(mName);
        if (action) {
            action();
        }
    }
    std::function<void()> action;

private:
    std::string mName;
    std::vector<std::string>* mJournal;
};

TEST(StageDeliveryTest, SubscribersRunInOrderOverASnapshot) {
    std::vector<std::string> journal;
    auto stage = New<Stage>(100, 100);
    auto first = New<RecordingStageListener>("first", &journal);
    auto second = New<RecordingStageListener>("second", &journal);
    auto late = New<RecordingStageListener>("late", &journal);
    stage->addEventListener(StageEventType::ENTER_FRAME, first);
    stage->addEventListener(StageEventType::ENTER_FRAME, second);
    // The first subscriber removes the second and adds another: the second still hears this frame, the new one not.
    first->action = [&] {
        stage->removeEventListener(StageEventType::ENTER_FRAME, second);
        stage->addEventListener(StageEventType::ENTER_FRAME, late);
        first->action = nullptr;
    };

    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    journal.clear();
    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "late"}));
    stage->removeAllListeners();
}

TEST(StageDeliveryTest, FrameRateIsCappedAtSixty) {
    auto stage = New<Stage>(100, 100);
    stage->setFrameRate(144);
    EXPECT_EQ(stage->frameRate(), 60);
    stage->setFrameRate(5);
    EXPECT_EQ(stage->frameRate(), 5);
    stage->setFrameRate(0);
    EXPECT_EQ(stage->frameRate(), 5);
}

/// A frame listener that does nothing, as a steady game's listeners allocate nothing themselves.
class QuietFrameListener final : public IEnterFrameListener {
public:
    void onEnterFrame(double elapsed) override { total += elapsed; }
    double total = 0;
};

TEST(StageDeliveryTest, SteadyFramesAllocateNothing) {
    auto stage = New<Stage>(100, 100);
    auto controller = New<StageController>();
    double now = 0;
    controller->init(stage, [&now] { return now; });
    auto quiet = New<QuietFrameListener>();
    controller->enterFrameNoClosure()->add(quiet);
    controller->enterFrame()->add([](double) {});
    // The first frames size the snapshot buffers.
    stage->enterFrame();
    stage->enterFrame();

    const int64_t before = test::CountedAllocations();
    for (int frame = 0; frame < 100; ++frame) {
        now += 16;
        stage->enterFrame();
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    EXPECT_EQ(quiet->total, 1600);
    controller->unbind();
}

}  // namespace
}  // namespace tl
