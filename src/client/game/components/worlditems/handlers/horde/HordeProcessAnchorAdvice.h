#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/ProcessDelay.h"

namespace tl {

class HordeModeWaveHandler;
class HordeScene;

/// The guide's advice for the coming wave: the season's text of the prefix and the wave's number (1 to 20), said in
/// her speech bubble after the delay; the step ends 500 ms after she said it.
class HordeProcessAnchorAdvice final : public ProcessDelay {
public:
    static constexpr int32_t AFTER_SAYING = 500;
    static constexpr int32_t CHAT_EXPRESSION = 0;

    HordeProcessAnchorAdvice(const Ref<HordeScene>& scene, std::string prefix, const Ref<HordeModeWaveHandler>& waves,
                             double delay);

    /// The text key of the advice for a wave.
    static std::string AdviceKey(const std::string& prefix, int32_t waveNumber);

protected:
    void OnExecute() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<HordeScene> mScene;
    std::string mPrefix;
    Ref<HordeModeWaveHandler> mWaves;
    int32_t mAfter = AFTER_SAYING;
    bool mSaid = false;
};

}  // namespace tl
