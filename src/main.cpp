// The game program: a window showing the launcher, then the GPU scene, driven by the application object's
// native frames.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "core/Game.h"
#include "core/Main.h"
#include "core/Options.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "mobile/VerifyTool.h"
#include "platform/assets/LibraryCaches.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/input/SystemPointer.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/FileDialog.h"
#include "platform/system/StageRate.h"
#include "platform/system/Timer.h"
#include "platform/system/WindowFit.h"

namespace {

SDL_Window* window = nullptr;

bool setFullscreen(bool on) {
    return window && SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

// The chosen size, shrunk to what the display can show: a window taller than the screen hides the
// launcher's buttons.
bool resizeWindow(int width, int height) {
    if (!window) return false;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return true;
    }
    pf::WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
    const pf::WindowRect r = pf::fitWindow(width, height, {usable.x, usable.y, usable.w, usable.h}, frame);
    SDL_SetWindowSize(window, r.width, r.height);
    SDL_SetWindowPosition(window, r.x, r.y);
    return true;
}

// The system pointer as the game wants it: hidden or shown, the hand over buttons.
void applySystemPointer() {
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    static int shown = -1;
    static int handShown = -1;
    const int wantShown = pf::SystemPointer::hidden() ? 0 : 1;
    if (wantShown != shown) SDL_ShowCursor(wantShown ? SDL_ENABLE : SDL_DISABLE);
    shown = wantShown;
    const int wantHand = pf::SystemPointer::hand() ? 1 : 0;
    if (wantHand != handShown && arrow && hand) SDL_SetCursor(wantHand ? hand : arrow);
    handShown = wantHand;
}

} // namespace

int main(int, char**) {
    const pf::LibraryCaches caches; // goes last
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "torvasse2: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int result = 0;
    {
        Main app;
        // The window comes first: the launcher sizes it to the player's choice as it sets up.
        window = SDL_CreateWindow("Torvasse 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Main::DOCUMENT_WIDTH,
                                  Main::DOCUMENT_HEIGHT, SDL_WINDOW_RESIZABLE);
        SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!window || !sdl) {
            std::fprintf(stderr, "torvasse2: cannot open a window: %s\n", SDL_GetError());
            result = 1;
        } else {
            Main::setWindowFullscreen = &setFullscreen;
            Main::resizeWindow = &resizeWindow;
            pf::TextField::openLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
            Main::windowWidth = Main::DOCUMENT_WIDTH;
            Main::windowHeight = Main::DOCUMENT_HEIGHT;
            pf::Renderer renderer(sdl);
            app.init();
            SDL_GetWindowSize(window, &Main::windowWidth, &Main::windowHeight);
            const Uint64 frequency = SDL_GetPerformanceFrequency();
            Uint64 next = SDL_GetPerformanceCounter();
            // The document (launcher, minigame, platform panels) until the GPU scene exists.
            auto present = [&] {
                if (Main::renderer) {
                    renderer.drawStage(Main::renderer->stage());
                } else {
                    renderer.drawStage(app.documentStage());
                    Main::documentViewport = renderer.viewport();
                }
                SDL_RenderPresent(sdl);
            };
            bool away = false;
            bool quitWaits = false;
            while (!Main::quitRequested) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    // A close asked for while a file dialog is up waits for the dialog's answer.
                    if (e.type == SDL_QUIT && !quitWaits) {
                        quitWaits = true;
                        pf::FileDialog::whenClosed([&quitWaits] {
                            quitWaits = false;
                            VerifyTool::quitApplication();
                        });
                    }
                    if (e.type == SDL_WINDOWEVENT) {
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                            app.onResize(e.window.data1, e.window.data2);
                        if (e.window.event == SDL_WINDOWEVENT_LEAVE) Main::leaveFunction();
                        // Losing the focus and minimising come together: one deactivation, one activation.
                        const bool leaving = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                             e.window.event == SDL_WINDOWEVENT_MINIMIZED;
                        const bool back = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED;
                        if (leaving && !away) {
                            away = true;
                            Main::deactivated();
                        } else if (back && away) {
                            away = false;
                            Main::activated();
                        }
                    }
                    pf::Input::handleEvent(e);
                }
                // Paced by the stage's frame rate; at 0 no frame runs and the loop only waits for events.
                const bool frames = pf::StageRate::get() > 0;
                if (!frames) {
                    // No frames at a rate of 0, but timers and network replies go on.
                    pf::Timer::pollAll();
                    pf::net::HttpClient::pollShared();
                    pf::FileDialog::poll();
                    // A file dialog took the focus, so the game waits as in the background, but its window
                    // stays drawn behind the dialog rather than left blank where the dialog moved off it.
                    if (pf::FileDialog::isOpen()) present();
                }
                if (frames) {
                    app.nativeFrame();
                    applySystemPointer();
                    present();
                }
                const int rate = frames ? pf::StageRate::get() : 10;
                next += frequency / Uint64(rate);
                const Uint64 now = SDL_GetPerformanceCounter();
                if (next > now)
                    SDL_Delay(Uint32((next - now) * 1000 / frequency));
                else
                    next = now;
            }
            // The last play-time report may still be on its way; it gets a short while, not a hang.
            const Uint64 giveUp =
                SDL_GetTicks64() + Uint64(VerifyQimboAntiaddiction::LAST_HEART_WAIT_MS);
            while (VerifyQimboAntiaddiction::lastHeartPending() && SDL_GetTicks64() < giveUp)
                pf::net::HttpClient::shared().wait(20);
            Main::setWindowFullscreen = nullptr;
            Main::resizeWindow = nullptr;
            pf::TextField::openLink = nullptr;
        }
        Game::reset();
        // Also ends a file dialog still open.
        Main::reset();
        // The music's composing worker ends, then the mixer closes: both before SDL shuts down.
        pf::Audio::close();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return result;
}
