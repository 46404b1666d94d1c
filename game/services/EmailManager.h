#pragma once
#include <string>

// Sends a report mail to the developer's own mailbox, at most three a day. The server, mailbox
// and its authorisation code come from the settings.
class EmailManager {
  public:
    static constexpr const char* SAVE_KEY_SEND_EMAIL_KEY = "SAVE_KEY_SEND_EMAIL_KEY";
    static constexpr int kMailsPerDay = 3;

    static std::string SMTP_SERVER();
    static std::string DEV_EMAIL();
    static std::string DEV_EMAIL_PASSWORD();
    static int DEV_EMAIL_PORT();

    static void SendEmail(const std::string& title, const std::string& content);
    // Sends one mail on a new background thread.
    static void _sendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                           const std::string& toEmail, const std::string& fromEmail,
                           const std::string& password, const std::string& content);
};
