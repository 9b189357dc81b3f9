#pragma once

#include <asio.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tl::backend {

/// Opens `acceptor` on a server's listen address and port (0 picks a free one), taking over a port that an earlier
/// run left waiting. False with `error` set, naming the server (`server`: "multiplayer", "presence"), when the
/// address is not one or nothing can listen there.
bool ListenOn(asio::ip::tcp::acceptor& acceptor, const std::string& listenAddress, uint16_t port,
              std::string_view server, std::string& error);

}  // namespace tl::backend
