#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Ref.h"

namespace tl {

class GesturesManager;
class IDisplayListAdapter;
class IGestureTargetAdapter;
class IInputAdapter;
class ITouchHitTester;
class Stage;
class TouchesManager;

/// The gesture library's entry point: the two managers, the input adapter, the display-list adapters (one per kind
/// of display object) and `cleanActiveGestures`.
class Fingrel final {
public:
    Fingrel() = delete;

    /// The frame clock in milliseconds; the application sets it once, to the clock its frames run on.
    using TimeSource = std::function<double()>;
    static void setTimeSource(TimeSource source);
    /// The frame clock now, in whole milliseconds.
    static uint32_t frameTime();

    static const Ref<IInputAdapter>& inputAdapter();
    static void setInputAdapter(const Ref<IInputAdapter>& adapter);
    static const Ref<TouchesManager>& touchesManager();
    static const Ref<GesturesManager>& gesturesManager();

    /// Registers the adapter for one kind of target (the kind is the adapter's `serves`), replacing an earlier
    /// adapter of the same class.
    static void addDisplayListAdapter(const Ref<IDisplayListAdapter>& adapter);
    static void addTouchHitTester(const Ref<ITouchHitTester>& hitTester, int32_t priority = 0);
    static void removeTouchHitTester(const Ref<ITouchHitTester>& hitTester);

    /// Cancels every touch and gesture in progress: fingers still down produce nothing more.
    static void cleanActiveGestures();

    // Internal.
    static Ref<IGestureTargetAdapter> createGestureTargetAdapter(const Ref<Object>& target);
    static Ref<IDisplayListAdapter> getDisplayListAdapter(const Object& object);
    /// Whether the object is the root stage of any registered kind of display list.
    static bool isStage(const Object& object);
    /// Sets the native input adapter and hit tester for the runtime's stage, unless an input adapter is set.
    static void installNativeInput(const Ref<Stage>& stage);

    /// Drops the managers, adapters and hit testers, for tests that need a fresh library.
    static void resetForTests();

private:
    struct State;
    static State& Shared();
};

}  // namespace tl
