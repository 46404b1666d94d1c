#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    const auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Rect ToSdlRect(const RectF& r) {
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    return {x, y, static_cast<int>(std::ceil(r.x + r.w)) - x, static_cast<int>(std::ceil(r.y + r.h)) - y};
}

// Whether the renderer places a quad cut to its picture's visible part exactly where the whole
// quad would show it. The software renderer truncates a copy's target rectangle to whole pixels
// and scales over those (also for triangles that form a rectangle), so a cut quad's picture would
// land up to two pixels off and at another scale: there pictures are drawn whole.
bool CutsExactly(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Whether pixel bounds (with a pixel of slack for edge blending) reach into the clip.
bool Reaches(const RectF& r, const SDL_Rect& clip) {
    return r.x + r.w + 1 >= static_cast<float>(clip.x) && r.y + r.h + 1 >= static_cast<float>(clip.y) &&
           r.x - 1 <= static_cast<float>(clip.x + clip.w) && r.y - 1 <= static_cast<float>(clip.y + clip.h);
}

RectF MeshBounds(const DrawCommand& c) {
    float minX = c.vertices[0].position.x, maxX = minX, minY = c.vertices[0].position.y, maxY = minY;
    for (const Vertex& v : c.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Fully transparent commands leave every pixel as it was; every overlay and label of a command
// is as transparent as the command.
bool Invisible(const DrawCommand& c) {
    const float fade = c.kind == DrawCommand::Kind::Quad ? 1 - std::clamp(c.fade, 0.0f, 1.0f) : 1;
    return ToSdl({0, 0, 0, c.color.a * fade}).a == 0;
}

// Texture coordinates of a sprite (0 to 1 over its whole picture) in the texture that holds the
// picture's kept part.
SDL_FPoint InTexture(const SdlTextures::Picture& p, float u, float v) {
    const RectF& kept = p.visible;
    return {(static_cast<float>(p.rect.x) + (u - kept.x) / kept.w * static_cast<float>(p.rect.w)) /
                static_cast<float>(p.textureWidth),
            (static_cast<float>(p.rect.y) + (v - kept.y) / kept.h * static_cast<float>(p.rect.h)) /
                static_cast<float>(p.textureHeight)};
}

// Whether texture coordinates lie within the picture. The renderer refuses geometry reading
// beyond its texture, so such a command draws nothing, also where its picture shares a page.
bool InsidePicture(float u, float v) {
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}
bool InsidePicture(const RectF& uv) {
    return InsidePicture(uv.x, uv.y) && InsidePicture(uv.x + uv.w, uv.y + uv.h);
}
bool InsidePicture(const std::vector<Vertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const Vertex& v) { return InsidePicture(v.uv.x, v.uv.y); });
}

constexpr Color kMissingTint{1.0f, 0.3f, 0.8f, 0.6f};
constexpr double kDegreesPerRadian = 57.29577951308232;
// Two triangles over a quad's corners in order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::string fontFile)
    : mRenderer(renderer),
      mTextures(renderer, fontFile),
      mBatch(renderer),
      mText(renderer, std::move(fontFile), mTextures.Atlas(), CutsExactly(renderer) ? &mBatch : nullptr),
      mCutsToVisible(CutsExactly(renderer)) {}

void SdlDrawer::Draw(const DrawList& list, int pixelWidth, int pixelHeight) {
    mFit = CanvasFit::For(pixelWidth, pixelHeight);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mClip = {0, 0, -1, -1};
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    mDrawColour = {0, 0, 0, 255};
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) DrawCommandOnce(c);
    mBatch.Flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mClip = {0, 0, -1, -1};
}

void SdlDrawer::EndFrame() {
    mTextures.EndFrame();
    mText.EndFrame();
}

void SdlDrawer::DrawCommandOnce(const DrawCommand& c) {
    if (Invisible(c)) return;
    const SDL_Rect clip = ClipRect(c);
    if (clip.w <= 0 || clip.h <= 0) return;
    switch (c.kind) {
        case DrawCommand::Kind::Quad:
            if (!Reaches(mFit.ToPixels(c.Bounds()), clip)) return;
            SetClip(clip);
            DrawQuad(c);
            break;
        case DrawCommand::Kind::Text:
            SetClip(clip);
            // Text copies its pictures where it does not queue them with the sprites.
            if (!mCutsToVisible) mBatch.Flush();
            mText.Draw(c, mFit);
            break;
        case DrawCommand::Kind::Mesh:
            if (c.vertices.empty() || !Reaches(mFit.ToPixels(MeshBounds(c)), clip)) return;
            SetClip(clip);
            DrawMesh(c);
            break;
    }
}

SDL_Rect SdlDrawer::ClipRect(const DrawCommand& c) const {
    // Nothing draws on the bars beside the canvas.
    const RectF canvas = mFit.CanvasInPixels();
    RectF r = c.clipped ? mFit.ToPixels(c.clip) : canvas;
    const float right = std::min(r.x + r.w, canvas.x + canvas.w),
                bottom = std::min(r.y + r.h, canvas.y + canvas.h);
    r.x = std::max(r.x, canvas.x);
    r.y = std::max(r.y, canvas.y);
    r.w = std::max(0.0f, right - r.x);
    r.h = std::max(0.0f, bottom - r.y);
    return ToSdlRect(r);
}

void SdlDrawer::SetClip(const SDL_Rect& rect) {
    if (SameRect(rect, mClip)) return;
    mBatch.Flush();
    SDL_RenderSetClipRect(mRenderer, &rect);
    mClip = rect;
}

void SdlDrawer::SetDrawColour(SDL_Color colour) {
    if (colour.r == mDrawColour.r && colour.g == mDrawColour.g && colour.b == mDrawColour.b &&
        colour.a == mDrawColour.a)
        return;
    SDL_SetRenderDrawColor(mRenderer, colour.r, colour.g, colour.b, colour.a);
    mDrawColour = colour;
}

SdlTextures::Picture SdlDrawer::PictureFor(const DrawCommand& c, SdlTextures::Look look) {
    if (c.spriteFile.empty()) return {};
    // Rasterise the whole sprite at the size it would have if all of it showed.
    const RectF bounds = c.Bounds();
    const float uw = std::max(std::fabs(c.uv.w), 0.01f), uh = std::max(std::fabs(c.uv.h), 0.01f);
    // Only a parallelogram can be cut to the visible part of a trimmed picture.
    const bool trimmed =
        mCutsToVisible && c.kind == DrawCommand::Kind::Quad && ShownQuad::IsParallelogram(c.corners);
    return mTextures.Get(c.spriteFile, bounds.w * mFit.scale / uw, bounds.h * mFit.scale / uh, look, trimmed);
}

SdlTextures::Picture SdlDrawer::White() {
    const std::optional<SdlAtlas::Region> white = mTextures.Atlas().White();
    if (!white) return {};
    const int page = mTextures.Atlas().PageSize();
    return {white->texture, white->rect, page, page};
}

void SdlDrawer::DrawQuad(const DrawCommand& c) {
    const bool missing = !c.spriteKey.empty() && c.spriteFile.empty();
    // A one-colour quad is drawn from white in a shared page, so it batches with the sprites
    // around it.
    const bool solid = c.spriteFile.empty();
    const SdlTextures::Picture picture = solid ? White() : PictureFor(c);
    if (missing || (!solid && !picture.texture)) {
        DrawMissing(c);
        return;
    }
    const auto look = [&](SdlTextures::Look l) { return solid ? picture : PictureFor(c, l); };
    // Fade is alpha; the negative look and the hit flash go on top as recoloured copies of the
    // sprite (inverted, then white tinted by the hit colour), each as opaque as its amount, so an
    // opaque pixel is mixed exactly towards them.
    Color colour = c.color;
    colour.a *= 1 - std::clamp(c.fade, 0.0f, 1.0f);
    FillQuad(c, picture, colour);
    if (const float negative = std::clamp(c.negative, 0.0f, 1.0f); negative > 0) {
        const Color inverse = solid ? Color{1 - c.color.r, 1 - c.color.g, 1 - c.color.b, 1} : c.color;
        FillQuad(c, look(SdlTextures::Look::Inverted),
                 {inverse.r, inverse.g, inverse.b, colour.a * negative});
    }
    if (const float hit = std::clamp(c.hitBlend, 0.0f, 1.0f); hit > 0)
        FillQuad(c, look(SdlTextures::Look::White),
                 {c.hitColor.r, c.hitColor.g, c.hitColor.b, colour.a * hit});
}

void SdlDrawer::FillQuad(const DrawCommand& c, const SdlTextures::Picture& picture, Color colour) {
    const SDL_Color sdlColour = ToSdl(colour);
    SDL_Texture* texture = picture.texture;
    if (texture && !InsidePicture(c.uv)) return;
    // Without a picture the quad is one colour, all of it shown.
    const std::optional<ShownQuad> shown =
        texture ? ShownQuad::For(c.corners, c.uv, picture.visible)
                : ShownQuad{{c.corners[0], c.corners[1], c.corners[2], c.corners[3]}, c.uv, false};
    if (!shown) return;  // all it shows of its picture is transparent
    if (texture && shown->showsWhole &&
        (FillFlats(*shown, picture, sdlColour) || CopyQuad(*shown, picture, sdlColour)))
        return;
    // Skewed or partly shown: two triangles.
    const RectF& r = shown->uv;
    const float u0 = r.x, v0 = r.y, u1 = r.x + r.w, v1 = r.y + r.h;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = mFit.ToPixels(shown->corners[i]);
        v[i] = {{p.x, p.y}, sdlColour, texture ? InTexture(picture, uv[i].x, uv[i].y) : uv[i]};
    }
    AddTriangles(texture, v, 4, kQuadIndices, 6);
}

void SdlDrawer::AddTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (texture) {
        // Vertex colours tint triangles; the copy path's tint must not stay on the texture.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    mBatch.Add(texture, vertices, vertexCount, indices, indexCount);
}

bool SdlDrawer::FillFlats(const ShownQuad& quad, const SdlTextures::Picture& picture, SDL_Color colour) {
    const PictureFlats* flats = picture.flats;
    if (!flats || colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255) return false;
    const Vector2 origin = mFit.ToPixels(quad.corners[0]);
    const Vector2 alongU = mFit.ToPixels(quad.corners[1]) - origin,
                  alongV = mFit.ToPixels(quad.corners[3]) - origin;
    // Only upright, its corners not mirrored, where the parts' outer edges are the copy path's exactly.
    if (alongU.y != 0 || alongV.x != 0 || !(alongU.x > 0) || !(alongV.y > 0)) return false;
    // Two triangles over a part of the picture (in fractions of the whole), from the texture or,
    // without one, in the vertex colour.
    const auto addPart = [&](const RectF& part, SDL_Color vertexColour, bool textured) {
        if (!(part.w > 0) || !(part.h > 0)) return;
        const int base = static_cast<int>(mVertices.size());
        const SDL_FPoint corners[4] = {{part.x, part.y},
                                       {part.x + part.w, part.y},
                                       {part.x + part.w, part.y + part.h},
                                       {part.x, part.y + part.h}};
        for (const SDL_FPoint& c : corners) {
            const Vector2 p =
                origin + alongU * ((c.x - quad.uv.x) / quad.uv.w) + alongV * ((c.y - quad.uv.y) / quad.uv.h);
            // Rounding must not take a corner on the picture's edge past its texture's.
            const SDL_FPoint uv = textured ? InTexture(picture, c.x, c.y) : SDL_FPoint{0, 0};
            mVertices.push_back(
                {{p.x, p.y}, vertexColour, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        }
        for (int index : kQuadIndices) mIndices.push_back(base + index);
    };
    const auto draw = [&](SDL_Texture* texture) {
        SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()),
                           mIndices.data(), static_cast<int>(mIndices.size()));
        mVertices.clear();
        mIndices.clear();
    };
    mBatch.Flush();
    mVertices.clear();
    mIndices.clear();
    // The fill and the islands over it replace what is below: they are wholly opaque.
    const RectF& in = flats->inside;
    addPart(in, flats->colour, false);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    draw(nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    const SDL_Color white{255, 255, 255, 255};
    for (const RectF& island : flats->islands) addPart(island, white, true);
    SDL_Texture* texture = picture.texture;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (!mIndices.empty()) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        draw(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // The edge around the fill, blended as the whole picture would be.
    const RectF& kept = picture.visible;
    const float inRight = in.x + in.w, inBottom = in.y + in.h;
    addPart({kept.x, kept.y, kept.w, in.y - kept.y}, white, true);
    addPart({kept.x, inBottom, kept.w, kept.y + kept.h - inBottom}, white, true);
    addPart({kept.x, in.y, in.x - kept.x, in.h}, white, true);
    addPart({inRight, in.y, kept.x + kept.w - inRight, in.h}, white, true);
    mBatch.Add(texture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
               static_cast<int>(mIndices.size()));
    return true;
}

bool SdlDrawer::CopyQuad(const ShownQuad& quad, const SdlTextures::Picture& picture, SDL_Color colour) {
    const Vector2 p0 = mFit.ToPixels(quad.corners[0]), p1 = mFit.ToPixels(quad.corners[1]),
                  p2 = mFit.ToPixels(quad.corners[2]), p3 = mFit.ToPixels(quad.corners[3]);
    const float ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
    const float width = std::hypot(ax, ay), height = std::hypot(bx, by);
    if (!(width > 0) || !(height > 0)) return false;
    // A rectangle in the corners' order (not mirrored by its corners): right angle, closed.
    const bool rectangle = std::fabs(ax * bx + ay * by) <= 1e-3f * width * height && ax * by - ay * bx > 0 &&
                           std::fabs(p0.x + ax + bx - p2.x) < 0.01f &&
                           std::fabs(p0.y + ay + by - p2.y) < 0.01f;
    // An opaque picture drawn opaque replaces what is below: the same pixels without reading them
    // (the renderer takes the blend mode with the call; triangles of the texture stay blended).
    const bool replaces = picture.opaque && colour.a == 255;
    // Where the renderer places triangles exactly, a call per copy costs it more than batched
    // triangles; it still copies what replaces, and copies on the software renderer.
    if (!rectangle || (mCutsToVisible && !replaces)) return false;
    mBatch.Flush();
    SDL_Texture* texture = picture.texture;
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    const SDL_FRect dst{(p0.x + p2.x - width) / 2, (p0.y + p2.y - height) / 2, width, height};
    const int flip = (quad.uv.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.uv.h < 0 ? SDL_FLIP_VERTICAL : 0);
    if (replaces) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (ay == 0 && ax > 0 && flip == 0)
        SDL_RenderCopyF(mRenderer, texture, &picture.rect, &dst);
    else
        SDL_RenderCopyExF(mRenderer, texture, &picture.rect, &dst, std::atan2(ay, ax) * kDegreesPerRadian,
                          nullptr, static_cast<SDL_RendererFlip>(flip));
    if (replaces) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlDrawer::DrawMesh(const DrawCommand& c) {
    if (c.indices.empty()) return;
    for (int index : c.indices)
        if (index < 0 || static_cast<size_t>(index) >= c.vertices.size())
            return;  // a broken mesh draws nothing
    // A one-colour mesh is drawn from white in a shared page, as one-colour quads are.
    const bool solid = c.spriteFile.empty();
    const SdlTextures::Picture picture = solid ? White() : PictureFor(c);
    if (!solid && picture.texture && !InsidePicture(c.vertices)) return;
    std::vector<SDL_Vertex> v;
    v.reserve(c.vertices.size());
    for (const Vertex& vertex : c.vertices) {
        const Vector2 p = mFit.ToPixels(vertex.position);
        const Vector2 uv = solid ? Vector2{0.5f, 0.5f} : vertex.uv;
        v.push_back({{p.x, p.y},
                     ToSdl(Times(vertex.color, c.color)),
                     picture.texture ? InTexture(picture, uv.x, uv.y) : SDL_FPoint{uv.x, uv.y}});
    }
    AddTriangles(picture.texture, v.data(), static_cast<int>(v.size()), c.indices.data(),
                 static_cast<int>(c.indices.size()));
}

void SdlDrawer::DrawMissing(const DrawCommand& c) {
    if (mReportedMissing.insert(c.spriteKey + "|" + c.spriteFile).second)
        Log::Warning("missing sprite " + c.spriteKey + " drawn as a box (" + c.source + ")");
    mBatch.Flush();
    const RectF box = c.Bounds();
    const RectF pixels = mFit.ToPixels(box);
    const SDL_Color fill = ToSdl(Times(kMissingTint, c.color));
    SetDrawColour(fill);
    const SDL_FRect rect{pixels.x, pixels.y, pixels.w, pixels.h};
    SDL_RenderFillRectF(mRenderer, &rect);
    SetDrawColour({255, 255, 255, fill.a});
    SDL_RenderDrawRectF(mRenderer, &rect);
    const std::string& name = c.spriteKey.empty() ? c.spriteFile : c.spriteKey;
    mText.DrawLabel(name, box, {1, 1, 1, c.color.a}, std::clamp(box.h / 4, 12.0f, 28.0f), mFit);
}

}  // namespace engine
