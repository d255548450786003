#include <SDL_image.h>

#include <charconv>
#include <chrono>
#include <string_view>
#include <thread>

// The least that a frame can cost: one opaque picture over the whole window, 60 times a second, written without
// blending over what was there, so that nothing is cleared first. The game's own start-up time, processor use and
// memory are judged against this program's. Usage: bare-loop PICTURE [WIDTHxHEIGHT].
int main(int argc, char** argv) {
    int width = 1280;
    int height = 720;
    if (argc != 2 && argc != 3) return EXIT_FAILURE;
    if (argc == 3) {
        const std::string_view size = argv[2];
        const size_t by = size.find('x');
        if (by == std::string_view::npos || std::from_chars(size.data(), size.data() + by, width).ec != std::errc{} ||
            std::from_chars(size.data() + by + 1, size.data() + size.size(), height).ec != std::errc{})
            return EXIT_FAILURE;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Bare loop", 0, 0, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture || SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE) != 0) return EXIT_FAILURE;

    for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / 60));
    }
    SDL_Quit();
}
