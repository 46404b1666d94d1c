/*
 * Checks the daily limit on report mails and where the mail account comes from. Mails are sent by
 * the shared worker group to a small local server that breaks off before the login, while the
 * daily data counts the attempts. Each check has to wait for the workers first.
 */
#include "services/EmailManager.h"

#include <gtest/gtest.h>

#include "engine/net/WorkerGroup.h"
#include "framework/ReflashDataManager.h"
#include "game/services/ServicesTest.h"
#include "support/LocalTcpServer.h"

namespace {

using testing_support::LocalTcpServer;

class EmailManagerTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A mail server that offers no STARTTLS, so every mail fails before the login.
        server = std::make_unique<LocalTcpServer>([this](int fd) {
            // Counted as soon as a mail connects, so attempts that fail later are included.
            ++connections;
            LocalTcpServer::Write(fd, "220 fake\r\n");
            LocalTcpServer::ReadLine(fd);
            LocalTcpServer::Write(fd, "250 fake\r\n");
            LocalTcpServer::ReadLine(fd);
        });
        Settings().SmtpServer = "127.0.0.1";
        Settings().DevEmailPort = server->Port();
        Settings().DevEmail = "dev@example.com";
        Settings().DevEmailPassword = "from-settings";
        daily = Make<ReflashDataManager>("ReflashDataManager");
        daily->Init();
    }
    void TearDown() override {
        // The workers are joined before the server goes away, as a mail still being sent would be
        // talking to it.
        engine::WorkerGroup::Shared().JoinAll();
        server.reset();
        ServicesTest::TearDown();
    }
    std::unique_ptr<LocalTcpServer> server;
    // Atomic because the server's handler writes it while the test reads it.
    std::atomic<int> connections{0};
    ReflashDataManager* daily = nullptr;
};

TEST_F(EmailManagerTest, ThreeMailsADayEvenWhenTheyFail) {
    // The fourth round is refused before connecting: 3 connections, 3 failures and 1 refusal in
    // the log.
    for (int i = 0; i < 4; ++i) {
        EmailManager::SendEmail("report", "text");
        engine::WorkerGroup::Shared().JoinAll();
    }
    EXPECT_EQ(connections, 3);
    EXPECT_EQ(daily->GetInt(EmailManager::SAVE_KEY_SEND_EMAIL_KEY), 3);
    EXPECT_EQ(LogCount("今日已上报3次，不再上报"), 1);
    EXPECT_EQ(LogCount("mail not sent"), 3);
    // Clears the stored count, so the next mail connects again and brings the total to 4.
    daily->ResetData();  // a new day
    EmailManager::SendEmail("report", "text");
    engine::WorkerGroup::Shared().JoinAll();
    EXPECT_EQ(connections, 4);
}

TEST_F(EmailManagerTest, AccountComesFromTheSettings) {
    EXPECT_EQ(EmailManager::DEV_EMAIL_PASSWORD(), "from-settings");
    EXPECT_EQ(EmailManager::DEV_EMAIL(), "dev@example.com");
    EXPECT_EQ(EmailManager::SMTP_SERVER(), "127.0.0.1");
}

}  // namespace
