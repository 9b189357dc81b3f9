#include "backend/core/HttpRoutes.h"

#include <vector>

namespace tl::backend {

std::span<const HttpRoute> HttpRoutes() {
    // Each theme's handlers live in src/backend/<theme>/ and add their rows here, grouped under the theme's name.
    // A request that no row serves gets the error reply of BackendServer, with a log line.
    static const std::vector<HttpRoute> table = {};
    return table;
}

const HttpRoute* FindRoute(std::span<const HttpRoute> routes, std::string_view method, std::string_view path) {
    const HttpRoute* best = nullptr;
    for (const HttpRoute& route : routes) {
        if (route.method != method) {
            continue;
        }
        if (route.match == RouteMatch::Exact) {
            if (route.path == path) {
                return &route;
            }
        } else if (path.starts_with(route.path) && (best == nullptr || route.path.size() > best->path.size())) {
            best = &route;
        }
    }
    return best;
}

}  // namespace tl::backend
