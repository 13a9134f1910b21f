#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "localserver/base/refusal.h"

namespace httplib {
class Server;
}

namespace qm::localserver {

struct Request {
  std::string method;
  /// Still percent-encoded.
  std::string path;
  std::multimap<std::string, std::string> query;
  std::string bearer;
  std::string body;
};

struct Reply {
  Status status = Status::Ok;
  std::string json;
};

/// Speaks HTTP on a loopback port until it is destroyed.
class Listener {
 public:
  /// Takes the port, or a free one for 0. Throws when it cannot.
  explicit Listener(int wantedPort);
  ~Listener();

  /// Begins to hand requests to `answer`, which is called from several threads.
  void Serve(std::function<Reply(const Request&)> answer);

  /// Such as "http://127.0.0.1:8080".
  std::string Origin() const;

 private:
  std::unique_ptr<httplib::Server> server;
  int listeningSocket = -1;
  int port = 0;
  std::thread thread;
};

}  // namespace qm::localserver
