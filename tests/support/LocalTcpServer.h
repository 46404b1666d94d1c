#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

// A TCP server on 127.0.0.1 that hands each connection to a handler on its own thread, one
// connection at a time; it stops when destroyed.
class LocalTcpServer {
  public:
    // The handler talks over the connected socket; it returns when done.
    explicit LocalTcpServer(std::function<void(int fd)> handler);
    ~LocalTcpServer();
    int Port() const { return mPort; }

    // Helpers for handlers: one line (CRLF stripped), everything until a blank line, a whole write.
    static std::string ReadLine(int fd);
    static std::string ReadUntil(int fd, const std::string& end);
    static std::string ReadBytes(int fd, size_t count);
    static void Write(int fd, const std::string& text);

  private:
    void Serve();
    std::function<void(int)> mHandler;
    int mFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

}  // namespace testing_support
