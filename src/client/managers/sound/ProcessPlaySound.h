#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class SoundConfig;

/// A step of a cut-scene queue that starts a sound and finishes at once, without waiting for it.
class ProcessPlaySound final : public BaseEnqueableProcess {
public:
    explicit ProcessPlaySound(Ref<SoundConfig> config, bool loop = false);

protected:
    void onExecute() override;

private:
    Ref<SoundConfig> mConfig;
    bool mLoop;
};

}  // namespace tl
