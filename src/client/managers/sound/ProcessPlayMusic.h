#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class SoundConfig;

/// A step of a cut-scene queue that starts a music on the game's music player and finishes at once.
class ProcessPlayMusic final : public BaseEnqueableProcess {
public:
    explicit ProcessPlayMusic(Ref<SoundConfig> music);

protected:
    void onExecute() override;

private:
    Ref<SoundConfig> mMusic;
};

}  // namespace tl
