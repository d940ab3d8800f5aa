// Trivial SDL programs of the game's window size, the floor for the game's CPU per second of wall time:
//   text     redraws one text at 60 frames a second
//   events   redraws only when an event comes
//   tiles    moves rectangles at 60 frames a second
//   music    moves rectangles at 60 frames a second and plays a tone through the sound device
// It runs until SIGTERM, then prints the frame times' median and 99th percentile.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::atomic<bool> stopped{false};

void stop(int) { stopped = true; }

void playTone(void* userdata, Uint8* stream, int length) {
    auto* phase = static_cast<double*>(userdata);
    auto* samples = reinterpret_cast<float*>(stream);
    const int count = length / static_cast<int>(sizeof(float));
    for (int i = 0; i < count; i += 2) {
        const auto value = static_cast<float>(0.2 * std::sin(*phase));
        samples[i] = value;
        samples[i + 1] = value;
        *phase += 2 * M_PI * 440 / 48000;
    }
}

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "text";
    const char* font = argc > 2 ? argv[2] : "assets/fonts/DejaVuSans.ttf";
    if (mode != "text" && mode != "events" && mode != "tiles" && mode != "music") {
        std::fprintf(stderr, "usage: frame_loop_floor text|events|tiles|music [FONT]\n");
        return 2;
    }
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    // The renderer the game asks for, so the two compare.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* face = TTF_OpenFont(font, 32);
    if (!window || !renderer || !face) {
        std::fprintf(stderr, "cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "renderer %s\n", info.name);
    double phase = 0;
    SDL_AudioDeviceID audio = 0;
    if (mode == "music") {
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = playTone;
        want.userdata = &phase;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio) SDL_PauseAudioDevice(audio, 0);
    }
    std::vector<double> frameTimes;
    double last = seconds();
    const Uint32 period = 1000 / 60;
    Uint32 nextFrame = SDL_GetTicks() + period;
    for (int frame = 0; !stopped; ++frame) {
        SDL_Event event;
        bool draw = mode != "events" || frame == 0;
        if (mode == "events") {
            if (SDL_WaitEventTimeout(&event, 100)) {
                draw = true;
                while (SDL_PollEvent(&event)) {
                }
            }
        } else {
            while (SDL_PollEvent(&event)) {
            }
        }
        if (!draw) continue;
        SDL_SetRenderDrawColor(renderer, 20, 24, 32, 255);
        SDL_RenderClear(renderer);
        if (mode == "tiles" || mode == "music") {
            SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
            for (int lane = 0; lane < 4; ++lane) {
                for (int row = 0; row < 5; ++row) {
                    SDL_Rect tile{lane * 135 + 2, (frame * 8 + row * 240 + lane * 60) % 1200 - 240, 131, 236};
                    SDL_RenderFillRect(renderer, &tile);
                }
            }
        } else {
            const std::string label = "Frame " + std::to_string(frame);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(face, label.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_Rect where{40, 440, surface->w, surface->h};
            SDL_RenderCopy(renderer, texture, nullptr, &where);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(surface);
        }
        SDL_RenderPresent(renderer);
        const double now = seconds();
        if (frame > 0) frameTimes.push_back(now - last);
        last = now;
        if (mode != "events") {
            const Uint32 ticks = SDL_GetTicks();
            if (ticks < nextFrame) SDL_Delay(nextFrame - ticks);
            nextFrame = std::max(nextFrame + period, SDL_GetTicks());
        }
    }
    if (!frameTimes.empty()) {
        std::sort(frameTimes.begin(), frameTimes.end());
        const double p50 = frameTimes[frameTimes.size() / 2];
        const double p99 = frameTimes[std::min(frameTimes.size() - 1, frameTimes.size() * 99 / 100)];
        std::printf("frames %zu p50 %.2f ms p99 %.2f ms\n", frameTimes.size() + 1, p50 * 1000, p99 * 1000);
    }
    if (audio) SDL_CloseAudioDevice(audio);
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
