#pragma once

#include "base/Ref.h"

namespace tl {
class BasePopup;
class BrowserBasePopup;
class ChoiceOverlayBasePopup;
}  // namespace tl

namespace tl::test {

class ProgramWorld;

// What the scenarios ask of the popup on top, in the client of the test's process. A popup takes taps only once it
// has loaded and its entry has finished, however much of it already shows.

/// The popup on top once it has loaded and its entry has finished, or null.
Ref<BasePopup> PopupAtRest();

/// The popup on top once at rest, of the class asked for, or null.
template <class Popup>
Ref<Popup> ShownPopup() {
    return As<Popup>(PopupAtRest());
}

/// The choice overlay on top once at rest, or null.
Ref<ChoiceOverlayBasePopup> ShownOverlay();
/// The browser or shop on top once at rest, or null.
Ref<BrowserBasePopup> ShownBrowser();

/// Taps the component `name` of `popup` when it is there and visible; whether it was there to tap.
bool TapPartOf(ProgramWorld& world, const Ref<BasePopup>& popup, const char* name);

/// Taps a button of the popup on top once at rest and of the class asked for, which may share its name with the
/// cells behind it; whether it was there to tap.
template <class Popup>
bool TapInPopup(ProgramWorld& world, const char* name) {
    return TapPartOf(world, ShownPopup<Popup>(), name);
}

}  // namespace tl::test
