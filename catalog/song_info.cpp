/*
 * Builds song records and works out the stars and best results a player has earned on them. The
 * constructors form two chains, one for songs that carry their timeline as json and one for songs
 * with a sound track URL; longer forms delegate to shorter ones and then set their extra fields.
 * After a run, currentScore and temporaryNumberStarsReach hold the new result, and
 * resetBestScoreBaseCurrentScore and swapStars carry it into the lasting fields when it is higher.
 * Star counts are computed from a score and desireScore on each call, separately from the stored
 * numberStarsReach.
 */
#include "catalog/song_info.h"

#include <algorithm>
#include <utility>

namespace keyfall::catalog {

// Fields not named here keep the defaults from the class, so the song starts locked, with
// desireScore 350 and speed -1.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t scoreUnlock)
    : songName(std::move(songName)), scoreUnlock(scoreUnlock), songId(songId) {}

SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t scoreUnlock, std::string json,
                   std::int32_t bestScore, bool isUnlock)
    : songName(std::move(songName)),
      scoreUnlock(scoreUnlock),
      songId(songId),
      json(std::move(json)),
      bestScore(bestScore),
      isUnlock(isUnlock) {}

// typeUnlock comes before scoreUnlock here, while the shorter form has scoreUnlock alone in that
// place. Both are plain integers, so the compiler does not notice if they are swapped.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::string json, std::int32_t bestScore, bool isUnlock)
    : SongInfo(songId, std::move(songName), scoreUnlock, std::move(json), bestScore, isUnlock) {
    // A delegating constructor cannot initialize members itself, so the extra fields are assigned
    // in the body. this-> is needed because the parameters hide the members of the same name.
    this->typeUnlock = typeUnlock;
}

SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
                   std::int32_t currentScore, std::string composer)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, std::move(json), bestScore, isUnlock) {
    this->desireScore = desireScore;
    this->currentScore = currentScore;
    this->composer = std::move(composer);
}

// Both speeds exist side by side: this chain sets speed and leaves defaultSpeed at 0, while the
// URL chain sets defaultSpeed and leaves speed at -1.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
                   std::int32_t currentScore, std::string composer, float speed, std::int32_t scoreAtSpeed)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, std::move(json), bestScore, isUnlock, desireScore,
               currentScore, std::move(composer)) {
    this->speed = speed;
    this->scoreAtSpeed = scoreAtSpeed;
}

SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::string json, std::int32_t bestScore, bool isUnlock, std::int32_t desireScore,
                   std::int32_t currentScore, std::string composer, float speed, std::int32_t scoreAtSpeed,
                   std::int32_t numberStarsReach)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, std::move(json), bestScore, isUnlock, desireScore,
               currentScore, std::move(composer), speed, scoreAtSpeed) {
    this->numberStarsReach = numberStarsReach;
}

// Private base of the URL chain. json stays empty, and the initializers follow the order in which
// the members are declared, which is the order they run in whatever is written here.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
                   std::string composer, float defaultSpeed, std::string urlSoundTrack, bool isNeedDownload)
    : songName(std::move(songName)),
      scoreUnlock(scoreUnlock),
      songId(songId),
      bestScore(bestScore),
      isUnlock(isUnlock),
      typeUnlock(typeUnlock),
      currentScore(currentScore),
      desireScore(desireScore),
      defaultSpeed(defaultSpeed),
      composer(std::move(composer)),
      urlSoundTrack(std::move(urlSoundTrack)),
      isNeedDownload(isNeedDownload) {}

// The download path ends up in pathSoundTrack, next to the URL in urlSoundTrack.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
                   std::string composer, float defaultSpeed, float delayStart, std::string urlSoundTrack,
                   std::string pathDownload, bool isNeedDownload, float delayEmptyEndSong)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, bestScore, isUnlock, desireScore, currentScore,
               std::move(composer), defaultSpeed, std::move(urlSoundTrack), isNeedDownload) {
    this->delayStart = delayStart;
    pathSoundTrack = std::move(pathDownload);
    this->delayEmptyEndSong = delayEmptyEndSong;
}

SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
                   std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string pathDownload,
                   bool isNeedDownload, std::string eventId)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, bestScore, isUnlock, desireScore, currentScore,
               std::move(composer), defaultSpeed, std::move(urlSoundTrack), isNeedDownload) {
    pathSoundTrack = std::move(pathDownload);
    this->eventId = std::move(eventId);
}

// Differs from the form above by one more string before isNeedDownload, and that alone selects it.
// It fills assetName and pathInEditor and leaves pathSoundTrack empty.
SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
                   std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string assetName,
                   std::string pathInEditor, bool isNeedDownload, std::string eventId)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, bestScore, isUnlock, desireScore, currentScore,
               std::move(composer), defaultSpeed, std::move(urlSoundTrack), isNeedDownload) {
    this->assetName = std::move(assetName);
    this->pathInEditor = std::move(pathInEditor);
    this->eventId = std::move(eventId);
}

SongInfo::SongInfo(std::int64_t songId, std::string songName, std::int32_t typeUnlock, std::int32_t scoreUnlock,
                   std::int32_t bestScore, bool isUnlock, std::int32_t desireScore, std::int32_t currentScore,
                   std::string composer, float defaultSpeed, std::string urlSoundTrack, std::string assetName,
                   std::string pathInEditor, bool isNeedDownload, std::string eventId, std::string urlTrailer)
    : SongInfo(songId, std::move(songName), typeUnlock, scoreUnlock, bestScore, isUnlock, desireScore, currentScore,
               std::move(composer), defaultSpeed, std::move(urlSoundTrack), std::move(assetName),
               std::move(pathInEditor), isNeedDownload, std::move(eventId)) {
    this->urlTrailer = std::move(urlTrailer);
}

// An equal score is not a new best: with a best of 300, a run of 300 returns false and a run of
// 320 stores 320. currentScore is kept, so a second call returns false.
bool SongInfo::resetBestScoreBaseCurrentScore() {
    if (bestScore >= currentScore) return false;
    bestScore = currentScore;
    return true;
}

// The default desireScore of 350 gives 330 / 3 = 110 points per star; 100 gives 80 / 3 = 26.67,
// cut to 26.
std::int32_t SongInfo::starDivisor() const {
    return static_cast<std::int32_t>(static_cast<float>(desireScore - 20) / 3.0f);
}

std::int32_t SongInfo::getNumberStarCollected() const {
    // The floor of 20 matters for small targets: with desireScore 50 a star costs 10 points, yet a
    // best score of 19 still earns none.
    if (bestScore < 20) return 0;
    // At 110 points per star, 109 gives 0, 110 gives 1, 220 gives 2 and 330 gives 3; 900 would
    // give 8 and is capped at 3.
    return std::min(bestScore / starDivisor(), 3);
}

// Drops the fraction before dividing, so 219.9 at 110 points per star counts as 219 and earns 1.
// The floor of 20 is not applied here.
std::int32_t SongInfo::getNumberStarCollectedBaseCurrentScore(float score) const {
    return std::min(static_cast<std::int32_t>(score) / starDivisor(), 3);
}

// Overwrites the pair without comparing, so a caller that wants to keep the higher score must
// check scoreAtSpeed first.
void SongInfo::setSpeedAndScore(float newSpeed, std::int32_t score) {
    speed = newSpeed;
    scoreAtSpeed = score;
}

// Ask isHaveMoreStars before this call; afterwards it returns false, because the stored level has
// caught up with the run's.
void SongInfo::swapStars() {
    if (temporaryNumberStarsReach > numberStarsReach) numberStarsReach = temporaryNumberStarsReach;
}

}  // namespace keyfall::catalog
