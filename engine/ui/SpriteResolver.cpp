/*
 * Maps sprite keys to files and reads pixel sizes from the start of those files. Size queries go
 * through the same file resolution as drawing, and both keep their answers in one shared state.
 * Found files last only for one catalogue revision, while sizes stay until their key is forgotten,
 * the lookup is replaced or the state is reset.
 */
#include "engine/ui/SpriteResolver.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {
namespace {

struct ResolverState {
    SpriteResolver::Lookup lookup;
    std::set<std::string> reportedMissing;
    std::map<std::string, std::optional<Vector2>> sizes;
    std::unordered_map<std::string, std::string> files;  // found files, at filesRevision
    uint64_t filesRevision = 0;
};

// The state is never freed, and a reset assigns over it in place, so the pointer held by the
// callback stays valid. A reset also drops a plugged-in lookup.
ResolverState& State() {
    static ResolverState* state = [] {
        auto* s = new ResolverState();
        RegisterReset([s] { *s = ResolverState{}; });
        return s;
    }();
    return *state;
}

std::optional<Vector2> PngSize(const std::string& bytes) {
    // A PNG has its width at byte 16 and its height at byte 20, four bytes each, so 24 bytes are
    // the least that can be read.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // The cast stops bytes of 0x80 and above from being sign-extended into the higher bits.
        // Bytes 0, 0, 1, 44 give 300.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<float>(v);
    };
    return Vector2{be32(16), be32(20)};
}

// The number in attr="..." inside the tag, or none.
std::optional<float> Attribute(const std::string& tag, const std::string& name, size_t index = 0) {
    // The leading space keeps "width" from matching inside "stroke-width". The 3 added below
    // covers that space, the equals sign and the quote.
    const size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::nullopt;
    std::istringstream in(tag.substr(at + name.size() + 3));
    float v = 0;
    for (size_t i = 0; i <= index; ++i) {
        in >> v;
        if (!in) return std::nullopt;
        // Numbers may be parted by commas or spaces: index 2 of "0,0,64 32" is 64.
        if (in.peek() == ',') in.get();
    }
    return v;
}

std::optional<Vector2> SvgSize(const std::string& text) {
    const size_t open = text.find("<svg");
    const size_t close = text.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return std::nullopt;
    const std::string tag = text.substr(open, close - open);
    const auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (w && h) return Vector2{*w, *h};
    const auto bw = Attribute(tag, "viewBox", 2), bh = Attribute(tag, "viewBox", 3);
    if (bw && bh) return Vector2{*bw, *bh};
    return std::nullopt;
}

std::optional<Vector2> ReadSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early, so the text is cut to the bytes that
    // arrived.
    head.resize(static_cast<size_t>(in.gcount()));
    if (auto png = PngSize(head)) return png;
    return SvgSize(head);
}

}  // namespace

void SpriteResolver::Set(Lookup lookup) {
    State().lookup = std::move(lookup);
    State().sizes.clear();
    State().files.clear();
}

void SpriteResolver::Forget(const std::string& key) {
    State().sizes.erase(key);
    State().reportedMissing.erase(key);
    State().files.erase(key);
}

std::optional<std::string> SpriteResolver::Resolve(const std::string& key) {
    const std::string* file = ResolvedFile(key);
    return file ? std::optional<std::string>(*file) : std::nullopt;
}

const std::string* SpriteResolver::ResolvedFile(const std::string& key) {
    ResolverState& s = State();
    const uint64_t revision = AssetCatalogue::Instance().Revision();
    if (s.filesRevision != revision) {
        s.files.clear();
        s.filesRevision = revision;
    }
    if (auto it = s.files.find(key); it != s.files.end()) return &it->second;
    std::optional<std::string> file = s.lookup ? s.lookup(key) : AssetCatalogue::Instance().PathOf(key);
    if (!file) {
        // The insert succeeds only the first time, which limits the warning to one per key.
        if (s.reportedMissing.insert(key).second) Log::Warning("sprite missing: " + key);
        return nullptr;
    }
    // The lookup may have changed the catalogue (a sprite loaded in the call).
    s.filesRevision = AssetCatalogue::Instance().Revision();
    // Files kept under the earlier revision may be stale; the one just found is added after the
    // clearing.
    if (s.filesRevision != revision) s.files.clear();
    // Map elements stay put when others are added, so the returned pointer holds until this entry
    // is erased or the files are cleared.
    return &s.files.insert_or_assign(key, std::move(*file)).first->second;
}

std::optional<Vector2> SpriteResolver::NativeSize(const std::string& key) {
    ResolverState& s = State();
    if (auto it = s.sizes.find(key); it != s.sizes.end()) return it->second;
    const std::optional<std::string> file = Resolve(key);
    std::optional<Vector2> size = file ? ReadSize(*file) : std::nullopt;
    // A failed read is stored too, so later calls return none without opening the file again.
    s.sizes[key] = size;
    return size;
}

}  // namespace engine
