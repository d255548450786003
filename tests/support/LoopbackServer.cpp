/*
 * Runs an HTTP server on a thread of its own and answers from a table of handlers by path. Each
 * request is recorded first, then its handler makes the reply, which may be stalled or broken off.
 * One mutex guards handlers, records and the stop flag, since the test and the server threads
 * share them.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        // Held while the handler runs, which keeps handlers from overlapping. A handler must
        // therefore not call `Handle`, `Answer` or `Requests` on this server: the mutex is not
        // recursive and would deadlock.
        std::unique_lock lock(mutex);
        const Request request{received.method,
                              received.path,
                              received.target,
                              {received.headers.begin(), received.headers.end()},
                              received.body};
        requests[request.path].push_back(request);
        const auto handler = handlers.find(request.path);
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);
        // Waiting releases the mutex, so other requests go on and the test can already see this
        // one. With 0 seconds it returns at once.
        stopped.wait_for(lock, std::chrono::duration<double>(reply.stallSeconds), [this] { return isStopping; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.drop) {
            // Promises 100 bytes and then delivers none, so the client sees the reply break off.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content(reply.body, "application/octet-stream");
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, Handler> handlers;
    std::map<std::string, std::vector<Request>> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto serve = [this](const auto& request, auto& response) { state->Serve(request, response); };
    state->server.Get(".*", serve).Post(".*", serve);
    // One request per connection, so no idle connection keeps a server thread busy.
    state->server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // The system picks a free port, so tests can run side by side. It is known before the thread
    // starts.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    // Listening blocks, hence the thread. The constructor returns only once the server runs, so
    // requests and `stop` find it ready.
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the mutex, so a stalled reply cannot check the flag, miss the change and then
        // sleep through the notification.
        const std::scoped_lock lock(state->mutex);
        state->isStopping = true;
    }
    // Wakes stalled replies first; otherwise the join would wait until their time is up.
    state->stopped.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    // A later handler for the same path replaces the earlier one.
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    // Returns a copy each time, so the same answer serves any number of requests.
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body) {
    Answer(path, {.status = status, .body = std::move(body)});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state->mutex);
    // Returns a copy, which later requests do not change. A path that was never asked for gives an
    // empty list.
    return state->requests[path];
}

}  // namespace support
