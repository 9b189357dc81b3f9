#pragma once

#include "base/Ref.h"

namespace tl {

class LocaleEntry;

/// Chooses the locale the client starts in, before anybody has logged in: the remembered site, the page
/// address's country, the nearest country, then the system language.
class OSLocale final {
public:
    static void CheckLocale();
    /// The chosen start locale; null before `CheckLocale`.
    static const Ref<LocaleEntry>& GetLocale() { return sLocale; }

private:
    static inline Ref<LocaleEntry> sLocale;
};

}  // namespace tl
