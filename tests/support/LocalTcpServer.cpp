/*
 * Accepts loopback connections on a background thread and runs the handler there, closing each
 * socket when the handler returns, so a handler must not close it itself. The static helpers do
 * blocking reads and writes on that socket. Destruction waits for a running handler to finish
 * before the listening socket is closed.
 */
#include "support/LocalTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testing_support {

LocalTcpServer::LocalTcpServer(std::function<void(int)> handler) : mHandler(std::move(handler)) {
    mFd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(mFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(mFd, 4);
    socklen_t len = sizeof addr;
    getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len);
    mPort = ntohs(addr.sin_port);
    mThread = std::thread([this] { Serve(); });
}

LocalTcpServer::~LocalTcpServer() {
    mStop = true;
    mThread.join();
    close(mFd);
}

void LocalTcpServer::Serve() {
    while (!mStop) {
        pollfd p{mFd, POLLIN, 0};
        // Polling with a 20 ms limit keeps accept from blocking, so mStop is looked at again soon
        // after it is set.
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = accept(mFd, nullptr, nullptr);
        if (client < 0) continue;
        timeval tv{2, 0};  // a stuck client never holds the test for long
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        mHandler(client);
        close(client);
    }
}

std::string LocalTcpServer::ReadLine(int fd) {
    // A blank line and a closed connection both come back as an empty string.
    std::string line = ReadUntil(fd, "\n");
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string LocalTcpServer::ReadUntil(int fd, const std::string& end) {
    std::string text;
    char c = 0;
    // Reading one byte at a time leaves whatever follows the terminator in the socket for the next
    // helper. On a timeout, error or close the partial text is returned.
    while (recv(fd, &c, 1, 0) == 1) {
        text += c;
        if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) break;
    }
    return text;
}

std::string LocalTcpServer::ReadBytes(int fd, size_t count) {
    std::string text;
    char c = 0;
    while (text.size() < count && recv(fd, &c, 1, 0) == 1) text += c;
    return text;
}

void LocalTcpServer::Write(int fd, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        // One send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a vanished
        // peer into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

}  // namespace testing_support
