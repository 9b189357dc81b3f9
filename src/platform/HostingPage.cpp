/*
 * Holds the current page in one slot, created null at first use and never destroyed, even at exit.
 */
#include "platform/HostingPage.h"

namespace tl {
namespace {

Ref<IHostingPage>& CurrentPage() {
    static auto* page = new Ref<IHostingPage>();
    return *page;
}

}  // namespace

const Ref<IHostingPage>& IHostingPage::Current() {
    return CurrentPage();
}

void IHostingPage::SetCurrent(const Ref<IHostingPage>& page) {
    CurrentPage() = page;
}

}  // namespace tl
