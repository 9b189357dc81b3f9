/*
 * Opens its own connection to an X display, reads the icon property of one window and copies the
 * first icon in it. A display that does not open, a missing property or one too short for its
 * stated size gives no icon.
 */
#include "support/play/DesktopIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <climits>
#include <cstdlib>

namespace tl::test {

std::optional<DesktopIcon> ReadDesktopIcon(const std::string& display, const std::string& window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) {
        return std::nullopt;
    }
    const Atom iconAtom = XInternAtom(connection, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Window id = std::strtoul(window.c_str(), nullptr, 10);
    const int status = XGetWindowProperty(connection, id, iconAtom, 0, LONG_MAX, False, XA_CARDINAL, &type, &format,
                                          &count, &after, &data);
    std::optional<DesktopIcon> icon;
    // The property is a list of icons, each its width, its height and then its pixels; Xlib hands 32-bit items over
    // as longs.
    if (status == Success && data && format == 32 && count >= 2) {
        const unsigned long* words = reinterpret_cast<const unsigned long*>(data);
        DesktopIcon first;
        first.width = static_cast<int>(words[0]);
        first.height = static_cast<int>(words[1]);
        const unsigned long size = static_cast<unsigned long>(first.width) * first.height;
        // The count includes the two size words: a 16 x 16 icon needs 2 + 256 = 258 items.
        // Checking it first keeps the loop inside what Xlib returned.
        if (first.width > 0 && first.height > 0 && count >= 2 + size) {
            for (unsigned long index = 0; index < size; ++index) {
                first.pixels.push_back(static_cast<uint32_t>(words[2 + index]));
            }
            icon = std::move(first);
        }
    }
    // Xlib allocated the data, so it is freed here whether or not it held an icon.
    if (data) {
        XFree(data);
    }
    XCloseDisplay(connection);
    return icon;
}

}  // namespace tl::test
