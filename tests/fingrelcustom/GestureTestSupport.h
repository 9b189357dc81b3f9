#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/IGestureTargetAdapter.h"
#include "fingrelcustom/gestures/Gesture.h"
#include "fingrelcustom/gestures/IGestureListener.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl::test {

/// A node of a small display tree of the tests' own: a rectangle in stage coordinates, with children drawn above it.
class GestureTestNode final : public virtual Object {
public:
    GestureTestNode(std::string name, double x, double y, double width, double height, bool isStage = false)
        : name(std::move(name)), x(x), y(y), width(width), height(height), isStage(isStage) {}

    // The parent owns its children and the link back is weak, so the tree forms no ownership
    // cycle. A child is expected to have no parent yet, since nothing here removes it from an
    // earlier one. The child is returned so that creation and attachment fit in one expression.
    Ref<GestureTestNode> addChild(const Ref<GestureTestNode>& child) {
        child->parent = Weak<GestureTestNode>(this);
        children.push_back(child);
        return child;
    }
    // The left and top edges belong to the node, the right and bottom edges do not: with x 150 and
    // width 100, 249 is inside and 250 is outside. Positions are not relative to the parent.
    bool covers(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }

    std::string name;
    double x;
    double y;
    double width;
    double height;
    bool isStage;
    Weak<GestureTestNode> parent;
    std::vector<Ref<GestureTestNode>> children;
};

/// The display-list adapter of the test nodes.
class GestureTestNodeAdapter final : public IDisplayListAdapter {
public:
    explicit GestureTestNodeAdapter(const Ref<Object>& target) : mTarget(target) {}
    // The target is held weakly, so this gives null once the node is gone.
    Ref<Object> target() const override { return mTarget.lock(); }
    // Climbs from the object to the root looking for the target. The target therefore contains
    // itself, and an object that is null or not a test node is contained by nothing.
    bool contains(const Ref<Object>& object) const override {
        for (Ref<GestureTestNode> node = As<GestureTestNode>(object); node; node = node->parent.lock()) {
            if (node.get() == dynamic_cast<GestureTestNode*>(mTarget.get())) {
                return true;
            }
        }
        return false;
    }
    // Appends the target first and then each ancestor, ending with the root. Entries already in
    // the list are kept.
    std::vector<Ref<Object>>& getHierarchy(const Ref<Object>& target, std::vector<Ref<Object>>& list) override {
        for (Ref<GestureTestNode> node = As<GestureTestNode>(target); node; node = node->parent.lock()) {
            list.emplace_back(node);
        }
        return list;
    }
    // Makes an adapter for one particular object. The instance the fixture registers has a null
    // target and serves as the source of these.
    Ref<IDisplayListAdapter> reflect(const Ref<Object>& target) const override {
        return New<GestureTestNodeAdapter>(target);
    }
    bool serves(const Object& object) const override { return dynamic_cast<const GestureTestNode*>(&object); }
    bool isStage(const Object& object) const override {
        const auto* node = dynamic_cast<const GestureTestNode*>(&object);
        return node && node->isStage;
    }

private:
    Weak<Object> mTarget;
};

/// Finds the topmost test node under a point, or the test stage.
class GestureTestHitTester final : public ITouchHitTester {
public:
    explicit GestureTestHitTester(const Ref<GestureTestNode>& root) : mRoot(root) {}
    Ref<Object> hitTest(const Point& point, const Ref<Object>&) override { return find(mRoot, point); }

private:
    // Depth first, with later children tried before earlier ones because they are drawn above
    // them. A child is tried before its parent's rectangle is looked at, so it can be hit even
    // where it sticks out of the parent.
    static Ref<GestureTestNode> find(const Ref<GestureTestNode>& node, const Point& point) {
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            if (Ref<GestureTestNode> hit = find(*it, point)) {
                return hit;
            }
        }
        // The stage node answers for any point its descendants did not take, so a search from a
        // stage root never comes back empty.
        return node->isStage || node->covers(point.x, point.y) ? node : nullptr;
    }
    Ref<GestureTestNode> mRoot;
};

/// Writes "name:STATE" for every state notification of the gestures it listens to.
class GestureRecorder final : public IGestureListener {
public:
    explicit GestureRecorder(std::string name) : mName(std::move(name)) {}

    // Stays empty because each change also arrives through one of the specific callbacks below;
    // recording here would list it twice.
    void onGestureStateChange(Gesture&, const GestureState&, const GestureState&) override {}
    void onGesturePossible(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureRecognized(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureBegan(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureChanged(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureEnded(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureCancelled(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    void onGestureFailed(Gesture& g, const GestureState& s, const GestureState& o) override { record(g, s, o); }
    // Not a state change, hence the lower-case word that sets it apart in the log.
    void onGestureStarted() override { log.push_back(mName + ":started"); }

    std::vector<std::string> log;

private:
    // Cuts the common prefix, so "GestureState.BEGAN" on recorder "l" becomes "l:BEGAN".
    void record(Gesture&, const GestureState& state, const GestureState&) {
        log.push_back(mName + ":" + state.toString().substr(std::string("GestureState.").size()));
    }
    std::string mName;
};

/// A stage bound to the stage controller, a stepped frame clock, a tree of test nodes with its adapter and hit
/// tester, and fingers that go through the stage's own touch events. The screen is described at 160 dpi, so that
/// the default slop is 13.
class GestureFixture : public ::testing::Test {
public:
    static constexpr double FRAME_MS = 1000.0 / 60.0;

    void SetUp() override {
        PlatformDescription description = PlatformDescription::Current();
        description.screenDpi = 160;
        // The density has to be in place before the first gesture is made, as the default slop is
        // derived from it.
        PlatformDescription::Set(description);
        ASSERT_EQ(Gesture::DEFAULT_SLOP(), 13u);
        // The clock is static, so it keeps its value from the previous test unless it is set back
        // here.
        sClock = 1000;
        StageController::getInstance()->init(stage, [] { return sClock; });
        // Clears what an earlier test may have registered before this test's time source, adapter
        // and hit tester go in.
        Fingrel::resetForTests();
        Fingrel::setTimeSource([] { return sClock; });
        Fingrel::addDisplayListAdapter(New<GestureTestNodeAdapter>(nullptr));
        Fingrel::addTouchHitTester(New<GestureTestHitTester>(root), 1);
    }

    void TearDown() override {
        Fingrel::resetForTests();
        StageController::getInstance()->unbind();
        PlatformDescription::Reset();
    }

    void touch(std::string_view type, int32_t id, double x, double y) {
        StageEvent event;
        event.type = type;
        event.touchPointID = id;
        event.stageX = x;
        event.stageY = y;
        stage->dispatchEvent(event);
    }
    void down(int32_t id, double x, double y) { touch(StageEventType::TOUCH_BEGIN, id, x, y); }
    void move(int32_t id, double x, double y) { touch(StageEventType::TOUCH_MOVE, id, x, y); }
    void up(int32_t id, double x, double y) { touch(StageEventType::TOUCH_END, id, x, y); }
    /// Advances the clock and runs one frame.
    void frame(double ms = FRAME_MS) {
        // The clock moves first, so whatever runs in the frame already sees the new time.
        sClock += ms;
        stage->enterFrame();
    }
    /// Runs frames until `ms` of frame time have passed.
    void frames(double ms) {
        // Rounds up to whole frames: 520 ms takes 32 frames, about 533 ms.
        for (double passed = 0; passed < ms; passed += FRAME_MS) {
            frame();
        }
    }
    // Replaces any listener the gesture had. The recorder is returned so that the test can read or
    // clear its log.
    Ref<GestureRecorder> listen(Gesture& gesture, const std::string& name) {
        auto recorder = New<GestureRecorder>(name);
        gesture.listener = recorder;
        return recorder;
    }

    static inline double sClock = 1000;
    Ref<Stage> stage = New<Stage>(1024, 768);
    // Covers the same 1024 x 768 area as the stage and is flagged as a stage, which makes it the
    // fallback of the hit test.
    Ref<GestureTestNode> root = New<GestureTestNode>("stage", 0, 0, 1024, 768, true);
};

using Log = std::vector<std::string>;

}  // namespace tl::test
