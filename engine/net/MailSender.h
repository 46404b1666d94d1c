#pragma once
#include <string>

namespace engine {

// One plain-text mail: one sender, one receiver.
struct MailMessage {
    std::string server;  // host name
    int port = 587;
    std::string account;
    std::string password;
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
};

// SMTP through libcurl. The connection must be upgraded with STARTTLS (a server that does not
// offer it is refused) and the certificate is checked (chain and host name).
class MailSender {
  public:
    // Sends on a background thread that holds its own copy of the message; a failure is logged as
    // an error and told to nobody. False when the thread could not be started.
    static bool SendAsync(MailMessage message);
    // The blocking transfer; the error text, empty on success.
    static std::string Send(const MailMessage& message);
    // The mail text with its headers, lines ended by CRLF.
    static std::string Compose(const MailMessage& message);
};

}  // namespace engine
