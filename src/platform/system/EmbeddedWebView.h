#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// A web page shown inside the game's window that trades text messages with its script, as the mobile platforms
/// offer one. None of the desktops that this program runs on has one, so `Open` answers null unless a maker is set;
/// a test sets one to stand in for a device's view.
class IEmbeddedWebView : public virtual Object {
public:
    using MessageHandler = std::function<void(const std::string& message)>;
    using Maker = std::function<Ref<IEmbeddedWebView>()>;

    /// Shows the HTML text over a rectangle of the stage.
    virtual void loadHtml(const std::string& html, double x, double y, double width, double height) = 0;
    /// Receives the page's messages. The page posts to the host's handler of that name where the view has named
    /// handlers; elsewhere the view opens its message channel to the page and the name goes unused.
    virtual void setMessageHandler(const std::string& handlerName, MessageHandler handler) = 0;
    /// Sends a bare text to the page.
    virtual void postMessage(const std::string& message) = 0;
    /// Takes the view down; nothing reaches the handler afterwards.
    virtual void close() = 0;

    /// Whether this platform can show such a view.
    static bool Available();
    /// A new view, or null where the platform has none.
    static Ref<IEmbeddedWebView> Open();
    /// Sets how views are made; an empty maker means none.
    static void SetMaker(Maker maker);
};

}  // namespace tl
