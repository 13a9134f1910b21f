#include "localserver/listener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace qm::localserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 4;
constexpr std::size_t kMaxBodyBytes = 64 * 1024;

Request Translate(const httplib::Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string authorization = request.get_header_value("Authorization");
  return {.method = request.method,
          .path = request.target.substr(0, request.target.find('?')),
          .query = request.params,
          .bearer = authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : "",
          .body = request.body};
}

}  // namespace

Listener::Listener(int wantedPort) : server(std::make_unique<httplib::Server>()), port(wantedPort) {
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server->set_payload_max_length(kMaxBodyBytes);
  server->set_tcp_nodelay(true);
  // A connection that is kept open would hold a thread, and hold up the stop, until it timed out.
  server->set_keep_alive_max_count(1);
  // The library's own options would let a second server share the port unnoticed.
  server->set_socket_options([this](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listeningSocket = socket;
  });

  if (port == 0) {
    port = server->bind_to_any_port(kLoopback);
  } else if (!server->bind_to_port(kLoopback, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", wantedPort));
  // The library queues five connections; the client opens more at once, and each one dropped costs it a second.
  listen(listeningSocket, SOMAXCONN);
}

Listener::~Listener() {
  if (thread.joinable()) {
    server->stop();
    thread.join();
  } else {
    close(listeningSocket);
  }
}

void Listener::Serve(std::function<Reply(const Request&)> answer) {
  const auto handler = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = answer(Translate(request));
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.json, "application/json");
  };
  server->Get(".*", handler).Post(".*", handler);
  thread = std::thread([this] { server->listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!server->is_running()) std::this_thread::yield();
}

std::string Listener::Origin() const { return fmt::format("http://{}:{}", kLoopback, port); }

}  // namespace qm::localserver
