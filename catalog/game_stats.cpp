/*
 * Keeps the player's totals, settings, lane keys, window place and user record in a preference
 * store, and the user's password in a credential store. attach() must come first: it sets the
 * shared pointers to both stores, and preferences() and credentials() throw without them. Getters
 * supply a default for a missing value, and several also clamp or reject what they read, so a bad
 * stored value does not reach the game. The current song's score and stars go to the shared
 * songInfo object instead.
 */
#include "catalog/game_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/storage/credential_store.h"
#include "platform/storage/database_recovery.h"
#include "platform/storage/preference_store.h"

namespace keyfall::catalog {

namespace {
// Serves as the default in getTotalDiamonds and in the store's measure; the two must agree, or a
// store without the key would be compared by a different total than the player sees.
constexpr std::int64_t startingDiamonds = 15;
constexpr std::int64_t firstSongId = 1;
constexpr std::int32_t fullVolume = 100;

std::string laneKeyName(std::size_t lane) { return GameStats::PREF_LANE_KEY_PREFIX + std::to_string(lane); }

// Floats are read back truncated toward zero (the last song id; the totals of a store from before).
std::int64_t truncated(float stored) { return static_cast<std::int64_t>(stored); }

std::int64_t withinTotals(std::int64_t total) { return std::clamp<std::int64_t>(total, 0, GameStats::MAX_TOTAL); }

// The total plus `amount`, saturated at both ends; `total` is within them already.
std::int64_t added(std::int64_t total, std::int64_t amount) {
    // Comparing before adding avoids signed overflow, and needs a total from 0 to MAX_TOTAL. With
    // a total of 10, an amount of -11 is below -10 and gives 0, while 5 gives 15.
    if (amount > GameStats::MAX_TOTAL - total) return GameStats::MAX_TOTAL;
    if (amount < -total) return 0;
    return total + amount;
}

// Stores from before held the totals as floats. Read once, as the player last saw them, and kept as
// integers from then on; both in one commit, so a crash leaves both old or both moved. Start-up has
// refused a store with a total out of range; one that was never checked is brought within it.
void moveFloatTotalsToIntegers(storage::PreferenceStore& prefs) {
    // NaN marks a missing float because 0 is a valid total. It never equals itself, so the tests
    // use isnan.
    const float absent = std::numeric_limits<float>::quiet_NaN();
    const char* keys[] = {GameStats::PREF_TOTAL_SCORES, GameStats::PREF_TOTAL_DIAMONDS};
    // Nothing is written for a store that holds no float: it may be read while another program writes it.
    if (std::none_of(std::begin(keys), std::end(keys),
                     [&](const char* key) { return !std::isnan(prefs.getFloat(key, absent)); }))
        return;
    prefs.inOneCommit([&] {
        for (const char* key : keys) {
            const float old = prefs.getFloat(key, absent);
            if (std::isnan(old)) continue;
            // The clamp comes before the cast, as converting an out-of-range floating value to an
            // integer is undefined. A stored 12.75 becomes 12 and -3 becomes 0.
            const double limit = static_cast<double>(GameStats::MAX_TOTAL);
            prefs.setInt64(key, static_cast<std::int64_t>(std::clamp(static_cast<double>(old), 0.0, limit)));
        }
    });
}

// Selects a key whose total is bad, and no row when both are in range or missing. 'real' is
// allowed so that a store with float totals passes before attach() converts them. The typeof test
// also catches NULL, for which the comparisons alone would not be true.
std::string totalRangeCheck() {
    return "SELECT key FROM preference WHERE key IN ('" + std::string(GameStats::PREF_TOTAL_SCORES) + "', '" +
           GameStats::PREF_TOTAL_DIAMONDS +
           "') AND (typeof(value) NOT IN ('integer', 'real') OR value < 0 OR value > " +
           std::to_string(GameStats::MAX_TOTAL) + ") LIMIT 1";
}

// A missing row makes the inner SELECT NULL, and coalesce then gives `absent`: 15 for diamonds, 0
// for the score. The key is pasted into the SQL, so it must contain no quote.
std::string totalMeasure(const char* key, std::int64_t absent) {
    return "SELECT coalesce((SELECT value FROM preference WHERE key = '" + std::string(key) + "'), " +
           std::to_string(absent) + ")";
}
}  // namespace

void GameStats::attach(storage::PreferenceStore& prefs, storage::CredentialStore& creds,
                       const GameStatsSettings& settings) {
    // Only the addresses are kept, so both stores must outlive their use here. The cached audio
    // offset is dropped because it came from the store attached before.
    preferenceStore = &prefs;
    credentialStore = &creds;
    audioOffsetMs.reset();
    packageName = settings.packageName;
    feedbackEmail = settings.feedbackEmail;
    defaultPassword = settings.defaultUserPassword;
    moveFloatTotalsToIntegers(prefs);
}

// Built once from constants and the preference store's own shape, so it can be asked for before
// attach().
const storage::StoreShape& GameStats::storeShape() {
    static const storage::StoreShape shape = [] {
        storage::StoreShape made = storage::PreferenceStore::shape();
        made.checks.push_back({totalRangeCheck(), "holds a total below zero or beyond what play can earn"});
        made.measures.push_back(totalMeasure(PREF_TOTAL_SCORES, 0));
        made.measures.push_back(totalMeasure(PREF_TOTAL_DIAMONDS, startingDiamonds));
        return made;
    }();
    return shape;
}

storage::PreferenceStore& GameStats::preferences() {
    if (!preferenceStore) throw std::logic_error("the player's stats are used before the preference store is attached");
    return *preferenceStore;
}

storage::CredentialStore& GameStats::credentials() {
    if (!credentialStore) throw std::logic_error("the player's stats are used before the credential store is attached");
    return *credentialStore;
}

std::int64_t GameStats::getTotalScore() { return withinTotals(preferences().getInt64(PREF_TOTAL_SCORES, 0)); }

void GameStats::setTotalScore(std::int64_t score) {
    // The argument is added to the stored total: with 100 stored, 40 makes 140 and -150 makes 0.
    preferences().setInt64(PREF_TOTAL_SCORES, added(getTotalScore(), score));
}

std::int64_t GameStats::getTotalDiamonds() {
    return withinTotals(preferences().getInt64(PREF_TOTAL_DIAMONDS, startingDiamonds));
}

void GameStats::setTotalDiamonds(std::int64_t totalDiamonds) {
    // Also adds, so a negative amount spends. Spending more than is held leaves 0 and reports
    // nothing, so callers must check the balance first. On a store without the key, adding 5
    // writes 20.
    preferences().setInt64(PREF_TOTAL_DIAMONDS, added(getTotalDiamonds(), totalDiamonds));
}

void GameStats::addToTotals(std::int64_t score, std::int64_t totalDiamonds) {
    preferences().inOneCommit([&] {
        setTotalScore(score);
        setTotalDiamonds(totalDiamonds);
    });
}

void GameStats::setCurrentScore(std::int32_t currentScore) {
    // A score without a current song is an error here, while updateNumberStarReach ignores the
    // call.
    if (!songInfo) throw std::logic_error("setCurrentScore needs a current playing song");
    songInfo->setCurrentScore(currentScore);
}

void GameStats::updateNumberStarReach(std::int32_t starReach) {
    if (songInfo) songInfo->temporaryNumberStarsReach = starReach;
}

void GameStats::setLastestPlayingSongId(std::int64_t id) {
    // A float holds whole numbers exactly only up to 16777216, so ids must stay within that to be
    // read back unchanged.
    preferences().setFloat(PREF_LASTEST_SONG_ID, static_cast<float>(id));
}

std::int64_t GameStats::getLastestPlayingSongId() {
    return truncated(preferences().getFloat(PREF_LASTEST_SONG_ID, static_cast<float>(firstSongId)));
}

bool GameStats::isFirstTimeInit() { return preferences().getInt(PREF_FIRSTTIME_INITILIZE1, 1) == 1; }

// Writes 0 whatever the flag was, so a second call does not turn it back. CatalogStartUp::initData
// calls it after the insert, so a start cut short before this tries again.
void GameStats::toggleFirstTimeInit() { preferences().setInt(PREF_FIRSTTIME_INITILIZE1, 0); }

void GameStats::resetFirstTimeInit() { preferences().setInt(PREF_FIRSTTIME_INITILIZE1, 1); }

std::int32_t GameStats::getCurrentVersionCode() { return preferences().getInt(PREF_CURRENT_VERSION, 0); }

void GameStats::setCurrentVersionCode(std::int32_t currentVersion) {
    preferences().setInt(PREF_CURRENT_VERSION, currentVersion);
}

bool GameStats::isSoundOn() { return preferences().getInt(PREF_SOUND_STATE, 1) == 1; }

// Stores the value as given; isSoundOn is true only for 1.
void GameStats::toggleSound(std::int32_t val) { preferences().setInt(PREF_SOUND_STATE, val); }

std::int32_t GameStats::getAudioOffsetMs() {
    // Read every frame: the store is asked once per attached store, as only this class writes the key.
    if (!audioOffsetMs) audioOffsetMs = preferences().getInt(PREF_AUDIO_OFFSET_MS, 0);
    return *audioOffsetMs;
}

void GameStats::setAudioOffsetMs(std::int32_t offsetMs) {
    // The store is written first: if that throws, the cached offset still has its old value.
    preferences().setInt(PREF_AUDIO_OFFSET_MS, offsetMs);
    audioOffsetMs = offsetMs;
}

void GameStats::setFlagDontAskRatingAgain() { preferences().setInt(PREF_FLAG_DONT_ASK_AGAIN, 1); }

bool GameStats::canAskRatingAgain() { return preferences().getInt(PREF_FLAG_DONT_ASK_AGAIN, 0) == 0; }

std::int32_t GameStats::getMusicVolume() {
    return std::clamp(preferences().getInt(PREF_MUSIC_VOLUME, fullVolume), 0, fullVolume);
}

void GameStats::setMusicVolume(std::int32_t percent) {
    preferences().setInt(PREF_MUSIC_VOLUME, std::clamp(percent, 0, fullVolume));
}

std::int32_t GameStats::getEffectsVolume() {
    return std::clamp(preferences().getInt(PREF_EFFECTS_VOLUME, fullVolume), 0, fullVolume);
}

void GameStats::setEffectsVolume(std::int32_t percent) {
    preferences().setInt(PREF_EFFECTS_VOLUME, std::clamp(percent, 0, fullVolume));
}

GameStats::LaneKeyCodes GameStats::getLaneKeys() {
    LaneKeyCodes keys;
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        keys[lane] = preferences().getInt(laneKeyName(lane), DEFAULT_LANE_KEYS[lane]);
    // One unusable or repeated key discards the whole set. Replacing only the bad lane could give
    // it a default key that another lane already uses. Each key counts itself once, so a repeat
    // shows as more than 1.
    for (std::size_t lane = 0; lane < keys.size(); ++lane) {
        if (!isBindableLaneKey(keys[lane]) || std::count(keys.begin(), keys.end(), keys[lane]) > 1)
            return DEFAULT_LANE_KEYS;
    }
    return keys;
}

// Returns false and stores nothing for a lane out of range, an unusable key, or a key another lane
// holds. Binding a lane to its present key succeeds. Swapping two lanes therefore needs a spare
// key in between.
bool GameStats::bindLaneKey(int lane, std::int32_t key) {
    if (lane < 0 || lane >= static_cast<int>(DEFAULT_LANE_KEYS.size()) || !isBindableLaneKey(key)) return false;
    const LaneKeyCodes keys = getLaneKeys();
    for (std::size_t other = 0; other < keys.size(); ++other) {
        if (static_cast<int>(other) != lane && keys[other] == key) return false;
    }
    // All four, in one commit: a store that held the defaults only gets a full, consistent binding.
    preferences().inOneCommit([&] {
        for (std::size_t each = 0; each < keys.size(); ++each)
            preferences().setInt(laneKeyName(each), static_cast<int>(each) == lane ? key : keys[each]);
    });
    return true;
}

void GameStats::resetLaneKeys() {
    preferences().inOneCommit([] {
        for (std::size_t lane = 0; lane < DEFAULT_LANE_KEYS.size(); ++lane)
            preferences().setInt(laneKeyName(lane), DEFAULT_LANE_KEYS[lane]);
    });
}

std::optional<std::array<std::int32_t, 4>> GameStats::getWindowPlace() {
    std::istringstream stored(preferences().getString(PREF_WINDOW_PLACE));
    std::array<std::int32_t, 4> place{};
    for (std::int32_t& value : place) stored >> value;
    std::string rest;
    // A failed read makes the later ones fail too, so one test after the loop is enough. "10 -20
    // 800 600" is accepted; "10 20 800", "10 20 800 600 1" and "10 20 0 600" are not, as a fifth
    // item or a size of 0 is refused.
    if (stored.fail() || (stored >> rest) || place[2] <= 0 || place[3] <= 0) return std::nullopt;
    return place;
}

void GameStats::setWindowPlace(const std::array<std::int32_t, 4>& place) {
    // Sizes are not checked here; a place with a size of 0 or less is written but read back as
    // none.
    preferences().setString(PREF_WINDOW_PLACE, std::to_string(place[0]) + ' ' + std::to_string(place[1]) + ' ' +
                                                   std::to_string(place[2]) + ' ' + std::to_string(place[3]));
}

void GameStats::saveUser(const battle::UserInfo& user) {
    preferences().setString(PREF_USER_ID, user.userId);
    preferences().setString(PREF_USER_NAME, user.username);
    credentials().set(PREF_USER_PASSWORD, user.password);
    preferences().setInt(PREF_USER_LOSE, user.lose);
    preferences().setInt(PREF_USER_WIN, user.win);
    preferences().setString(PREF_USER_AVATAR_URL, user.avatarUrl);
}

std::optional<battle::UserInfo> GameStats::getUserInfo() {
    std::string userId = preferences().getString(PREF_USER_ID);
    // The id alone decides whether a user exists; the name and avatar updates below do not create
    // one. A stored user without a saved password gets the default from attach().
    if (userId.empty()) return std::nullopt;
    return battle::UserInfo(userId, preferences().getString(PREF_USER_NAME),
                            credentials().get(PREF_USER_PASSWORD).value_or(defaultPassword),
                            preferences().getInt(PREF_USER_LOSE, 0), preferences().getInt(PREF_USER_WIN, 0),
                            preferences().getString(PREF_USER_AVATAR_URL));
}

void GameStats::updateUserName(const std::string& name) { preferences().setString(PREF_USER_NAME, name); }

void GameStats::updateAvatarUrl(const std::string& url) { preferences().setString(PREF_USER_AVATAR_URL, url); }

}  // namespace keyfall::catalog
