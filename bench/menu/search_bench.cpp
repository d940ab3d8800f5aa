// One keystroke in the search box: the whole built-in catalog's titles matched against the text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalog/built_in_catalog.h"
#include "platform/unicode/text_matching.h"

namespace {

// The titles are copied out before the loop, so building the song records is not timed and only
// the matching is.
void BM_SearchCatalogTitles(benchmark::State& state, const std::string& query) {
    std::vector<std::string> titles;
    for (const auto& song : keyfall::catalog::getListSong1("https://content.example/"))
        titles.push_back(song->songName);
    for (auto _ : state) {
        int found = 0;
        // Adds up the matches; handing the sum to DoNotOptimize keeps the compiler from dropping
        // the search.
        for (const std::string& title : titles) found += keyfall::unicode::containsIgnoringCase(title, query);
        benchmark::DoNotOptimize(found);
    }
    state.counters["titles"] = static_cast<double>(titles.size());
}

BENCHMARK_CAPTURE(BM_SearchCatalogTitles, one_letter, std::string("a"));
BENCHMARK_CAPTURE(BM_SearchCatalogTitles, word, std::string("LOVE"));
// A capital N with tilde, so the case-insensitive match has to deal with a letter outside ASCII.
BENCHMARK_CAPTURE(BM_SearchCatalogTitles, non_ascii, std::string("SE\u00d1"));

}  // namespace
