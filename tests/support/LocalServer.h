/*
 * Runs an httplib server on a free local port and a thread of its own. Requests are noted as
 * method, target and body, and the mutex guards them and the reply, since handlers and test run on
 * different threads.
 */
#pragma once

#include <httplib.h>

#include <future>
#include <optional>

namespace vb::test {

/// A real web server on this machine, which notes what it is asked and gives the reply that the test has set.
class LocalServer {
public:
    LocalServer()
    {
        const auto handler = std::bind_front(&LocalServer::serve, this);
        m_server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~LocalServer()
    {
        // Frees the handlers that stay silent; otherwise the server could not finish, and joining
        // its thread would hang.
        m_closing.set_value();
        m_server.stop();
    }

    /// With no reply the server stays silent.
    void setReply(std::optional<std::string> reply, int status = 200)
    {
        const std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
        m_status = status;
    }

    std::vector<std::string> requests()
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    std::string address;

private:
    void serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(m_mutex);
        m_requests.push_back(request.method + ' ' + request.target + ' ' + request.body);
        response.status = m_status;
        if (m_reply)
            return response.set_content(*m_reply, "application/json");
        // Waiting with the lock held would block the test in setReply and requests.
        lock.unlock();
        m_closed.wait();
    }

    std::mutex m_mutex;
    std::optional<std::string> m_reply = R"({"success": 1})";
    int m_status = 200;
    std::vector<std::string> m_requests;
    std::promise<void> m_closing;
    std::shared_future<void> m_closed = m_closing.get_future();
    httplib::Server m_server;
    // Declared last, so it is joined before the server it runs is destroyed.
    std::jthread m_thread;
};

} // namespace vb::test
