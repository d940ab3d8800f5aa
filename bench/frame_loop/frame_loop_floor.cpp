// Trivial SDL programs of the game's window size, the floor for the game's CPU per second of wall time:
//   text     redraws one text at 60 frames a second
//   events   redraws only when an event comes
//   tiles    moves rectangles at 60 frames a second
//   music    moves rectangles at 60 frames a second and plays a tone through the sound device
//   rows     scrolls a screenful of rows (a card, a title and a line under it, the texts made once) under
//            a header and a footer at 60 frames a second, as a song list does
// The window is WIDTHxHEIGHT (540x960 unless given). It runs until SIGTERM, then prints the frame times'
// median and 99th percentile.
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

// A row's title and the line under it, rendered once.
struct RowText {
    SDL_Texture* title = nullptr;
    SDL_Texture* line = nullptr;
    int titleWidth = 0;
    int titleHeight = 0;
    int lineWidth = 0;
    int lineHeight = 0;
};

SDL_Texture* textTexture(SDL_Renderer* renderer, TTF_Font* face, const std::string& text, int& w, int& h) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    return texture;
}

std::vector<RowText> makeRowTexts(SDL_Renderer* renderer, TTF_Font* face) {
    std::vector<RowText> texts(12);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        RowText& t = texts[i];
        t.title = textTexture(renderer, face, "Song number " + std::to_string(i + 1), t.titleWidth, t.titleHeight);
        t.line = textTexture(renderer, face, "Artist " + std::to_string(i + 1) + "  3:0" + std::to_string(i % 10),
                             t.lineWidth, t.lineHeight);
    }
    return texts;
}

// Nine rows a window high moving up by a third of a row a frame, each a card with its two texts, under a
// header and above a footer that stay.
void drawRows(SDL_Renderer* renderer, const std::vector<RowText>& texts, int width, int height, int frame) {
    const int row = height / 9;
    const int shift = (frame * row / 3) % row;
    for (int i = 0; i <= 9; ++i) {
        const int y = i * row - shift;
        const RowText& text = texts[static_cast<std::size_t>(i + frame / 3) % texts.size()];
        SDL_SetRenderDrawColor(renderer, 44, 52, 70, 255);
        SDL_Rect card{width / 24, y + row / 12, width - width / 12, row - row / 6};
        SDL_RenderFillRect(renderer, &card);
        SDL_Rect title{card.x + row, y + row / 6, text.titleWidth, text.titleHeight};
        SDL_RenderCopy(renderer, text.title, nullptr, &title);
        SDL_Rect line{card.x + row, title.y + text.titleHeight, text.lineWidth / 2, text.lineHeight / 2};
        SDL_RenderCopy(renderer, text.line, nullptr, &line);
    }
    SDL_SetRenderDrawColor(renderer, 30, 34, 44, 255);
    const SDL_Rect bars[] = {{0, 0, width, row}, {0, height - row, width, row}};
    SDL_RenderFillRects(renderer, bars, 2);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "text";
    const char* font = argc > 2 ? argv[2] : "assets/fonts/DejaVuSans.ttf";
    int width = 540;
    int height = 960;
    const bool sized = argc <= 3 || std::sscanf(argv[3], "%dx%d", &width, &height) == 2;
    if ((mode != "text" && mode != "events" && mode != "tiles" && mode != "music" && mode != "rows") || !sized ||
        width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: frame_loop_floor text|events|tiles|music|rows [FONT [WIDTHxHEIGHT]]\n");
        return 2;
    }
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    // The renderer the game asks for, so the two compare.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* face = TTF_OpenFont(font, 32);
    if (!window || !renderer || !face) {
        std::fprintf(stderr, "cannot start: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<RowText> rowTexts;
    if (mode == "rows") rowTexts = makeRowTexts(renderer, face);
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
            // Four lanes of five tiles a quarter of the window high, moving down by a 120th of it a frame.
            const int lane = width / 4;
            const int tile = height / 4;
            SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
            for (int column = 0; column < 4; ++column) {
                for (int row = 0; row < 5; ++row) {
                    const int y = (frame * height / 120 + row * tile + column * tile / 4) % (5 * tile) - tile;
                    SDL_Rect where{column * lane + 2, y, lane - 4, tile - 4};
                    SDL_RenderFillRect(renderer, &where);
                }
            }
        } else if (mode == "rows") {
            drawRows(renderer, rowTexts, width, height, frame);
        } else {
            const std::string label = "Frame " + std::to_string(frame);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(face, label.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_Rect where{40, height / 2 - 40, surface->w, surface->h};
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
    for (RowText& t : rowTexts) {
        SDL_DestroyTexture(t.title);
        SDL_DestroyTexture(t.line);
    }
    if (audio) SDL_CloseAudioDevice(audio);
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
