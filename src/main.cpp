// The game program.
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "torvasse2: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Torvasse 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080,
                                          600, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "torvasse2: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::fprintf(stderr, "torvasse2: cannot draw into the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    {
        pf::Stage stage(1080, 600, 0x000000);
        pf::Renderer renderer(sdl);
        bool running = true;
        while (running) {
            const Uint64 frameStart = SDL_GetTicks64();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEMOTION:
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    // Window points to stage points through the letterbox fit of the last frame (the
                    // renderer's output may be larger than the window on high-density screens).
                    int ww = 1, wh = 1, ow = 1, oh = 1;
                    SDL_GetWindowSize(window, &ww, &wh);
                    SDL_GetRendererOutputSize(sdl, &ow, &oh);
                    float mx = e.type == SDL_MOUSEMOTION ? float(e.motion.x) : float(e.button.x);
                    float my = e.type == SDL_MOUSEMOTION ? float(e.motion.y) : float(e.button.y);
                    pf::Point p =
                        renderer.viewport().toStage({mx * float(ow) / float(ww), my * float(oh) / float(wh)});
                    if (e.type == SDL_MOUSEMOTION)
                        stage.pointerMove(p.x, p.y);
                    else if (e.type == SDL_MOUSEBUTTONDOWN)
                        stage.pointerDown(p.x, p.y);
                    else
                        stage.pointerUp(p.x, p.y);
                    break;
                }
                default:
                    break;
                }
            }
            renderer.drawStage(stage); // refits to the window every frame, so resizing just works
            SDL_RenderPresent(sdl);
            // Without vertical sync (some drivers, virtual screens) do not spin: about 60 frames a second.
            const Uint64 spent = SDL_GetTicks64() - frameStart;
            if (spent < 16) SDL_Delay(Uint32(16 - spent));
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
