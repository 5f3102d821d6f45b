// The least that a program can do to fill the screen: the reference for the time to the first picture.
#include <SDL.h>

#include <cstdlib>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1920, 1080, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Event event;
    do {
        SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0x44AA66);
        SDL_UpdateWindowSurface(window);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    SDL_Quit();
    return EXIT_SUCCESS;
}
