/*
 * Two probes look up the slot's context while they are being constructed and call back from inside
 * OnConstructed, so the answer can arrive before the creator holds the probe. They share the
 * lookup and the filling of the answer, and differ only in the profile: one repeats the context's
 * own name, the other derives it from the largest texture size.
 */
#include "client/app/startup/GetContext3D.h"

#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"

namespace tl {

namespace {

/// The stage has one drawing slot, the first.
constexpr int32_t PROBE_FIRST_SLOT = 0;

struct ProbeProfile {
    const char* name;
    int32_t textureLimit;
};

/// The profiles the game tells apart, best first, by the texture size each needs.
constexpr ProbeProfile PROBE_PROFILES[] = {
    {"standard", GpuContext::STANDARD_TEXTURE_LIMIT},
    {"baseline", GpuContext::BASELINE_TEXTURE_LIMIT},
    {"baselineConstrained", 0},
};

/// The slot's context when it can draw, else null.
Ref<GpuContext> ProbeContextOf(const Ref<Stage>& stage, int32_t slot) {
    if (!stage || slot != PROBE_FIRST_SLOT) {
        return nullptr;
    }
    // A lost context counts as no context, so both probes then send the default answer, with
    // success false and no profile.
    const Ref<GpuContext>& context = stage->gpuContext();
    return context && !context->isLost() ? context : nullptr;
}

Context3DProbeAnswer ProbeAnswerOf(const GpuContext& context, std::string profile) {
    Context3DProbeAnswer answer;
    answer.success = true;
    answer.profile = std::move(profile);
    answer.renderMode = context.renderMode();
    answer.driverInfo = context.driverInfo();
    answer.maxBackBufferWidth = context.maxBackBufferWidth();
    answer.maxBackBufferHeight = context.maxBackBufferHeight();
    return answer;
}

}  // namespace

GetContext3D::GetContext3D(const Ref<Stage>& stage, int32_t slot, const Answer& answer)
    : mStage(stage), mSlot(slot), mAnswer(answer) {}

void GetContext3D::OnConstructed() {
    const Ref<GpuContext> context = ProbeContextOf(mStage, mSlot);
    mAnswer(context ? ProbeAnswerOf(*context, context->profile()) : Context3DProbeAnswer());
}

GetContext3DBundle::GetContext3DBundle(const Ref<Stage>& stage, int32_t slot, const Answer& answer)
    : mStage(stage), mSlot(slot), mAnswer(answer) {}

std::string GetContext3DBundle::BestProfileFor(int32_t maxTextureSize) {
    // The table runs from best to least, so the first row that fits is the best one. A size just
    // below the baseline limit falls through to the last row, whose limit is 0.
    for (const ProbeProfile& profile : PROBE_PROFILES) {
        if (maxTextureSize >= profile.textureLimit) {
            return profile.name;
        }
    }
    // Reached only for a negative size, as the last row takes 0 and above.
    return PROBE_PROFILES[std::size(PROBE_PROFILES) - 1].name;
}

void GetContext3DBundle::OnConstructed() {
    const Ref<GpuContext> context = ProbeContextOf(mStage, mSlot);
    mAnswer(context ? ProbeAnswerOf(*context, BestProfileFor(context->maxTextureSize())) : Context3DProbeAnswer());
}

}  // namespace tl
