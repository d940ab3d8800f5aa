#include "catalog/content_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace keyfall::catalog {

namespace {

// Names the first releases published before the rules held; stored records and the content server keep them.
constexpr ContentNameException exceptions[] = {
    {.key = "JingleBell", .eventId = "MyFirstSongTrack"},
    {.key = "AngelsWeHaveHeardOnHigh", .eventId = "AngelsTrack"},
    {.key = "DeckTheHall", .eventId = "DeckTheHallsTrack"},
    {.key = "Heathens", .eventId = "HeathenTrack"},
    {.key = "Closer", .eventId = "CloserPianoTrack"},
    {.key = "KissTheRain", .eventId = "KissTheRain"},
    {.key = "EndlessLove", .eventId = "EndlessLove"},
    {.key = "DNAVelto", .fileName = "dna_velto"},
    {.key = "FelizNavidadDogPiano", .contentName = "FelizNavidad"},
    {.key = "CarolTheBellDogPiano", .contentName = "CarolTheBell"},
};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string lowerCase(std::string_view name) {
    std::string lowered(name);
    std::ranges::transform(lowered, lowered.begin(), lower);
    return lowered;
}

// "SuperHeroThemeSong1" -> "super_hero_theme_song_1"; each capital starts a word, so "INeedU" -> "i_need_u".
std::string snakeCase(std::string_view name) {
    std::string snake;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && (isUpper(name[i]) || (isDigit(name[i]) && !isDigit(name[i - 1])))) snake += '_';
        snake += lower(name[i]);
    }
    return snake;
}

std::string orDerived(std::string_view exception, std::string derived) {
    return exception.empty() ? std::move(derived) : std::string(exception);
}

}  // namespace

std::span<const ContentNameException> contentNameExceptions() { return exceptions; }

ContentNames contentNamesOf(std::string_view key) {
    const auto found = std::ranges::find(exceptions, key, &ContentNameException::key);
    const ContentNameException exception = found == std::end(exceptions) ? ContentNameException{.key = key} : *found;
    ContentNames names;
    names.contentName = orDerived(exception.contentName, std::string(key));
    names.assetName = lowerCase(names.contentName);
    names.eventId = orDerived(exception.eventId, names.contentName + "Track");
    names.fileName = orDerived(exception.fileName, snakeCase(key));
    return names;
}

}  // namespace keyfall::catalog
