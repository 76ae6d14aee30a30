/* The yardstick for the window's start-up and memory: the least an SDL2
 * program can do to show the screen, a 1280x960 window presenting one
 * 640x350 texture, then waiting for its window to close. Built and run by
 * measure_window.sh. With the argument "software" it asks for the software
 * renderer with framebuffer acceleration off, as the window host does where
 * there is no GPU; without it SDL takes its default renderer. */
#include <SDL.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "software") == 0) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 350);
    static Uint32 pixels[640 * 350];
    for (int i = 0; i < 640 * 350; ++i) pixels[i] = 0x5555FF;
    SDL_UpdateTexture(texture, NULL, pixels, 640 * 4);
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderCopy(renderer, texture, NULL, NULL);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_Quit();
    return 0;
}
