/*
 * Turns a catalog key in upper camel case into the four spellings that its record and addresses
 * carry. The rules fill in all four names first, then a match in the exceptions table overwrites
 * just the names it sets. Nothing is kept between calls, and a key that no row uses still gets
 * names.
 */
#include "catalog/content_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace keyfall::catalog {

namespace {

// Names the rules do not give: spellings published before them, which stored records and the content
// server keep, and rows with an archive of their own that play another row's content.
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

// The cast matters where char is signed: std::tolower is undefined for negative values other than
// EOF, such as the bytes of an accented letter.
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
        // A digit starts a word only after a non-digit, so "Song12" gives "song_12". Runs of
        // capitals are split as well: "DNAVelto" would become "d_n_a_velto", hence its exception.
        if (i > 0 && (isUpper(name[i]) || (isDigit(name[i]) && !isDigit(name[i - 1])))) snake += '_';
        snake += lower(name[i]);
    }
    return snake;
}

}  // namespace

std::span<const ContentNameException> contentNameExceptions() { return exceptions; }

ContentNames namesByRule(std::string_view key) {
    ContentNames names;
    names.contentName = key;
    names.assetName = lowerCase(key);
    names.eventId = names.contentName + "Track";
    names.fileName = snakeCase(key);
    return names;
}

ContentNames contentNamesOf(std::string_view key) {
    ContentNames names = namesByRule(key);
    const auto exception = std::ranges::find(exceptions, key, &ContentNameException::key);
    if (exception == std::end(exceptions)) return names;
    // Content, asset and track names change together while fileName stays the key's own:
    // "FelizNavidadDogPiano" gets "FelizNavidadTrack" but keeps "feliz_navidad_dog_piano".
    if (!exception->contentName.empty()) {
        ContentNames content = namesByRule(exception->contentName);
        names.contentName = std::move(content.contentName);
        names.assetName = std::move(content.assetName);
        names.eventId = std::move(content.eventId);
    }
    // Applied after the content step, so that an eventId of the exception's own wins over the
    // derived one.
    if (!exception->eventId.empty()) names.eventId = exception->eventId;
    if (!exception->fileName.empty()) names.fileName = exception->fileName;
    return names;
}

}  // namespace keyfall::catalog
