/*
 * Holds one process-wide maker of web views, which Open calls for each new view and SetMaker
 * replaces.
 */
#include "platform/system/EmbeddedWebView.h"

#include <utility>

namespace tl {
namespace {

IEmbeddedWebView::Maker& CurrentMaker() {
    static auto* maker = new IEmbeddedWebView::Maker();
    return *maker;
}

}  // namespace

bool IEmbeddedWebView::Available() {
    return static_cast<bool>(CurrentMaker());
}

Ref<IEmbeddedWebView> IEmbeddedWebView::Open() {
    const Maker& maker = CurrentMaker();
    // Calling an empty std::function throws, so it is tested first.
    return maker ? maker() : nullptr;
}

void IEmbeddedWebView::SetMaker(Maker maker) {
    CurrentMaker() = std::move(maker);
}

}  // namespace tl
