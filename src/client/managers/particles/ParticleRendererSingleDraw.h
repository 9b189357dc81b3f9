#pragma once

#include <cstdint>
#include <vector>

#include "client/managers/particles/IParticleRenderer.h"

namespace tl {

class ParticleRendererSingleDrawData;

/// The one renderer of a single-draw effect: it keeps the effect's placements, advances their clocks and removes
/// those that finished or whose node was destroyed; the far-to-near pass draws them with the shared model.
class ParticleRendererSingleDraw final : public IParticleRenderer {
public:
    Ref<IParticleRenderer> SpawnOn(const Ref<Pivot3D>& node, const Ref<IParticleHandler>& handler,
                                   bool autoRemove) override;
    Ref<IParticleRenderer> SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                   const Ref<IParticleHandler>& handler, bool autoRemove) override;
    void Update(double time, double delta, bool draw) override;
    void setParticleManager(const Ref<ParticleManager>& manager) override { mManager = Weak<ParticleManager>(manager); }
    bool IsAttachedToPivot(const Ref<Pivot3D>& node) const override;
    bool IsInPosition(int32_t x, int32_t y, int32_t z) const override;
    Ref<IParticleHandler> handler() override { return mHandler; }
    void ChangePosition(double, double, double) override {}
    void ChangeOrientation(double, double, double) override {}
    void setVisible(bool) override {}
    void Dispose() override;

    /// Takes one placement out and gives its record back; a placement that is not active here is ignored.
    void RemoveDrawData(const Ref<ParticleRendererSingleDrawData>& placement);
    void RemoveDrawDataAttachedToPivot(const Ref<Pivot3D>& node);
    int32_t count() const { return static_cast<int32_t>(mActive.size()); }
    const std::vector<Ref<ParticleRendererSingleDrawData>>& placements() const { return mActive; }

    /// A record for a new placement. Records that a caller still holds after their placement ended are not handed
    /// out again, so an old handle never stands for somebody else's placement.
    static Ref<ParticleRendererSingleDrawData> TakeRecord();
    static void GiveBackRecord(const Ref<ParticleRendererSingleDrawData>& record);

private:
    Ref<ParticleRendererSingleDrawData> take(const Ref<IParticleHandler>& handler);
    void removeAt(size_t index);

    std::vector<Ref<ParticleRendererSingleDrawData>> mActive;
    Ref<IParticleHandler> mHandler;
    Weak<ParticleManager> mManager;
    bool mDisposed = false;
};

}  // namespace tl
