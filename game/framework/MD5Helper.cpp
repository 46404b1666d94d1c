/*
 * Computes MD5 digests with OpenSSL, from memory in one step or from a file in blocks of 64 KiB,
 * so a large file is never held whole. Both paths create a context, feed it bytes and finish it
 * once; the file path then turns the digest into hex text.
 */
#include "framework/MD5Helper.h"

#include <openssl/evp.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "framework/ByteHelper.h"

namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The context frees itself on every exit, including the throw when OpenSSL refuses MD5.
Context NewContext() {
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return context;
}

MD5Helper::Digest Finish(EVP_MD_CTX* context) {
    MD5Helper::Digest digest{};
    unsigned int size = 0;
    EVP_DigestFinal_ex(context, digest.data(), &size);
    return digest;
}

// Reads errno, so it has to be called before anything else can overwrite it.
[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

}  // namespace

MD5Helper::Digest MD5Helper::Compute(std::span<const uint8_t> bytes) {
    Context context = NewContext();
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    return Finish(context.get());
}

std::string MD5Helper::FileMD5(const std::string& filePath) {
    std::ifstream file(filePath, std::ios::binary);
    if (!file) ThrowFileError("cannot open", filePath);
    Context context = NewContext();
    std::vector<char> buffer(1 << 16);
    // The last short block makes read fail but still counts its bytes: 70000 bytes arrive as 65536
    // and then 4464. An empty file feeds nothing and yields the digest of no bytes.
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0)
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(file.gcount()));
    // Reaching the end also stops the loop; only bad() tells a real read error from it.
    if (file.bad()) ThrowFileError("cannot read", filePath);
    const Digest digest = Finish(context.get());
    return ByteHelper::ToHex(digest, "x2");
}
