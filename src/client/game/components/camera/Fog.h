#pragma once

#include "base/Ref.h"
#include <cstdint>

namespace tl {

class Scene3D;

/// The fog state of a 3D scene.
class Fog final : public virtual Object {
public:
    explicit Fog(const Ref<Scene3D>& scene);
    /// Switched off, near and far are multiplied by 5000.
    void InitWith(bool enabled, double farDistance, double nearDistance, double red, double green, double blue,
                  double alpha);
    void setEnabled(bool enabled);
    /// A level from 0 (the far default) to 4.
    void setIntensity(int32_t level);

private:
    Weak<Scene3D> mScene;
};

}  // namespace tl
