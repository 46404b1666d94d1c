/*
 * Packs a JSON value into a self-checking byte envelope and unpacks it again. Encode turns the
 * value into CBOR and Wrap puts it between a header and a checksum; Decode walks the same fields
 * in the same order and hands the payload to DecodeCbor only after every check has passed. The
 * layout is magic (4 bytes), version (2), tag length (2), tag, payload length (4), payload, CRC-32
 * (4), so Wrap and Decode must change together.
 */
#include "engine/storage/SaveEnvelope.h"

#include <zlib.h>

#include <cstring>

namespace engine::SaveEnvelope {

namespace {

constexpr uint8_t kMagic[4] = {'M', 'F', 'S', 'V'};

// Writes little-endian values and raw bytes into a buffer sized in advance.
class Writer {
  public:
    explicit Writer(size_t size) : mOut(size) {}
    // The lowest byte goes first: 0x0102 in 2 bytes becomes 02 01. Nothing checks the end of the
    // buffer, so the size given to the constructor must cover all writes.
    void Le(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) mOut[mPos++] = static_cast<uint8_t>(v >> (8 * i));
    }
    void Raw(const void* data, size_t size) {
        // An empty payload may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (size > 0) std::memcpy(mOut.data() + mPos, data, size);
        mPos += size;
    }
    size_t Pos() const { return mPos; }
    std::vector<uint8_t>& Bytes() { return mOut; }

  private:
    std::vector<uint8_t> mOut;
    size_t mPos = 0;
};

// Reads little-endian fields from a byte range, failing instead of reading past its end.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    bool Take(size_t n, const uint8_t*& out) {
        // mPos never passes mSize, so the subtraction cannot wrap, whereas mPos + n could for a
        // huge length. The pointer handed out refers to the caller's bytes and is valid only as
        // long as they are.
        if (mSize - mPos < n) return false;
        out = mData + mPos;
        mPos += n;
        return true;
    }
    bool Le(int bytes, uint64_t& v) {
        const uint8_t* p = nullptr;
        if (!Take(static_cast<size_t>(bytes), p)) return false;
        v = 0;
        // Starts from the highest byte: 02 01 gives 0x01, then 0x0102.
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
        return true;
    }
    size_t Pos() const { return mPos; }
    bool AtEnd() const { return mPos == mSize; }

  private:
    const uint8_t* mData;
    size_t mSize;
    size_t mPos = 0;
};

// Builds the DOM like nlohmann's own parser but refuses nesting deeper than kMaxDepth, so crafted
// input cannot exhaust the stack.
class DepthLimitedSax : public nlohmann::json_sax<nlohmann::json> {
  public:
    using json = nlohmann::json;
    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(json::number_integer_t v) override { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) override { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) override { return Put(v); }
    bool string(json::string_t& v) override { return Put(std::move(v)); }
    bool binary(json::binary_t& v) override { return Put(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(json::string_t& k) override {
        // Held until the value arrives. A nested object may overwrite it, but the outer object
        // gets a new key before its next value.
        mKey = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        mFailed = true;
        return false;
    }
    std::optional<json> Result() {
        // A result exists only when a root was seen and each opened container was closed again.
        if (mFailed || !mHasRoot || !mStack.empty()) return std::nullopt;
        return std::move(mRoot);
    }

  private:
    bool Put(json v) {
        json* slot = Slot();
        if (!slot) return false;
        *slot = std::move(v);
        return true;
    }
    bool Open(json container) {
        // The stack holds one entry per open container, so its size is the current depth;
        // returning false makes the parser stop.
        if (mStack.size() >= static_cast<size_t>(kMaxDepth)) return Fail();
        json* slot = Slot();
        if (!slot) return false;
        *slot = std::move(container);
        mStack.push_back(slot);
        return true;
    }
    bool Close() {
        if (mStack.empty()) return Fail();
        mStack.pop_back();
        return true;
    }
    // Where the next value goes: the root, the end of the open array or the open object's key.
    json* Slot() {
        if (mStack.empty()) {
            // A second value at the top level has no place to go and ends the parse.
            if (mHasRoot) return nullptr;
            mHasRoot = true;
            return &mRoot;
        }
        json* top = mStack.back();
        if (top->is_array()) {
            // Growing an array may move its elements, but mStack stays valid: only the innermost
            // open container grows, and no pointer on the stack leads into it.
            top->push_back(nullptr);
            return &top->back();
        }
        // A repeated key yields the existing slot, so the last value wins.
        return &(*top)[mKey];
    }
    bool Fail() {
        mFailed = true;
        return false;
    }

    json mRoot;
    bool mHasRoot = false;
    bool mFailed = false;
    std::vector<json*> mStack;
    json::string_t mKey;
};

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib takes the length as a 32-bit uInt, so larger input goes in pieces of at most 1 GiB,
        // each continuing from the previous checksum: 2.5 GiB takes three rounds. Empty input
        // gives 0.
        const uInt chunk = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

uint32_t Crc32(std::string_view text) {
    return Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::vector<uint8_t> Encode(std::string_view typeTag, const nlohmann::json& value) {
    return Wrap(typeTag, nlohmann::json::to_cbor(value));
}

std::vector<uint8_t> Wrap(std::string_view typeTag, const std::vector<uint8_t>& payload) {
    // The terms follow the fields in order: a 4-byte tag with a 10-byte payload makes
    // 4+2+2+4+4+10+4 = 30 bytes. The length fields limit a tag to 65535 bytes and a payload to
    // just under 4 GiB.
    Writer w(4 + 2 + 2 + typeTag.size() + 4 + payload.size() + 4);
    w.Raw(kMagic, 4);
    w.Le(kFormatVersion, 2);
    w.Le(typeTag.size(), 2);
    w.Raw(typeTag.data(), typeTag.size());
    w.Le(payload.size(), 4);
    w.Raw(payload.data(), payload.size());
    // The checksum is computed before its own bytes are written, so it covers everything from the
    // magic to the end of the payload.
    w.Le(Crc32(w.Bytes().data(), w.Pos()), 4);
    return std::move(w.Bytes());
}

std::optional<nlohmann::json> DecodeCbor(const uint8_t* data, size_t size) {
    DepthLimitedSax sax;
    const bool ok = nlohmann::json::sax_parse(data, data + size, &sax, nlohmann::json::input_format_t::cbor,
                                              /*strict=*/true);
    if (!ok) return std::nullopt;
    return sax.Result();
}

std::optional<nlohmann::json> Decode(const std::vector<uint8_t>& bytes, std::string_view typeTag,
                                     std::string* error) {
    auto fail = [error](const char* why) -> std::optional<nlohmann::json> {
        if (error) *error = why;
        return std::nullopt;
    };
    Reader r(bytes.data(), bytes.size());
    const uint8_t* magic = nullptr;
    uint64_t version = 0, tagLength = 0, payloadLength = 0, crc = 0;
    const uint8_t* tag = nullptr;
    const uint8_t* payload = nullptr;
    if (!r.Take(4, magic) || std::memcmp(magic, kMagic, 4) != 0) return fail("not a saved object");
    // Checked before any later field, since another version might arrange those differently.
    if (!r.Le(2, version) || version != kFormatVersion) return fail("unknown format version");
    if (!r.Le(2, tagLength) || !r.Take(tagLength, tag)) return fail("truncated");
    if (std::string_view(reinterpret_cast<const char*>(tag), tagLength) != typeTag) return fail("wrong type");
    if (!r.Le(4, payloadLength) || !r.Take(payloadLength, payload)) return fail("truncated");
    // Marks the end of the checksummed range, so it must be taken before the checksum itself is
    // read.
    const size_t checked = r.Pos();
    // Bytes left after the checksum are refused as well as missing ones.
    if (!r.Le(4, crc) || !r.AtEnd()) return fail("wrong length");
    // Comparing before parsing reports an altered payload as a checksum mismatch instead of
    // decoding it into wrong values.
    if (Crc32(bytes.data(), checked) != crc) return fail("checksum mismatch");
    auto value = DecodeCbor(payload, payloadLength);
    if (!value) return fail("malformed content");
    return value;
}

}  // namespace engine::SaveEnvelope
