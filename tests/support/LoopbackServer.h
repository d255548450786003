#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on this machine that records what it is asked and answers as the test says.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Path and query as they came over the wire.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        /// Waits this long before answering, or until the server stops.
        double stallSeconds = 0;
        /// Closes the connection in the middle of the reply.
        bool drop = false;
        std::map<std::string, std::string> headers;
    };
    /// Runs on a server thread, but never two at once.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;

    /// A path without an answer gives 404.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, Reply reply);
    void Answer(const std::string& path, int status, std::string body = {});

    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
