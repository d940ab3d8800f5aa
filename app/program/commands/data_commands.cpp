/*
 * Prints the player's stored data as JSON without starting the game engine. Each command opens the
 * stores through a local PlayerData, then reads them through the static catalog and stats classes,
 * so that object has to stay alive until the last read. The catalog command also runs the song
 * store's start-up first, while the stats command leaves that step out.
 */
#include "app/program/commands/data_commands.h"

#include <nlohmann/json.hpp>

#include "app/program/player_data.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "gameplay/field/lane_keys.h"
#include "platform/engine/log.h"
#include "platform/url_text.h"
#include "services/device_info.h"

namespace keyfall::app {

namespace {

// The ordered JSON type keeps the keys in the order written here, so lines from different songs
// compare easily. The address fields pass through withoutUserInfo so that login details inside an
// address are not printed.
nlohmann::ordered_json describe(const catalog::SongInfo& song) {
    return {
        {"songId", song.songId},
        {"songName", song.songName},
        {"typeUnlock", song.typeUnlock},
        {"scoreUnlock", song.scoreUnlock},
        {"isUnlock", song.isUnlock},
        {"isNeedDownload", song.isNeedDownload},
        {"bestScore", song.bestScore},
        {"numberStarsReach", song.numberStarsReach},
        {"desireScore", song.desireScore},
        {"urlSoundTrack", withoutUserInfo(song.urlSoundTrack)},
        {"pathSoundTrack", song.pathSoundTrack},
        {"pathInEditor", song.pathInEditor},
        {"urlTrailer", withoutUserInfo(song.urlTrailer)},
        {"localUrlTrailer", withoutUserInfo(song.localUrlTrailer)},
        {"eventId", song.eventId},
        {"assetName", song.assetName},
    };
}

}  // namespace

void printCatalog(const Options& options, std::ostream& out) {
    // Declared before the player data, which keeps a reference to it; locals are destroyed in
    // reverse order, so the log outlives its user.
    engine::Log log;
    PlayerData data(playerDataFolder(options.dataDir), services::loadDeploymentSettings(options.settings), log);
    services::DesktopDeviceInfo device;
    data.startCatalog(device, [&log](const auto&) { log.info("The changelog dialog is shown"); });
    for (const catalog::SongInfoRef& song : catalog::DatabaseHelper::getInstance().getAllSongs()) {
        // Dumping without an indent keeps each song on a single line, so the output can be read
        // line by line.
        out << describe(*song).dump() << '\n';
    }
}

// The GameStats getters take no store argument, so the player data must be constructed before the
// first of them is called, even though it is named directly just once, for the user id.
void printStats(const Options& options, std::ostream& out) {
    engine::Log log;
    PlayerData data(playerDataFolder(options.dataDir), services::loadDeploymentSettings(options.settings), log);
    using catalog::GameStats;
    nlohmann::ordered_json laneKeys = nlohmann::ordered_json::array();
    // Lanes count from 0, so the array holds the labels of lanes 0 to 3 in that order.
    for (int lane = 0; lane < 4; ++lane) laneKeys.push_back(gameplay::LaneKeys::label(lane));
    nlohmann::ordered_json stats = {
        {"totalScore", GameStats::getTotalScore()},
        {"totalDiamonds", GameStats::getTotalDiamonds()},
        {"firstTimeInit", GameStats::isFirstTimeInit()},
        {"currentVersionCode", GameStats::getCurrentVersionCode()},
        {"soundOn", GameStats::isSoundOn()},
        {"lastestPlayingSongId", GameStats::getLastestPlayingSongId()},
        {"canAskRatingAgain", GameStats::canAskRatingAgain()},
        {"userId", data.preferences().getString(GameStats::PREF_USER_ID)},
        {"musicVolume", GameStats::getMusicVolume()},
        {"effectsVolume", GameStats::getEffectsVolume()},
        {"laneKeys", laneKeys},
        {"audioOffsetMs", GameStats::getAudioOffsetMs()},
    };
    out << stats.dump(2) << '\n';
}

}  // namespace keyfall::app
