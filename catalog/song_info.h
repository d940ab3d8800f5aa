#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace keyfall::catalog {

// One catalog song: its title, price and lock state, where its timeline and preview come from, and
// the player's progress on it. Records are shared by reference (SongInfoRef) between the menu's
// lists, the current playing song and the gameplay, so a change through one is seen by all.
class SongInfo {
public:
    static constexpr std::int32_t TYPE_SCORE = 1;
    static constexpr std::int32_t TYPE_DIAMOND = 2;
    static constexpr std::int32_t STATE_UNLOCK = 0;
    static constexpr std::int32_t STATE_LOCK = 1;

    std::string songName;
    std::int32_t scoreUnlock = 0;
    std::int64_t songId = 0;
    std::string json;
    std::int32_t bestScore = 0;
    bool isUnlock = false;
    std::int32_t typeUnlock = 0;
    std::int32_t currentScore = 0;
    std::int32_t desireScore = 350;
    float speed = -1;
    float defaultSpeed = 0;
    bool isPlayCustomSpeedMode = false;
    std::int32_t scoreAtSpeed = 0;
    std::int32_t numberStarsReach = 0;
    std::int32_t temporaryNumberStarsReach = 0;

private:
    std::string composer;

public:
    float delayStart = 0;
    std::string urlSoundTrack;
    std::string pathSoundTrack;
    std::string pathInEditor;
    bool isNeedDownload = false;
    float delayEmptyEndSong = 0;
    std::string eventId;
    std::string assetName;
    std::string urlTrailer;
    std::string localUrlTrailer;

    SongInfo() = default;
    SongInfo(std::int64_t songId, std::string songName, std::int32_t scoreUnlock);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t scoreUnlock, std::string json,
             std::int32_t bestScore, bool isUnlock);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::string json, std::int32_t bestScore, bool isUnlock);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
             std::int32_t currentScore, std::string composer);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
             std::int32_t currentScore, std::string composer, float speed, std::int32_t scoreAtSpeed);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
             std::int32_t currentScore, std::string composer, float speed, std::int32_t scoreAtSpeed,
             std::int32_t numberStarsReach);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
             std::string composer, float defaultSpeed, float delayStart, std::string urlSoundTrack,
             std::string pathDownload, bool isNeedDownload, float delayEmptyEndSong);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
             std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string pathDownload,
             bool isNeedDownload, std::string eventId);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
             std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string assetName,
             std::string pathInEditor, bool isNeedDownload, std::string eventId);
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
             std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string assetName,
             std::string pathInEditor, bool isNeedDownload, std::string eventId, std::string urlTrailer);

    float getDefaultSpeed() const { return defaultSpeed; }
    const std::string& getUrlSoundTrack() const { return urlSoundTrack; }
    const std::string& getPathSoundTrack() const { return pathSoundTrack; }
    std::int32_t getCurrentScore() const { return currentScore; }
    void setCurrentScore(std::int32_t score) { currentScore = score; }
    // The composer is kept with the record but never shown.
    std::string getComposer() const { return {}; }

    // Raises the best score to the current one; true when it was a new best.
    bool resetBestScoreBaseCurrentScore();
    // Stars (0 to 3) the best score has earned.
    std::int32_t getNumberStarCollected() const;
    // Stars (0 to 3) a given score earns.
    std::int32_t getNumberStarCollectedBaseCurrentScore(float currentScore) const;
    std::int32_t getLockState() const { return isUnlock ? STATE_UNLOCK : STATE_LOCK; }
    void setSpeedAndScore(float speed, std::int32_t score);
    // The run just played reached a higher star or crown level than the stored best.
    bool isHaveMoreStars() const { return numberStarsReach < temporaryNumberStarsReach; }
    // Keeps the higher of the stored and the run's level; the stored level never goes down.
    void swapStars();

private:
    friend class SongRecordColumns;
    // The fields the catalog's long constructors share.
    SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
             std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
             std::string composer, float defaultSpeed, std::string urlSoundTrack, bool isNeedDownload);
    // Score per star: (desireScore - 20) / 3 in single precision, truncated.
    std::int32_t starDivisor() const;
};

using SongInfoRef = std::shared_ptr<SongInfo>;

}  // namespace keyfall::catalog
