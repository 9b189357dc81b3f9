#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class ShaderMaterial3D;

/// The options of an instanced batch, fixed by the first request for its view id. The fluent setters write into
/// the one shared configuration, whichever they are called on, so that calls chain after `Get()`.
class MeshBatchConfiguration final : public virtual Object {
public:
    /// The shared configuration, reset to the defaults.
    static const Ref<MeshBatchConfiguration>& Get();
    /// A configuration holding the defaults.
    static const Ref<MeshBatchConfiguration>& DEFAULT();

    bool pEnableRotation = true;
    bool pEnableColor = false;
    bool pEnableRim = false;
    bool pEnableDepthWrite = true;
    int32_t pBlendMode = 0;
    TriangleFace pCullFace = TriangleFace::Back;
    Ref<ShaderMaterial3D> pMaterial;

    void Clean();
    const Ref<MeshBatchConfiguration>& WithRotation(bool value);
    const Ref<MeshBatchConfiguration>& WithColor(bool value);
    const Ref<MeshBatchConfiguration>& WithRimColor(bool value);
    const Ref<MeshBatchConfiguration>& WithDepthWrite(bool value);
    const Ref<MeshBatchConfiguration>& WithMaterial(const Ref<ShaderMaterial3D>& value);
    const Ref<MeshBatchConfiguration>& WithBlendMode(int32_t value);
    const Ref<MeshBatchConfiguration>& WithCullFace(TriangleFace value);

private:
    static Ref<MeshBatchConfiguration>& Shared();
};

}  // namespace tl
