/*
 * Checks how a mail is turned into text and how sending deals with a server that offers no
 * encryption. The first test inspects the composed text alone, while the second runs Send against
 * a scripted SMTP dialogue on a local socket.
 */
#include "engine/net/MailSender.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/LocalTcpServer.h"

namespace {

using testing_support::LocalTcpServer;

class MailSenderTest : public testing_support::EngineTest {};

TEST_F(MailSenderTest, ComposesOnePlainTextMailWithoutHeaderInjection) {
    engine::MailMessage m;
    m.from = m.to = "dev@example.com";
    m.subject = "report\r\nBcc: victim@example.com";
    m.body = "line 1\nline 2";
    const std::string text = engine::MailSender::Compose(m);
    // The CR and the LF each become a space, hence two spaces before "Bcc", which stays part of
    // the subject line.
    EXPECT_NE(text.find("Subject: report  Bcc: victim@example.com\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
    // The blank line separates headers from body, and each bare LF in the body becomes CRLF.
    EXPECT_NE(text.find("\r\n\r\nline 1\r\nline 2\r\n"), std::string::npos);
}

TEST_F(MailSenderTest, AServerWithoutStartTlsIsRefusedBeforeTheLogin) {
    bool loggedIn = false;
    LocalTcpServer server([&](int fd) {
        LocalTcpServer::Write(fd, "220 fake ESMTP\r\n");
        for (;;) {
            const std::string line = LocalTcpServer::ReadLine(fd);
            // An empty line ends the dialogue, so the handler does not loop on once nothing more
            // arrives.
            if (line.empty()) return;
            // The reply offers AUTH but not STARTTLS, so a client that skipped the encryption
            // check would go on to log in and set the flag.
            if (line.rfind("EHLO", 0) == 0)
                LocalTcpServer::Write(fd, "250-fake\r\n250 AUTH PLAIN LOGIN\r\n");
            else if (line.rfind("AUTH", 0) == 0)
                loggedIn = true;
            else if (line.rfind("QUIT", 0) == 0)
                return LocalTcpServer::Write(fd, "221 bye\r\n");
            else
                LocalTcpServer::Write(fd, "502 no\r\n");
        }
    });
    engine::MailMessage m;
    m.server = "127.0.0.1";
    m.port = server.Port();
    m.account = m.from = m.to = "dev@example.com";
    m.password = "secret";
    m.subject = "s";
    m.body = "b";
    const std::string error = engine::MailSender::Send(m);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(loggedIn);
}

}  // namespace
