#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/user_info.h"
#include "catalog/song_info.h"
#include "platform/engine/input/input_event.h"

namespace keyfall::storage {
class CredentialStore;
class PreferenceStore;
struct StoreShape;
}  // namespace keyfall::storage

namespace keyfall::catalog {

// The deployment values the player's state refers to.
struct GameStatsSettings {
    std::string packageName;
    std::string feedbackEmail;
    std::string defaultUserPassword;
};

// The player's stored totals and settings, and the few values that outlive a scene: class-wide
// state only. The stored values live in the preference store, the user's password in the
// protected credential store. Totals are kept as exact 64-bit integers (a store from before, which
// held them as floats, is brought over when it is attached).
class GameStats {
public:
    static constexpr const char* PREF_TOTAL_SCORES = "PREF_TOTAL_SCORES";
    static constexpr const char* PREF_TOTAL_DIAMONDS = "PREF_TOTAL_DIAMONDS";
    static constexpr const char* PREF_FIRSTTIME_INITILIZE1 = "PREF_FIRSTTIME_INITILIZE1";
    static constexpr const char* PREF_CURRENT_VERSION = "PREF_CURRENT_VERSION";
    static constexpr const char* PREF_SOUND_STATE = "PREF_SOUND_STATE";
    static constexpr const char* PREF_LASTEST_SONG_ID = "PREF_LASTEST_SONG_ID";
    static constexpr const char* PREF_FLAG_DONT_ASK_AGAIN = "PREF_FLAG_DONT_ASK_AGAIN";
    static constexpr const char* PREF_USER_ID = "PREF_USER_ID";
    static constexpr const char* PREF_USER_NAME = "PREF_USER_NAME";
    static constexpr const char* PREF_USER_PASSWORD = "PREF_USER_PASSWORD";
    static constexpr const char* PREF_USER_LOSE = "PREF_USER_LOSE";
    static constexpr const char* PREF_USER_WIN = "PREF_USER_WIN";
    static constexpr const char* PREF_USER_AVATAR_URL = "PREF_USER_AVATAR_URL";
    static constexpr const char* PREF_MUSIC_VOLUME = "PREF_MUSIC_VOLUME";
    static constexpr const char* PREF_EFFECTS_VOLUME = "PREF_EFFECTS_VOLUME";
    // One key per lane, "PREF_LANE_KEY_0" to "PREF_LANE_KEY_3", each the key's code as the engine names keys.
    static constexpr const char* PREF_LANE_KEY_PREFIX = "PREF_LANE_KEY_";

    static constexpr const char* PREF_WINDOW_PLACE = "PREF_WINDOW_PLACE";  // "x y width height"

    using LaneKeyCodes = std::array<std::int32_t, 4>;
    static constexpr LaneKeyCodes DEFAULT_LANE_KEYS{'d', 'f', 'j', 'k'};
    // The keys a player can bind to a lane: letters and digits, the ones every keyboard has in one
    // place, and a gamepad's face buttons and d-pad. A stored code outside them is damage, read as no binding.
    static constexpr bool isBindableLaneKey(std::int32_t key) {
        return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') ||
               (key >= static_cast<std::int32_t>(engine::Key::PadA) &&
                key <= static_cast<std::int32_t>(engine::Key::PadRight));
    }
    static constexpr const char* PREF_AUDIO_OFFSET_MS = "PREF_AUDIO_OFFSET_MS";

    static constexpr std::int32_t HOME_STATE = 1;
    static constexpr std::int32_t MUSIC_STATE = 2;
    static constexpr std::int32_t SETTING_STATE = 3;
    static constexpr std::int32_t SEARCH_STATE = 4;
    static inline std::int32_t WHICH_STATE_MENU = HOME_STATE;

    // More than play can earn of either total: a sum saturates here, a stored total beyond it (or
    // below zero) is damage.
    static constexpr std::int64_t MAX_TOTAL = 1'000'000'000'000;

    static inline std::string packageName;
    static inline std::string feedbackEmail;

    // Connects the class to its stores and settings; called once at start-up (and by each test).
    // Totals still stored as floats are read once, truncated, and stored as integers.
    static void attach(storage::PreferenceStore& preferences, storage::CredentialStore& credentials,
                       const GameStatsSettings& settings);
    // The preference store's shape with what these keys add: totals of the right size and type are
    // required, and the totals are measures, so a store that holds less never replaces its good copy.
    static const storage::StoreShape& storeShape();

    static std::int64_t getTotalScore();
    // Adds `score` (negative to spend) to the stored total, which stays between 0 and MAX_TOTAL.
    static void setTotalScore(std::int64_t score);
    static std::int64_t getTotalDiamonds();
    // Adds `totalDiamonds` (negative to spend) to the stored total, which stays between 0 and MAX_TOTAL.
    static void setTotalDiamonds(std::int64_t totalDiamonds);
    // Adds to both totals in one commit: a crash stores both or neither.
    static void addToTotals(std::int64_t score, std::int64_t totalDiamonds);
    // What one rewarded video pays: the menu's offers show these amounts.
    static constexpr std::int64_t videoRewardDiamonds = 6;
    static constexpr std::int64_t videoRewardPoints = 600;
    static void increaseBy6Diamonds() { setTotalDiamonds(videoRewardDiamonds); }
    static void increase600Points() { setTotalScore(videoRewardPoints); }

    static SongInfoRef getCurrentPlayingSong() { return songInfo; }
    static void setCurrentPlayingSong(SongInfoRef si) { songInfo = std::move(si); }
    // Writes the run's score into the current song; there must be one.
    static void setCurrentScore(std::int32_t currentScore);
    // The current song's level in the run just played; nothing without a current song.
    static void updateNumberStarReach(std::int32_t starReach);
    static void setLastestPlayingSongId(std::int64_t id);
    static std::int64_t getLastestPlayingSongId();

    static void showHome() { WHICH_STATE_MENU = HOME_STATE; }
    static void showMusic() { WHICH_STATE_MENU = MUSIC_STATE; }
    static void showSettings() { WHICH_STATE_MENU = SETTING_STATE; }
    static void showSearch() { WHICH_STATE_MENU = SEARCH_STATE; }
    static bool isShowHome() { return WHICH_STATE_MENU == HOME_STATE; }
    static bool isShowMusic() { return WHICH_STATE_MENU == MUSIC_STATE; }
    static bool isShowSettings() { return WHICH_STATE_MENU == SETTING_STATE; }
    static bool isShowSearchh() { return WHICH_STATE_MENU == SEARCH_STATE; }

    static bool isFirstTimeInit();
    static void toggleFirstTimeInit();
    static void resetFirstTimeInit();
    static std::int32_t getCurrentVersionCode();
    static void setCurrentVersionCode(std::int32_t currentVersion);
    static bool isSoundOn();
    // How much later than the sound card reports the player hears the music, in milliseconds.
    static std::int32_t getAudioOffsetMs();
    static void setAudioOffsetMs(std::int32_t offsetMs);
    static void toggleSound(std::int32_t val);
    static void setFlagDontAskRatingAgain();
    static bool canAskRatingAgain();

    // Volumes in percent, 0 to 100; a value outside is stored clamped.
    static std::int32_t getMusicVolume();
    static void setMusicVolume(std::int32_t percent);
    static std::int32_t getEffectsVolume();
    static void setEffectsVolume(std::int32_t percent);

    // The lane keys as stored; a store with a key on two lanes (edited by hand) gives the defaults.
    static LaneKeyCodes getLaneKeys();
    // Binds `key` to `lane` (0 to 3). Refused (false, nothing stored) when another lane has the key.
    static bool bindLaneKey(int lane, std::int32_t key);
    static void resetLaneKeys();

    // The desktop window's last place: x, y, width, height; nothing when none was stored or it is not
    // four numbers with a positive size.
    static std::optional<std::array<std::int32_t, 4>> getWindowPlace();
    static void setWindowPlace(const std::array<std::int32_t, 4>& place);

    // The player's battle identity: the password to the credential store, the rest to preferences.
    static void saveUser(const battle::UserInfo& user);
    // The stored identity, or nothing when no user id is stored.
    static std::optional<battle::UserInfo> getUserInfo();
    static void updateUserName(const std::string& name);
    static void updateAvatarUrl(const std::string& url);
    static const std::string& defaultUserPassword() { return defaultPassword; }

private:
    static storage::PreferenceStore& preferences();
    static storage::CredentialStore& credentials();

    static inline SongInfoRef songInfo;
    static inline storage::PreferenceStore* preferenceStore = nullptr;
    static inline storage::CredentialStore* credentialStore = nullptr;
    static inline std::string defaultPassword;
    static inline std::optional<std::int32_t> audioOffsetMs;
};

}  // namespace keyfall::catalog
