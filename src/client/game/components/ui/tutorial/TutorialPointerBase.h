#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plovettecustom/display/Sprite.h"

namespace tl {

/// The small animated figure that a hint puts on screen. Each kind makes its pictures at its first show, names
/// them for preloading and animates while it is shown; the pointer itself takes no touches.
class TutorialPointerBase : public Sprite {
public:
    TutorialPointerBase();

    /// The one pointer of a kind ("tap", "pinch", "arrow_keys"...), made on its first request; none for a key that
    /// names no kind.
    static Ref<TutorialPointerBase> GetInstanceFrom(std::string_view key);

    /// What the pointer points at, set by whoever places it.
    Weak<DisplayObject> pTarget;

    /// The resource ids that the kind's pictures need, for preloading.
    virtual std::vector<std::string> GetResourceIds() const { return {}; }
    /// Per-frame animation.
    virtual void Update(double time, double deltaTime) {}
    /// Makes the pictures at the first call, remembers where the pointer stands, shows it at full size and
    /// starts the kind's animation.
    void Show();
    /// Stops the animation and takes the pointer off its parent.
    virtual void Hide();
    /// Stops the running animation.
    virtual void StopAll() {}
    virtual void Dispose();

    bool created() const { return mCreated; }

protected:
    /// Makes the kind's pictures; called once, at the first show.
    virtual void OnCreate() {}
    /// Starts the kind's animation.
    virtual void OnShow() {}

    int32_t mPointerX = 0;
    int32_t mPointerY = 0;

private:
    bool mCreated = false;
};

}  // namespace tl
