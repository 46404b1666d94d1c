/*
 * Composes a plain-text mail and uploads it over SMTP with libcurl. Send blocks: it builds the
 * whole text with Compose, and libcurl then pulls it piece by piece through ReadUpload. SendAsync
 * runs the same Send on a shared worker, where the abort hook set for each transfer lets StopAll
 * cut it short.
 */
#include "engine/net/MailSender.h"

#include <curl/curl.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/net/CurlGlobal.h"
#include "engine/net/WorkerGroup.h"

namespace engine {
namespace {

struct Upload {
    std::string text;
    size_t offset = 0;
};

// Hands out the next piece and advances offset. With 10 bytes of text and an 8-byte buffer the
// calls return 8, 2 and then 0, which tells libcurl the upload is complete.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const size_t n = std::min(size * count, upload->text.size() - upload->offset);
    std::memcpy(buffer, upload->text.data() + upload->offset, n);
    upload->offset += n;
    return n;
}

// Header values must not carry line breaks, or a subject could add headers of its own.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}

}  // namespace

std::string MailSender::Compose(const MailMessage& m) {
    std::string text = "From: <" + OneLine(m.from) + ">\r\nTo: <" + OneLine(m.to) +
                       ">\r\nSubject: " + OneLine(m.subject) +
                       "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
                       "Content-Transfer-Encoding: 8bit\r\n\r\n";
    for (size_t i = 0; i < m.body.size(); ++i) {
        // Only a bare line feed gets a carriage return: "a\nb" becomes "a\r\nb", while an existing
        // CRLF stays as it is. The i == 0 test keeps the look-back inside the string.
        if (m.body[i] == '\n' && (i == 0 || m.body[i - 1] != '\r')) text += '\r';
        text += m.body[i];
    }
    return text + "\r\n";
}

std::string MailSender::Send(const MailMessage& m) {
    EnsureCurlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) return "curl_easy_init failed";
    Upload upload{Compose(m)};
    const std::string url = "smtp://" + m.server + ":" + std::to_string(m.port);
    const std::string from = "<" + m.from + ">";
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + m.to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    AbortWhenWorkersStop(curl);
    curl_easy_setopt(curl, CURLOPT_USERNAME, m.account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    // libcurl keeps the pointers to upload and recipients, so both must outlive curl_easy_perform.
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return code == CURLE_OK ? std::string() : std::string(curl_easy_strerror(code));
}

bool MailSender::SendAsync(MailMessage message) {
    // The result tells only whether the worker started; an aborted transfer is logged like any
    // other failure.
    return WorkerGroup::Shared().Start([message = std::move(message)] {
        const std::string error = Send(message);
        if (!error.empty()) Log::Error("mail not sent: " + error);
    });
}

}  // namespace engine
