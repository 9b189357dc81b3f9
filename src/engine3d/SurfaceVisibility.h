#pragma once

#include <cstdint>

namespace tl {

/// Whether a surface is drawn. Every change is counted, once for all surfaces, so that the scene's layers, which keep
/// whether their meshes have anything to draw, know when to ask again: one surface may be shared by many meshes.
/// It converts from and to bool, so that the flag is set and read as the bool it stands for.
class SurfaceVisibility final {
public:
    SurfaceVisibility(bool visible = true) : mVisible(visible) {}
    SurfaceVisibility(const SurfaceVisibility& other) = default;
    SurfaceVisibility& operator=(const SurfaceVisibility& other) { return *this = other.mVisible; }
    SurfaceVisibility& operator=(bool visible) {
        if (visible != mVisible) {
            mVisible = visible;
            ++sChanges;
        }
        return *this;
    }
    operator bool() const { return mVisible; }

    /// The number of changes of any surface's visibility so far.
    static uint32_t Changes() { return sChanges; }

private:
    bool mVisible;
    static inline uint32_t sChanges = 0;
};

}  // namespace tl
