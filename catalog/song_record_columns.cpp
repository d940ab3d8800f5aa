/*
 * Maps song records to and from rows of the SongInfo table. One list of column names produces the
 * select list, the insert and the update, while bindFields and read walk the same fields by
 * position. The name list, the binding order and the reading order must therefore change together,
 * along with the table definition. bindAll goes with insert and bindForUpdate with update, since
 * the two place the key differently. A query whose rows go to read must select columnList first
 * and in that order.
 */
#include "catalog/song_record_columns.h"

#include <memory>

namespace keyfall::catalog {

namespace {

// The columns after the key, in field order.
constexpr const char* fieldColumns[] = {
    "songName",
    "scoreUnlock",
    "json",
    "bestScore",
    "isUnlock",
    "typeUnlock",
    "currentScore",
    "desireScore",
    "speed",
    "defaultSpeed",
    "isPlayCustomSpeedMode",
    "scoreAtSpeed",
    "numberStarsReach",
    "temporaryNumberStarsReach",
    "composer",
    "delayStart",
    "urlSoundTrack",
    "pathSoundTrack",
    "pathInEditor",
    "isNeedDownload",
    "delayEmptyEndSong",
    "eventId",
    "assetName",
    "urlTrailer",
    "localUrlTrailer",
};
// 25 columns, so insert has 26 parameters with the key, and the key of update is parameter 26.
constexpr int fieldCount = static_cast<int>(std::size(fieldColumns));

// With ", " and " = ?" this gives "songName = ?, scoreUnlock = ?" and so on for the SET part; with
// an empty suffix it gives the plain name list.
std::string joined(const std::string& separator, const std::string& suffix) {
    std::string out;
    for (const char* column : fieldColumns) {
        if (!out.empty()) out += separator;
        out += column + suffix;
    }
    return out;
}

// A count of 3 gives "?, ?, ?".
std::string placeholders(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += i == 0 ? "?" : ", ?";
    return out;
}

// Binds the fields after the key from parameter `first` on.
void bindFields(storage::Statement& s, const SongInfo& song, const std::string& composer, int first) {
    // The position advances with each bind, so a field added or moved here shifts those after it.
    // A mismatch with fieldColumns between columns of the same type would raise no error and store
    // values under the wrong names.
    int i = first;
    s.bindText(i++, song.songName);
    s.bindInt(i++, song.scoreUnlock);
    s.bindText(i++, song.json);
    s.bindInt(i++, song.bestScore);
    s.bindInt(i++, song.isUnlock ? 1 : 0);
    s.bindInt(i++, song.typeUnlock);
    s.bindInt(i++, song.currentScore);
    s.bindInt(i++, song.desireScore);
    s.bindDouble(i++, song.speed);
    s.bindDouble(i++, song.defaultSpeed);
    s.bindInt(i++, song.isPlayCustomSpeedMode ? 1 : 0);
    s.bindInt(i++, song.scoreAtSpeed);
    s.bindInt(i++, song.numberStarsReach);
    s.bindInt(i++, song.temporaryNumberStarsReach);
    // The composer is passed in because it is private to SongInfo and only SongRecordColumns is a
    // friend; getComposer returns an empty string and would wipe the stored name.
    s.bindText(i++, composer);
    s.bindDouble(i++, song.delayStart);
    s.bindText(i++, song.urlSoundTrack);
    s.bindText(i++, song.pathSoundTrack);
    s.bindText(i++, song.pathInEditor);
    s.bindInt(i++, song.isNeedDownload ? 1 : 0);
    s.bindDouble(i++, song.delayEmptyEndSong);
    s.bindText(i++, song.eventId);
    s.bindText(i++, song.assetName);
    s.bindText(i++, song.urlTrailer);
    s.bindText(i++, song.localUrlTrailer);
}

}  // namespace

// An existing table is left as it is, so a column added here does not appear in a database that
// already has the table. No column has a default, so an insert must supply them all.
const std::string SongRecordColumns::createTable =
    "CREATE TABLE IF NOT EXISTS SongInfo (songId INTEGER PRIMARY KEY, songName TEXT NOT NULL, scoreUnlock INTEGER NOT "
    "NULL, "
    "json TEXT NOT NULL, bestScore INTEGER NOT NULL, isUnlock INTEGER NOT NULL, typeUnlock INTEGER NOT NULL, "
    "currentScore INTEGER NOT NULL, desireScore INTEGER NOT NULL, speed REAL NOT NULL, defaultSpeed REAL NOT NULL, "
    "isPlayCustomSpeedMode INTEGER NOT NULL, scoreAtSpeed INTEGER NOT NULL, numberStarsReach INTEGER NOT NULL, "
    "temporaryNumberStarsReach INTEGER NOT NULL, composer TEXT NOT NULL, delayStart REAL NOT NULL, "
    "urlSoundTrack TEXT NOT NULL, pathSoundTrack TEXT NOT NULL, pathInEditor TEXT NOT NULL, "
    "isNeedDownload INTEGER NOT NULL, delayEmptyEndSong REAL NOT NULL, eventId TEXT NOT NULL, assetName TEXT NOT NULL, "
    "urlTrailer TEXT NOT NULL, localUrlTrailer TEXT NOT NULL)";

// Must stay above insert, which is built from it: these strings are initialized at start-up in the
// order they are defined in this file.
const std::string SongRecordColumns::columnList = "songId, " + joined(", ", "");

const std::string SongRecordColumns::insert =
    "INSERT INTO SongInfo (" + columnList + ") VALUES (" + placeholders(fieldCount + 1) + ")";

const std::string SongRecordColumns::update = "UPDATE SongInfo SET " + joined(", ", " = ?") + " WHERE songId = ?";

// The key is parameter 1 and the fields take 2 to 26.
void SongRecordColumns::bindAll(storage::Statement& statement, const SongInfo& song) {
    statement.bindInt64(1, song.songId);
    bindFields(statement, song, song.composer, 2);
}

// The fields come first because the WHERE clause ends the statement, which puts the key last.
void SongRecordColumns::bindForUpdate(storage::Statement& statement, const SongInfo& song) {
    bindFields(statement, song, song.composer, 1);
    statement.bindInt64(fieldCount + 1, song.songId);
}

SongInfoRef SongRecordColumns::read(const storage::Statement& s) {
    auto song = std::make_shared<SongInfo>();
    // Columns are counted from 0, whereas parameters are bound from 1.
    int i = 0;
    song->songId = s.columnInt64(i++);
    song->songName = s.columnText(i++);
    song->scoreUnlock = s.columnInt(i++);
    song->json = s.columnText(i++);
    song->bestScore = s.columnInt(i++);
    song->isUnlock = s.columnInt(i++) != 0;
    song->typeUnlock = s.columnInt(i++);
    song->currentScore = s.columnInt(i++);
    song->desireScore = s.columnInt(i++);
    // The value was widened from a float when bound, so narrowing it again gives back the same
    // number, such as the -1 of an unset speed.
    song->speed = static_cast<float>(s.columnDouble(i++));
    song->defaultSpeed = static_cast<float>(s.columnDouble(i++));
    song->isPlayCustomSpeedMode = s.columnInt(i++) != 0;
    song->scoreAtSpeed = s.columnInt(i++);
    song->numberStarsReach = s.columnInt(i++);
    song->temporaryNumberStarsReach = s.columnInt(i++);
    song->composer = s.columnText(i++);
    song->delayStart = static_cast<float>(s.columnDouble(i++));
    song->urlSoundTrack = s.columnText(i++);
    song->pathSoundTrack = s.columnText(i++);
    song->pathInEditor = s.columnText(i++);
    song->isNeedDownload = s.columnInt(i++) != 0;
    song->delayEmptyEndSong = static_cast<float>(s.columnDouble(i++));
    song->eventId = s.columnText(i++);
    song->assetName = s.columnText(i++);
    song->urlTrailer = s.columnText(i++);
    song->localUrlTrailer = s.columnText(i++);
    return song;
}

}  // namespace keyfall::catalog
