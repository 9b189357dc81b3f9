#pragma once

#include <cstdint>
#include <limits>

#include "base/Ref.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

/// A game object's behaviour of one type, looked up once and held until the object's behaviours change, for code
/// that asks for it many times a second (a remote robot's interpolator on every position push).
template <class T>
class HeldBehavior final {
public:
    /// The object's behaviour of `type` when it is a `T`, else null. The holder asks for the same object each time.
    Ref<T> of(const GameObject& object, int32_t type) {
        const uint64_t revision = object.behaviorsRevision();
        if (revision != mRevision) {
            mBehavior = As<T>(object.GetBehaviorByType(type));
            mRevision = revision;
        }
        return mBehavior.lock();
    }

private:
    static constexpr uint64_t NOT_LOOKED_UP = std::numeric_limits<uint64_t>::max();

    Weak<T> mBehavior;
    uint64_t mRevision = NOT_LOOKED_UP;
};

}  // namespace tl
