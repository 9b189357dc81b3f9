#pragma once

#include <cstdint>
#include <string>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class TouchesManager;

/// One finger (or the mouse) on the screen: its hit target and its locations in stage coordinates. Pooled by the
/// touches manager from begin to end.
class Touch final : public IPoolable {
public:
    /// A location, as `locationOffset` answers it.
    struct Offset {
        double x = 0;
        double y = 0;
    };

    explicit Touch(uint32_t id = 0) : id(id) {}

    uint32_t id = 0;
    /// What the hit test found; null while the record is in the pool.
    Ref<Object> target;
    double sizeX = 0;
    double sizeY = 0;
    double pressure = 0;
    Weak<TouchesManager> manager;

    double locationX = 0;
    double locationY = 0;
    double previousLocationX = 0;
    double previousLocationY = 0;
    double beginLocationX = 0;
    double beginLocationY = 0;

    /// Frame-clock milliseconds of the last change and of the begin.
    uint32_t time() const { return mTime; }
    uint32_t beginTime() const { return mBeginTime; }
    void setTime(uint32_t value) { mTime = value; }
    void setBeginTime(uint32_t value) { mBeginTime = value; }

    /// All three locations and both times at once, for a touch that begins.
    void setLocation(double x, double y, uint32_t time);
    /// False, changing nothing, when (x, y) is the current location; otherwise moves the touch.
    bool updateLocation(double x, double y, uint32_t time);

    /// The location minus the begin location, in one record shared by all touches and overwritten by the next call.
    const Offset& locationOffset() const;

    /// A record from the same manager's pool with every field copied.
    Ref<Touch> clone() const;
    std::string toString() const;

    void initialize() override {}
    void release() override;
    std::string_view getClass() const override { return "Touch"; }

private:
    uint32_t mTime = 0;
    uint32_t mBeginTime = 0;
};

}  // namespace tl
