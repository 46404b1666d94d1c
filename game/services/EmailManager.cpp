/*
 * Mails a report with device details to the developer's mailbox within a daily limit. SendEmail
 * reads the day's count, wraps the content in JSON, hands it to _sendEmail with the mailbox
 * settings and then raises the count. The sending itself runs in the background, so its outcome
 * does not come back here.
 */
#include "services/EmailManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/MailSender.h"
#include "engine/platform/Platform.h"
#include "framework/ReflashDataManager.h"
#include "services/SDKManager.h"
#include "services/ServiceHost.h"

std::string EmailManager::SMTP_SERVER() {
    return ServiceHost::Instance().settings.SmtpServer;
}
std::string EmailManager::DEV_EMAIL() {
    return ServiceHost::Instance().settings.DevEmail;
}
std::string EmailManager::DEV_EMAIL_PASSWORD() {
    return ServiceHost::Instance().settings.DevEmailPassword;
}
int EmailManager::DEV_EMAIL_PORT() {
    return ServiceHost::Instance().settings.DevEmailPort;
}

void EmailManager::SendEmail(const std::string& title, const std::string& content) {
    // Without the daily store the limit could not hold, so nothing is sent.
    ReflashDataManager* daily = ReflashDataManager::Instance();
    if (!daily) {
        engine::Log::Warning("daily store missing, mail not sent");
        return;
    }
    const int sent = daily->GetInt(SAVE_KEY_SEND_EMAIL_KEY);
    // The count is of mails already handed over: with 2 the third still goes out, with 3 it stops.
    if (sent >= kMailsPerDay) {
        engine::Log::Warning("今日已上报3次，不再上报");
        return;
    }
    SDKManager* sdk = SDKManager::Instance();
    // The ordered type keeps the fields in the sequence they are set below.
    nlohmann::ordered_json body;
    // Without the SDK manager the mail still goes out, with an empty device id.
    body["did"] = sdk ? sdk->GetDeviceId() : std::string();
    body["version"] = MANTIS_VERSION;
    body["platform"] = "Android";
    body["deviceKind"] = engine::Platform::Current().DeviceModel();
    body["content"] = content;
    // Sender and recipient are the same mailbox.
    _sendEmail(SMTP_SERVER(), DEV_EMAIL_PORT(), title, DEV_EMAIL(), DEV_EMAIL(), DEV_EMAIL_PASSWORD(),
               body.dump());
    // Counts the attempt, since _sendEmail returns no result.
    daily->SetInt(SAVE_KEY_SEND_EMAIL_KEY, sent + 1);
}

void EmailManager::_sendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                              const std::string& toEmail, const std::string& fromEmail,
                              const std::string& password, const std::string& content) {
    engine::MailMessage message;
    message.server = smtpAddress;
    message.port = port;
    message.account = fromEmail;
    message.password = password;
    message.from = fromEmail;
    message.to = toEmail;
    message.subject = subject;
    message.body = content;
    if (!engine::MailSender::SendAsync(std::move(message))) engine::Log::Error("mail thread not started");
}
