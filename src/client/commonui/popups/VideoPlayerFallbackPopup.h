#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DynamicVideoImage;

/// The game's own video player: the video over the whole screen on black, with a close button; it may close
/// itself when the video ends.
class VideoPlayerFallbackPopup final : public BasePopup {
public:
    static constexpr const char* RESOURCE_ID = "video_player_fallback_json_sprite";
    static constexpr const char* PARAM_ADDRESS = "Address";
    static constexpr const char* PARAM_CLOSE_AT_END = "CloseAtEnd";
    static constexpr const char* VIDEO = "video";
    static constexpr const char* CLOSE_BUTTON = "close_button";

    static void OpenWith(const std::string& address, bool closeAtEnd);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "VideoPlayerFallbackPopup"; }
    bool isFullScreen() const override { return true; }
    void Enter() override;

    const Ref<DynamicVideoImage>& video() const { return mVideo; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onVideoEnded();
    void onClose(const Ref<BaseButton>& button);

    Ref<DynamicVideoImage> mVideo;
    Ref<BaseButton> mCloseButton;
    bool mCloseAtEnd = false;
};

}  // namespace tl
