#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>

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

constexpr Color kMissingTint{1.0f, 0.3f, 0.8f, 0.6f};

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::string fontFile)
    : mRenderer(renderer), mTextures(renderer, fontFile), mText(renderer, std::move(fontFile)) {}

void SdlDrawer::Draw(const DrawList& list, int pixelWidth, int pixelHeight) {
    mFit = CanvasFit::For(pixelWidth, pixelHeight);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) {
        Clip(c);
        switch (c.kind) {
            case DrawCommand::Kind::Quad:
                DrawQuad(c);
                break;
            case DrawCommand::Kind::Text:
                mText.Draw(c, mFit);
                break;
            case DrawCommand::Kind::Mesh:
                DrawMesh(c);
                break;
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SdlDrawer::EndFrame() {
    mTextures.EndFrame();
    mText.EndFrame();
}

void SdlDrawer::Clip(const DrawCommand& c) {
    // Nothing draws on the bars beside the canvas.
    const RectF canvas = mFit.CanvasInPixels();
    RectF r = c.clipped ? mFit.ToPixels(c.clip) : canvas;
    const float right = std::min(r.x + r.w, canvas.x + canvas.w),
                bottom = std::min(r.y + r.h, canvas.y + canvas.h);
    r.x = std::max(r.x, canvas.x);
    r.y = std::max(r.y, canvas.y);
    r.w = std::max(0.0f, right - r.x);
    r.h = std::max(0.0f, bottom - r.y);
    const SDL_Rect rect = ToSdlRect(r);
    SDL_RenderSetClipRect(mRenderer, &rect);
}

SDL_Texture* SdlDrawer::TextureFor(const DrawCommand& c, const RectF& bounds, SdlTextures::Look look) {
    if (c.spriteFile.empty()) return nullptr;
    // Rasterise the whole sprite at the size it would have if all of it showed.
    const float uw = std::max(std::fabs(c.uv.w), 0.01f), uh = std::max(std::fabs(c.uv.h), 0.01f);
    return mTextures.Get(c.spriteFile, bounds.w * mFit.scale / uw, bounds.h * mFit.scale / uh, look);
}

void SdlDrawer::DrawQuad(const DrawCommand& c) {
    const bool missing = !c.spriteKey.empty() && c.spriteFile.empty();
    SDL_Texture* texture = TextureFor(c, c.Bounds());
    if (missing || (!c.spriteFile.empty() && !texture)) {
        DrawMissing(c);
        return;
    }
    // Fade is alpha; the negative look and the hit flash go on top as recoloured copies of the
    // sprite (inverted, then white tinted by the hit colour), each as opaque as its amount, so an
    // opaque pixel is mixed exactly towards them.
    Color colour = c.color;
    colour.a *= 1 - std::clamp(c.fade, 0.0f, 1.0f);
    FillQuad(c, texture, colour);
    if (const float negative = std::clamp(c.negative, 0.0f, 1.0f); negative > 0) {
        const Color inverse = texture ? c.color : Color{1 - c.color.r, 1 - c.color.g, 1 - c.color.b, 1};
        FillQuad(c, TextureFor(c, c.Bounds(), SdlTextures::Look::Inverted),
                 {inverse.r, inverse.g, inverse.b, colour.a * negative});
    }
    if (const float hit = std::clamp(c.hitBlend, 0.0f, 1.0f); hit > 0)
        FillQuad(c, TextureFor(c, c.Bounds(), SdlTextures::Look::White),
                 {c.hitColor.r, c.hitColor.g, c.hitColor.b, colour.a * hit});
}

void SdlDrawer::FillQuad(const DrawCommand& c, SDL_Texture* texture, Color colour) {
    // The corners may be rotated, so the quad goes as two triangles, not as a rectangle.
    const float u0 = c.uv.x, v0 = c.uv.y, u1 = c.uv.x + c.uv.w, v1 = c.uv.y + c.uv.h;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const SDL_Color sdlColour = ToSdl(colour);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = mFit.ToPixels(c.corners[i]);
        v[i] = {{p.x, p.y}, sdlColour, uv[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, texture, v, 4, kIndices, 6);
}

void SdlDrawer::DrawMesh(const DrawCommand& c) {
    if (c.vertices.empty() || c.indices.empty()) return;
    SDL_Texture* texture = TextureFor(c, c.Bounds());
    std::vector<SDL_Vertex> v;
    v.reserve(c.vertices.size());
    for (const Vertex& vertex : c.vertices) {
        const Vector2 p = mFit.ToPixels(vertex.position);
        v.push_back({{p.x, p.y}, ToSdl(Times(vertex.color, c.color)), {vertex.uv.x, vertex.uv.y}});
    }
    for (int index : c.indices)
        if (index < 0 || static_cast<size_t>(index) >= v.size()) return;  // a broken mesh draws nothing
    SDL_RenderGeometry(mRenderer, texture, v.data(), static_cast<int>(v.size()), c.indices.data(),
                       static_cast<int>(c.indices.size()));
}

void SdlDrawer::DrawMissing(const DrawCommand& c) {
    if (mReportedMissing.insert(c.spriteKey + "|" + c.spriteFile).second)
        Log::Warning("missing sprite " + c.spriteKey + " drawn as a box (" + c.source + ")");
    const RectF box = c.Bounds();
    const RectF pixels = mFit.ToPixels(box);
    const SDL_Color fill = ToSdl(Times(kMissingTint, c.color));
    SDL_SetRenderDrawColor(mRenderer, fill.r, fill.g, fill.b, fill.a);
    const SDL_FRect rect{pixels.x, pixels.y, pixels.w, pixels.h};
    SDL_RenderFillRectF(mRenderer, &rect);
    SDL_SetRenderDrawColor(mRenderer, 255, 255, 255, fill.a);
    SDL_RenderDrawRectF(mRenderer, &rect);
    const std::string& name = c.spriteKey.empty() ? c.spriteFile : c.spriteKey;
    mText.DrawLabel(name, box, {1, 1, 1, c.color.a}, std::clamp(box.h / 4, 12.0f, 28.0f), mFit);
}

}  // namespace engine
