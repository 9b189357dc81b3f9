#pragma once

#include <string_view>

#include "base/Ref.h"

namespace tl {

class GpuContext;

/// The 2D layer: the retained display list drawn over the 3D scene on the shared GPU context. One runs at a time.
class Plovette final : public virtual Object {
public:
    static constexpr std::string_view DISPOSED_DRIVER_INFO = "Disposed";

    /// The layer on the GPU context shared with the 3D scene; it becomes `current`.
    explicit Plovette(Ref<GpuContext> context);

    /// The running 2D layer, or null before one has been created.
    static const Ref<Plovette>& current();
    /// Ends the layer; `current` is null afterwards.
    void dispose();

    const Ref<GpuContext>& context() const { return mContext; }
    /// A context is held and its driver description is present, not empty and not "Disposed".
    bool contextValid() const;

private:
    Ref<GpuContext> mContext;
};

}  // namespace tl
