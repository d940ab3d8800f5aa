// Chooses libaubio's onset method and threshold on the tuning songs: prints, for each, the precision,
// recall, their harmonic mean and the median error of the tiles placed at hard, then the pair with the
// highest harmonic mean.
//   KEYFALL_ASSET_DIR=build/assets build/bench/own_music/own_music_onset_tuning
#include <cstdio>
#include <string>
#include <vector>

#include "own_music/song_analysis.h"
#include "tests/own_music/fixtures/known_songs.h"
#include "tests/own_music/fixtures/tile_accuracy.h"

using namespace keyfall::own_music;

int main() {
    const std::vector<testing::KnownSong> songs = testing::tuningSongs();
    std::printf("%-10s %9s %9s %6s %6s %10s\n", "method", "threshold", "precision", "recall", "f1", "median_ms");
    double bestF1 = 0;
    std::string best;
    for (const char* method : {"hfc", "energy", "complex", "phase", "specdiff", "kl", "mkl", "specflux"}) {
        for (double threshold : {0.1, 0.2, 0.3, 0.5, 0.8, 1.2}) {
            testing::TileAccuracy total;
            for (const testing::KnownSong& song : songs) {
                const AnalysedSong analysed =
                    analyseSong(song.name, song.file, Difficulty::Hard, {method, threshold, -60});
                total += testing::measureTiles(analysed.tiles, song.onsets, Difficulty::Hard);
            }
            const double f1 = 2 * total.precision() * total.recall() / (total.precision() + total.recall());
            std::printf("%-10s %9.2f %9.3f %6.3f %6.3f %10.1f\n", method, threshold, total.precision(), total.recall(),
                        f1, total.medianErrorMs());
            if (f1 > bestF1) {
                bestF1 = f1;
                best = std::string(method) + " " + std::to_string(threshold);
            }
        }
    }
    std::printf("best: %s\n", best.c_str());
}
