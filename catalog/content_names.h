#pragma once

#include <span>
#include <string>
#include <string_view>

namespace keyfall::catalog {

// The four spellings of a row's content, as its stored record and its addresses carry them.
struct ContentNames {
    std::string contentName;  // "HappyBirthday": the timeline's resource name
    std::string assetName;    // "happybirthday": the content name in lower case
    std::string eventId;      // "HappyBirthdayTrack": the content name and "Track"
    std::string fileName;     // "happy_birthday": the key in lower case, a "_" before each word and number
};

// A row whose names the rules do not give; an empty field follows the rules.
struct ContentNameException {
    std::string_view key;
    std::string_view contentName = {};  // a row with an archive of its own that plays another row's content
    std::string_view eventId = {};
    std::string_view fileName = {};
};

// Every exception, one per key.
std::span<const ContentNameException> contentNameExceptions();

// The names the rules give a key, a name in upper camel case ("HappyBirthday", "SuperHeroThemeSong1").
ContentNames namesByRule(std::string_view key);
// The names of the row with this key: those of the rules, unless an exception gives its own.
ContentNames contentNamesOf(std::string_view key);

}  // namespace keyfall::catalog
