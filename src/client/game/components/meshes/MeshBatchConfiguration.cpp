/*
 * Holds batch options in one shared object that Get resets and the chained setters fill, plus a
 * separate object for the defaults. Since every chain writes to the same object, a result must be
 * used before the next Get, which wipes it.
 */
#include "client/game/components/meshes/MeshBatchConfiguration.h"

#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {

Ref<MeshBatchConfiguration>& MeshBatchConfiguration::Shared() {
    // Allocated once and never deleted, so it stays valid even while other statics are destroyed
    // at exit.
    static auto* shared = new Ref<MeshBatchConfiguration>(New<MeshBatchConfiguration>());
    return *shared;
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::Get() {
    Shared()->Clean();
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::DEFAULT() {
    // A separate object, so the setters, which write to the shared one, leave the defaults alone.
    static auto* defaults = new Ref<MeshBatchConfiguration>(New<MeshBatchConfiguration>());
    return *defaults;
}

void MeshBatchConfiguration::Clean() {
    pEnableRotation = true;
    pEnableColor = false;
    pEnableRim = false;
    pEnableDepthWrite = true;
    pBlendMode = 0;
    pCullFace = TriangleFace::Back;
    // Also drops the reference to the last material, which the shared object would otherwise keep
    // alive.
    pMaterial = nullptr;
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithRotation(bool value) {
    Shared()->pEnableRotation = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithColor(bool value) {
    Shared()->pEnableColor = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithRimColor(bool value) {
    Shared()->pEnableRim = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithDepthWrite(bool value) {
    Shared()->pEnableDepthWrite = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithMaterial(const Ref<ShaderMaterial3D>& value) {
    Shared()->pMaterial = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithBlendMode(int32_t value) {
    Shared()->pBlendMode = value;
    return Shared();
}

const Ref<MeshBatchConfiguration>& MeshBatchConfiguration::WithCullFace(TriangleFace value) {
    Shared()->pCullFace = value;
    return Shared();
}

}  // namespace tl
