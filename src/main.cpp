// The game program: a window showing the GPU scene, driven by the application object's native frames.
#include <SDL.h>

#include <cstdio>

#include "core/Game.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GpuScene.h"

namespace {

SDL_Window* window = nullptr;

// SDL key to the key codes the game's key table uses.
int keyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return int(k - SDLK_a) + 65;
    if (k >= SDLK_0 && k <= SDLK_9) return int(k - SDLK_0) + 48;
    switch (k) {
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    default: return -1;
    }
}

bool setFullscreen(bool on) {
    return window && SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

pf::Point toStage(const pf::Renderer& r, int x, int y) { return r.viewport().toStage(pf::Point{float(x), float(y)}); }

} // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "torvasse2: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    Main app;
    app.init();
    const int width = Options::widescreenMode ? 1080 : 800;
    window = SDL_CreateWindow("Torvasse 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, 600,
                              SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "torvasse2: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::fprintf(stderr, "torvasse2: cannot draw into the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    Main::setWindowFullscreen = &setFullscreen;
    Main::windowWidth = width;
    Main::windowHeight = 600;
    {
        pf::Renderer renderer(sdl);
        // Shown until the GPU scene exists: the launcher's own stage.
        pf::Stage launcherStage(width, 600, 0x000000);
        Uint64 next = SDL_GetPerformanceCounter();
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        while (!Main::quitRequested) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                case SDL_QUIT: Main::closeApplication(); break;
                case SDL_KEYDOWN:
                    if (!e.key.repeat) Keys::keyDownGet(keyCode(e.key.keysym.sym));
                    break;
                case SDL_KEYUP: Keys::keyUpGet(keyCode(e.key.keysym.sym)); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        const auto p = toStage(renderer, e.button.x, e.button.y);
                        Main::pointerDown(p.x, p.y);
                    } else if (e.button.button == SDL_BUTTON_RIGHT) {
                        Keys::rightMouseIsDown = true;
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        Main::pointerUp();
                    else if (e.button.button == SDL_BUTTON_RIGHT)
                        Keys::rightMouseIsDown = false;
                    break;
                case SDL_MOUSEMOTION: {
                    const auto p = toStage(renderer, e.motion.x, e.motion.y);
                    Main::enterFunction(p.x, p.y);
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) app.onResize(e.window.data1, e.window.data2);
                    if (e.window.event == SDL_WINDOWEVENT_LEAVE) Main::leaveFunction();
                    break;
                default: break;
                }
            }
            app.nativeFrame();
            renderer.drawStage(Main::renderer ? Main::renderer->stage() : launcherStage);
            SDL_RenderPresent(sdl);

            const int rate = Options::stageFrameRate > 0 ? Options::stageFrameRate : 1;
            next += frequency / Uint64(rate);
            const Uint64 now = SDL_GetPerformanceCounter();
            if (next > now)
                SDL_Delay(Uint32((next - now) * 1000 / frequency));
            else
                next = now;
        }
    }
    Game::reset();
    Main::reset();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
