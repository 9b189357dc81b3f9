#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The page in which an embedded web view plays a video: its placeholders filled before it loads, and the messages
/// that it sends back read ("started,", "timeUpdate,<left>,<length>", ...).
class EmbeddedVideoPage final {
public:
    static constexpr const char* RESOURCE_ID = "video_simple_player_html_v2_bin";
    /// The name under which the page posts to the host on WebKit views.
    static constexpr const char* HANDLER_NAME = "videoHost";
    // The page's reports, by name.
    static constexpr const char* STARTED = "started";
    static constexpr const char* ENDED = "ended";
    static constexpr const char* TIME_UPDATE = "timeUpdate";
    static constexpr const char* CLICKED = "onclick";
    // What the host sends.
    static constexpr const char* PAUSE = "pause";
    static constexpr const char* RESUME = "resume";

    struct Placement {
        double x = 0;
        double y = 0;
        std::string url;
        std::string type;
        bool android = false;
        bool titleMessaging = false;
    };

    struct Message {
        std::string name;
        std::vector<std::string> values;
    };

    /// The page's text with its placeholders replaced: the address and the type escaped for the HTML attributes
    /// they stand in, so that neither can end its attribute, the position as numbers and the flags as the script's
    /// literals.
    static std::string Filled(std::string_view page, const Placement& placement);
    /// A message of the page: the name before the first comma, the values after it.
    static Message Read(std::string_view text);
    /// The messages that a title carries under title messaging: what follows the first "|", split at ";;".
    static std::vector<std::string> ReadTitle(std::string_view title);
    /// A time that the page wrote, in seconds; 0 for "NaN" or anything that is no number.
    static double Seconds(const std::string& value);
};

}  // namespace tl
