#pragma once

#include <span>
#include <string_view>

#include "backend/core/BackendSettings.h"
#include "backend/core/HttpExchange.h"

namespace tl::backend {

/// A handler answers one request. Handlers run one at a time, so they may share state without locks; those of the
/// theme "social" alone run beside the others, on the service platform, which locks its own store.
using HttpHandler = HttpReply (*)(BackendContext& context, const HttpRequest& request);

/// Whether a route's path must equal the request's path or only begin it (a folder of files).
enum class RouteMatch { Exact, Prefix };

/// One row of the table: a method and a path, the handler that serves them, and the theme it belongs to.
struct HttpRoute {
    std::string_view theme;  // groups the handlers as the client's services are grouped, e.g. "config"
    std::string_view method;
    std::string_view path;
    RouteMatch match;
    HttpHandler handler;
};

/// The one table of everything that the backend serves over HTTP (HttpRoutes.cpp).
std::span<const HttpRoute> HttpRoutes();

/// The route that serves a request: an exact match first, then the longest matching prefix; null when none.
const HttpRoute* FindRoute(std::span<const HttpRoute> routes, std::string_view method, std::string_view path);

}  // namespace tl::backend
