/*
 * Holds the parts of the gesture system that the whole program shares and connects them. They live
 * in one State object made on first use; the managers are created when first asked for, the
 * touches manager around the gestures manager. Input reaches the touches manager through the input
 * adapter, while gesture targets are wrapped by the first display list adapter that serves them.
 * Adapters for the stage and for 2D nodes are registered on demand.
 */
#include "fingrelcustom/core/Fingrel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/GesturesManager.h"
#include "fingrelcustom/core/IGestureTargetAdapter.h"
#include "fingrelcustom/core/TouchesManager.h"
#include "fingrelcustom/native/NativeDisplayListAdapter.h"
#include "fingrelcustom/native/NativeInputAdapter.h"
#include "fingrelcustom/native/NativeTouchHitTester.h"
#include "fingrelcustom/plovette/PlovetteDisplayListAdapter.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

struct Fingrel::State {
    TimeSource timeSource;
    Ref<IInputAdapter> inputAdapter;
    Ref<TouchesManager> touchesManager;
    Ref<GesturesManager> gesturesManager;
    std::vector<Ref<IDisplayListAdapter>> displayListAdapters;
};

Fingrel::State& Fingrel::Shared() {
    static State state;
    return state;
}

void Fingrel::setTimeSource(TimeSource source) {
    Shared().timeSource = std::move(source);
}

// Gives 0 without a time source and for times not above zero; otherwise the fraction is dropped,
// so 16.7 becomes 16.
uint32_t Fingrel::frameTime() {
    const TimeSource& source = Shared().timeSource;
    if (!source) {
        return 0;
    }
    const double now = source();
    return now > 0 ? static_cast<uint32_t>(std::floor(now)) : 0;
}

const Ref<IInputAdapter>& Fingrel::inputAdapter() {
    return Shared().inputAdapter;
}

void Fingrel::setInputAdapter(const Ref<IInputAdapter>& adapter) {
    State& state = Shared();
    // Setting the same adapter again must not run its init a second time.
    if (state.inputAdapter == adapter) {
        return;
    }
    state.inputAdapter = adapter;
    if (adapter) {
        // The adapter gets its touches manager before init, so that init can already rely on it.
        adapter->setTouchesManager(touchesManager());
        adapter->init();
    }
}

const Ref<GesturesManager>& Fingrel::gesturesManager() {
    State& state = Shared();
    if (!state.gesturesManager) {
        state.gesturesManager = New<GesturesManager>();
    }
    return state.gesturesManager;
}

const Ref<TouchesManager>& Fingrel::touchesManager() {
    State& state = Shared();
    if (!state.touchesManager) {
        state.touchesManager = New<TouchesManager>(gesturesManager());
    }
    return state.touchesManager;
}

void Fingrel::addDisplayListAdapter(const Ref<IDisplayListAdapter>& adapter) {
    if (!adapter) {
        throw FingrelArgumentError("Argument error: both arguments required.");
    }
    std::vector<Ref<IDisplayListAdapter>>& adapters = Shared().displayListAdapters;
    const std::string kind = adapter->className();
    // One adapter is kept per class name. A newcomer replaces its namesake and goes to the end of
    // the list, which matters because getDisplayListAdapter takes the first match.
    std::erase_if(adapters, [&](const Ref<IDisplayListAdapter>& known) { return known->className() == kind; });
    adapters.push_back(adapter);
}

void Fingrel::addTouchHitTester(const Ref<ITouchHitTester>& hitTester, int32_t priority) {
    touchesManager()->addTouchHitTester(hitTester, priority);
}

void Fingrel::removeTouchHitTester(const Ref<ITouchHitTester>& hitTester) {
    touchesManager()->removeInputAdapter(hitTester);
}

// Reads the fields instead of the accessors, so cleaning up does not create managers that were
// never used.
void Fingrel::cleanActiveGestures() {
    State& state = Shared();
    if (state.touchesManager) {
        state.touchesManager->clean();
    }
    if (state.gesturesManager) {
        state.gesturesManager->clean();
    }
}

Ref<IDisplayListAdapter> Fingrel::getDisplayListAdapter(const Object& object) {
    for (const Ref<IDisplayListAdapter>& adapter : Shared().displayListAdapters) {
        if (adapter->serves(object)) {
            return adapter;
        }
    }
    return nullptr;
}

bool Fingrel::isStage(const Object& object) {
    const auto& adapters = Shared().displayListAdapters;
    return std::any_of(adapters.begin(), adapters.end(),
                       [&](const Ref<IDisplayListAdapter>& adapter) { return adapter->isStage(object); });
}

// The target must not be null, since the lookup dereferences it at once.
Ref<IGestureTargetAdapter> Fingrel::createGestureTargetAdapter(const Ref<Object>& target) {
    Ref<IDisplayListAdapter> adapter = getDisplayListAdapter(*target);
    if (!adapter && As<Stage>(target)) {
        adapter = New<NativeDisplayListAdapter>(nullptr);
        addDisplayListAdapter(adapter);
    }
    // The 2D nodes' adapter and hit tester come with the first gesture on a 2D node, so that no start-up step can
    // be forgotten.
    if (!adapter && As<DisplayObject>(target)) {
        PlovetteDisplayListAdapter::Install();
        // The lookup is repeated because Install is expected to have registered an adapter for the
        // node.
        adapter = getDisplayListAdapter(*target);
    }
    if (!adapter) {
        throw FingrelIllegalOperationError(
            fmt::format("Cannot create adapter for target {} of type {}.", target->className(), target->className()));
    }
    return adapter->reflect(target);
}

void Fingrel::installNativeInput(const Ref<Stage>& stage) {
    // An input adapter already in place, native or not, makes the whole call do nothing, so the
    // hit tester is not added twice.
    if (inputAdapter()) {
        return;
    }
    if (!getDisplayListAdapter(*stage)) {
        addDisplayListAdapter(New<NativeDisplayListAdapter>(nullptr));
    }
    setInputAdapter(New<NativeInputAdapter>(stage));
    addTouchHitTester(New<NativeTouchHitTester>(stage), 0);
}

void Fingrel::resetForTests() {
    State& state = Shared();
    if (state.inputAdapter) {
        // The native adapter is disposed of explicitly while the managers still exist.
        if (const auto native = As<NativeInputAdapter>(state.inputAdapter)) {
            native->dispose();
        }
    }
    // Drops the time source too, so frameTime gives 0 until a new one is set.
    state = State{};
}

}  // namespace tl
