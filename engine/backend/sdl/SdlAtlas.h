#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {

// Small pictures (sprites, text) packed into shared textures (pages), so that consecutive sprites
// and texts draw from one texture and go to the renderer as one draw call. Pictures are packed on
// shelves; each is surrounded by a copy of its own edge pixels, so linear filtering at its edges
// reads what it would read at the edge of a texture of its own. The place of a released picture
// is taken by later ones of its shelf's height; a page whose pictures have all been released is
// packed afresh.
class SdlAtlas {
  public:
    // Where a picture lies: its page and the rectangle of its own pixels there.
    struct Region {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{0, 0, 0, 0};
        size_t page = 0;
    };

    SdlAtlas(SDL_Renderer* renderer, int pageSize = 2048);
    ~SdlAtlas();
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    // Copies a picture into a page; none when it is larger than a page allows or a page cannot
    // be made.
    std::optional<Region> Add(SDL_Surface* picture);
    void Release(const Region& region);
    // A white picture (opaque white however it is filtered), made once: one-colour geometry drawn
    // from it tinted by its vertex colours shares a page with the pictures around it. None when no
    // page can be made.
    std::optional<Region> White();
    size_t Pages() const { return mPages.size(); }
    int PageSize() const { return mPageSize; }

  private:
    // A run of free columns on a shelf.
    struct Gap {
        int x = 0, width = 0;
    };
    struct Shelf {
        int y = 0, height = 0, nextX = 0;
        std::vector<Gap> gaps;  // released slots before nextX, left to right, none touching
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextY = 0;
        int pictures = 0;
    };
    // Room for a w x h slot (picture and border) on the page; none when it is full.
    std::optional<SDL_Point> Place(Page& page, int w, int h) const;
    // Where on the shelf a slot w wide fits: a gap, else its free end; none when full.
    std::optional<int> Room(const Shelf& shelf, int w) const;
    static void Free(Shelf& shelf, Gap slot);
    bool Upload(SDL_Texture* texture, SDL_Surface* picture, SDL_Point slot);
    Page* NewPage();

    SDL_Renderer* mRenderer;
    int mPageSize;
    std::vector<Page> mPages;
    std::optional<Region> mWhite;
};

}  // namespace engine
