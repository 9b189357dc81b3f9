#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class Stage;

/// What a GPU probe found: whether the stage's drawing slot can draw, the best profile it works in, the render mode
/// ("hardware" or "software"), the driver's description and the largest back buffer (-1 when unknown).
struct Context3DProbeAnswer {
    bool success = false;
    /// Absent when no profile works.
    std::optional<std::string> profile;
    std::string renderMode = "N/A";
    std::string driverInfo = "N/A";
    int32_t maxBackBufferWidth = -1;
    int32_t maxBackBufferHeight = -1;
};

/// The probe of one GPU context: it asks the stage's drawing slot for its context and answers once, with the
/// profile the context names itself. Fails when the slot has no usable context.
class GetContext3D final : public virtual Object {
public:
    using Answer = Callback<void(const Context3DProbeAnswer&)>;

    GetContext3D(const Ref<Stage>& stage, int32_t slot, const Answer& answer);
    void OnConstructed() override;

private:
    Ref<Stage> mStage;
    int32_t mSlot;
    Answer mAnswer;
};

/// The probe of the profiles the game knows, best first ("standard", "baseline", "baselineConstrained"): it
/// answers once with the best one that the slot's context holds, judged by the texture sizes each needs. Fails
/// when the slot has no usable context.
class GetContext3DBundle final : public virtual Object {
public:
    using Answer = GetContext3D::Answer;

    GetContext3DBundle(const Ref<Stage>& stage, int32_t slot, const Answer& answer);
    void OnConstructed() override;

    /// The best profile for a context whose textures reach this size.
    static std::string BestProfileFor(int32_t maxTextureSize);

private:
    Ref<Stage> mStage;
    int32_t mSlot;
    Answer mAnswer;
};

}  // namespace tl
