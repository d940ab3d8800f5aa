/*
 * Builds the game's songs and one-shot sounds from sheets, making again just the files whose
 * inputs have changed. A run first lists tasks, each with its outputs, their stamps and a function
 * that makes them; worker threads then share out the list, and a task with nothing stale is
 * skipped. The key has to be set up before the tasks are listed, because its fingerprint goes into
 * the archives' stamps. The songs' figures are gathered into one table last, once the threads have
 * ended, since it is read from files the tasks write.
 */
#include "tools/content_build/content_builder.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>

#include "catalog/song_figures.h"
#include "gameplay/archive_crypto/encryption.h"
#include "platform/audio/music/timeline_writer.h"
#include "platform/storage/files.h"
#include "songsheet/sheet_note_names.h"
#include "songsheet/sheet_parser.h"
#include "tools/archives/archive_key.h"
#include "tools/audio/clip_codecs.h"
#include "tools/audio/loudness.h"
#include "tools/audio/mp3_encoder.h"
#include "tools/audio/note_events.h"
#include "tools/audio/song_render.h"
#include "tools/content_build/build_stamps.h"
#include "tools/content_build/catalog_contents.h"
#include "tools/content_build/content_sources.h"

namespace keyfall::tools {

namespace {

// Part of every stamp: raise it whenever a change to the builder changes what it makes.
constexpr std::string_view builderVersion = "keyfall-content 3";
constexpr double noteSoundSeconds = 0.9;
constexpr double soundTailSeconds = 1.5;
constexpr int noteSoundVelocity = 96;

// A one-shot sits 4 LU below the songs, with room above its peaks, so that a click or a note over
// the music neither drowns it nor, summed with it, passes full scale.
constexpr LoudnessTarget oneShotLoudness{-20, -3};
// This text stands for the loudness target in the sounds' stamps. Change it together with the
// numbers above, or sounds made at the old level still count as up to date.
constexpr std::string_view oneShotLevel = "one-shot -20 LUFS, -3 dBTP";

Bytes loudOneShot(std::vector<float> samples) {
    return encodeAtLoudness(samples, ClipTiming::sampleRate, oggCodec(), oneShotLoudness);
}

// A folder only this process can read, removed with what is in it.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it may
        // change.
        std::string pattern = (std::filesystem::temp_directory_path() / "keyfall-content-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~PrivateTemporaryFolder() {
        // The overload with an error code is used because a destructor must not throw; a folder
        // that can't be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What a task works with on its thread: the piano is made on first use, so up-to-date work costs nothing.
class Worker {
public:
    // Keeps a reference to the path, so the build options must outlive the worker. Each thread has
    // a worker of its own, since a piano belongs to one thread.
    explicit Worker(const std::filesystem::path& soundFont) : soundFont_(soundFont) {}

    PianoRenderer& piano() {
        if (!piano_) piano_.emplace(soundFont_);
        return *piano_;
    }

private:
    const std::filesystem::path& soundFont_;
    std::optional<PianoRenderer> piano_;
};

// The files of one song or one sound, and how to make those of them that are out of date.
struct Task {
    std::string label;
    std::vector<BuildOutput> outputs;
    // `stale` holds indices into `outputs`. It isn't empty when this is called, so a task with a
    // single output needn't look at it.
    std::function<void(Worker&, const std::vector<std::size_t>& stale)> make;
};

enum class SongFile { Archive, Preview, Timeline, Clip, Figures };

// Each song's length and tiles a second, one small file a song, gathered into the catalog's table.
constexpr std::string_view figuresFolder = "song_figures";

class ContentBuild {
public:
    ContentBuild(const BuildOptions& options, std::ostream& log)
        : options_(options), log_(log), sources_(options.contentFolder), renderer_(rendererIdentity()) {}

    BuildSummary run() {
        // Only archives are encrypted, so a build of the assets alone needs no key. The
        // fingerprint must be known here, before songTask copies it into the stamps.
        if (!options_.assetsOnly) {
            const ArchiveKey key = settingsKeyForBuild(options_.settingsFile, options_.outFolder);
            key.configure();
            keyFingerprint_ = key.fingerprint();
        }
        std::vector<Task> tasks;
        if (options_.only.empty()) addSoundTasks(tasks);
        addSongTasks(tasks);
        runAll(tasks);
        // A failed task makes runAll throw, so the table is then left as it was.
        gatherFigures();
        return summary_;
    }

private:
    std::string rendererIdentity() const {
        // The sound font counts by file name and size, so moving it to another folder makes
        // nothing stale. file_size throws if the font is missing, even when no file would have to
        // be made.
        const auto size = std::filesystem::file_size(options_.soundFont);
        return std::string(builderVersion) + "|" + options_.soundFont.filename().string() + ":" + std::to_string(size);
    }

    void addSongTasks(std::vector<Task>& tasks) const {
        const std::vector<CatalogContent> contents = catalogContents();
        // The names asked for are checked before any task runs, so a misspelt one stops the build
        // with no file made.
        for (const std::string& name : options_.only) {
            if (std::none_of(contents.begin(), contents.end(), [&](const auto& c) { return c.contentName == name; })) {
                throw std::runtime_error("no content named " + name + " in the catalog");
            }
        }
        for (const CatalogContent& content : contents) {
            const bool chosen = options_.only.empty() || std::find(options_.only.begin(), options_.only.end(),
                                                                   content.contentName) != options_.only.end();
            if (!chosen || (options_.assetsOnly && !content.builtIn)) continue;
            // The sheet is read even for a song that turns out to be up to date, because its text
            // is part of the stamps.
            tasks.push_back(songTask(content, sources_.songSheet(content.contentName, content.price)));
        }
    }

    Task songTask(const CatalogContent& content, const std::string& sheetText) const {
        Task task{content.contentName, {}, {}};
        std::vector<SongFile> kinds;
        // Both lists grow together, so that one index gives an output and its kind; the stale
        // indices are used on both.
        auto add = [&](SongFile kind, const std::filesystem::path& root, const std::string& path, std::string stamp) {
            task.outputs.push_back({root, path, std::move(stamp)});
            kinds.push_back(kind);
        };
        if (!options_.assetsOnly) {
            for (const std::string& path : content.archivePaths) {
                // The key's fingerprint is in the archive's stamp alone: a new key makes the
                // archives again and leaves the song's other files as they are.
                add(SongFile::Archive, options_.outFolder, path,
                    stampOf({"archive", renderer_, sheetText, keyFingerprint_, content.assetName, content.trackId}));
            }
            for (const std::string& path : content.previewPaths) {
                add(SongFile::Preview, options_.outFolder, path, stampOf({"preview", renderer_, sheetText}));
            }
        }
        const std::string clipFile = content.contentName + ".mp3";
        if (content.builtIn) {
            add(SongFile::Timeline, options_.assetFolder, "AudioClips/" + content.contentName + ".timeline.json",
                stampOf({"timeline", renderer_, sheetText, content.contentName, content.trackId}));
            add(SongFile::Clip, options_.assetFolder, "AudioClips/" + clipFile,
                stampOf({"clip", renderer_, sheetText}));
        }
        add(SongFile::Figures, options_.assetFolder, std::string(figuresFolder) + "/" + content.assetName + ".json",
            stampOf({"figures", renderer_, sheetText}));
        // The texts and lists are captured by value, since songTask has returned by the time this
        // runs on a worker's thread.
        task.make = [this, content, sheetText, kinds, clipFile, outputs = task.outputs](
                        Worker& worker, const std::vector<std::size_t>& stale) {
            // One rendering serves all the stale files, so a single stale one costs as much
            // playing as five.
            RenderedSong song = renderSong(songsheet::parseSheet(sheetText, content.contentName), worker.piano());
            // The clip first: the preview is cut from the samples brought to the clip's loudness.
            const Bytes mp3 = encodeAtLoudness(song.samples, ClipTiming::sampleRate, mp3Codec());
            for (std::size_t index : stale) {
                const BuildOutput& output = outputs[index];
                switch (kinds[index]) {
                    case SongFile::Archive:
                        writeArchive(output, songArchive(content.assetName, content.trackId, mp3, song.stepFrames));
                        break;
                    case SongFile::Preview:
                        output.write(encodeMp3(previewSamples(song), ClipTiming::sampleRate, 1));
                        break;
                    case SongFile::Timeline:
                        // The timeline beside the game's own clip goes by the content name, while
                        // the one in the archive goes by the asset name. That is why their stamps
                        // take different names.
                        output.write(toBytes(audio::timelineJson(content.contentName, clipFile, content.trackId,
                                                                 song.stepFrames, ClipTiming::sampleRate)));
                        break;
                    case SongFile::Clip: output.write(mp3); break;
                    case SongFile::Figures: output.write(toBytes(figuresJson(song))); break;
                }
            }
        };
        return task;
    }

    // A note of the key table struck alone, and the jingles written as sheets.
    void addSoundTasks(std::vector<Task>& tasks) const {
        for (const std::string& name : songsheet::noteNames()) {
            // The dereference relies on pitchOfName knowing each name that noteNames gives.
            const int pitch = *songsheet::pitchOfName(name);
            BuildOutput output{options_.assetFolder, "sounds/MainNotes/" + name + ".ogg",
                               stampOf({"note", renderer_, std::to_string(pitch), oneShotLevel})};
            tasks.push_back(
                {name, {output}, [output, pitch](Worker& worker, const std::vector<std::size_t>&) {
                     const int up = ClipTiming{0}.frameOf(noteSoundSeconds);
                     // An event of velocity 0 releases the key: the note is struck at frame 0, let
                     // go after 0.9 s, and then rings for at most 1.5 s more.
                     const std::vector<NoteEvent> events = {{0, 0, pitch, noteSoundVelocity}, {up, 0, pitch, 0}};
                     output.write(loudOneShot(worker.piano().render(events, soundTailSeconds)));
                 }});
        }
        for (const std::string& name : sources_.jingles()) {
            const std::string sheetText = sources_.jingleSheet(name);
            BuildOutput output{options_.assetFolder, "sounds/MainNotes/" + name + ".ogg",
                               stampOf({"jingle", renderer_, sheetText, oneShotLevel})};
            tasks.push_back(
                {name, {output}, [output, name, sheetText](Worker& worker, const std::vector<std::size_t>&) {
                     const songsheet::Sheet sheet = songsheet::parseSheet(sheetText, name);
                     // A jingle goes straight to the piano, not through renderSong, which would
                     // cut or pad it to one second after its last step.
                     output.write(
                         loudOneShot(worker.piano().render(noteEvents(sheet, ClipTiming{0}), soundTailSeconds)));
                 }});
        }
    }

    static std::string figuresJson(const RenderedSong& song) {
        // The length is the whole clip's, with the ring after the last note: 270 steps in 90 s
        // give 3 tiles a second. An empty clip gives 0 instead of a division by zero.
        const double seconds = static_cast<double>(song.samples.size()) / ClipTiming::sampleRate;
        const double tilesPerSecond = seconds > 0 ? static_cast<double>(song.stepFrames.size()) / seconds : 0;
        return nlohmann::json{{"seconds", seconds}, {"tilesPerSecond", tilesPerSecond}}.dump();
    }

    // Every song's figures that the asset folder holds, as one table by asset name, written whole.
    void gatherFigures() const {
        const std::filesystem::path folder = options_.assetFolder / figuresFolder;
        if (!std::filesystem::is_directory(folder)) return;
        nlohmann::json table = nlohmann::json::object();
        // The whole folder is read, not just this run's songs, so a build of a few chosen songs
        // keeps the others in the table. The JSON object sorts its keys, so the order in which the
        // folder lists its files doesn't show.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            table[entry.path().stem().string()] = nlohmann::json::parse(toString(storage::readWhole(entry.path())));
        }
        storage::writeWhole(options_.assetFolder / catalog::SongFigures::FILE_NAME,
                            toBytes(nlohmann::json{{"songs", table}}.dump()));
    }

    // The plain archive goes to the private folder only, for the encryption to read.
    void writeArchive(const BuildOutput& output, const Bytes& archive) const {
        // Hashing the output's path gives each archive a flat name of its own, so threads writing
        // at the same time don't meet. If the encryption throws, the plain file goes with the
        // temporary folder.
        const std::filesystem::path plain = temporary_.path() / (stampOf({output.relative}) + ".zip");
        storage::writeWhole(plain, archive);
        std::filesystem::create_directories(output.file().parent_path());
        gameplay::Encryption::Encrypt(plain, output.file());
        std::filesystem::remove(plain);
        // The encryption writes the output itself, past BuildOutput::write, so the stamp is noted
        // here, and not reached if anything above throws.
        output.recordStamp();
    }

    void runAll(std::vector<Task>& tasks) {
        std::atomic<std::size_t> next = 0;
        std::atomic<bool> failed = false;
        std::mutex lock;
        std::string failure;
        auto work = [&] {
            Worker worker(options_.soundFont);
            while (!failed) {
                // The shared counter hands each index to one thread. After a failure the other
                // threads finish the task they are on and take no more.
                const std::size_t t = next++;
                if (t >= tasks.size()) return;
                Task& task = tasks[t];
                try {
                    runTask(task, worker, lock);
                } catch (const std::exception& e) {
                    const std::lock_guard guard(lock);
                    // The exchange lets the first failure alone set the message; later ones are
                    // dropped.
                    if (!failed.exchange(true)) failure = task.label + ": " + e.what();
                }
            }
        };
        {
            // The calling thread works too, so 4 jobs start 3 threads, and 0 or fewer start none.
            // The inner block makes the threads join at its end, before `failure` is read.
            std::vector<std::jthread> threads;
            for (int j = 1; j < std::max(1, options_.jobs); ++j) threads.emplace_back(work);
            work();
        }
        if (failed) throw std::runtime_error(failure);
    }

    void runTask(const Task& task, Worker& worker, std::mutex& lock) {
        std::vector<std::size_t> stale;
        for (std::size_t i = 0; i < task.outputs.size(); ++i) {
            if (!task.outputs[i].isUpToDate()) stale.push_back(i);
        }
        if (!stale.empty()) task.make(worker, stale);
        // The lock is taken after the making, so songs render side by side and wait just for the
        // counts and the log. A song with 1 stale file of 4 adds 1 to `made` and 3 to `upToDate`.
        const std::lock_guard guard(lock);
        summary_.made += static_cast<int>(stale.size());
        summary_.upToDate += static_cast<int>(task.outputs.size() - stale.size());
        if (!stale.empty())
            log_ << "made " << task.label << " (" << stale.size() << " of " << task.outputs.size() << " files)\n";
    }

    // Must stay above `renderer_`: members are initialized in this order, and rendererIdentity
    // reads the options.
    const BuildOptions& options_;
    std::ostream& log_;
    ContentSources sources_;
    std::string renderer_;
    std::string keyFingerprint_;
    PrivateTemporaryFolder temporary_;
    BuildSummary summary_;
};

}  // namespace

// The temporary ContentBuild lives until run ends, so it outlasts the tasks that hold its `this`,
// and its temporary folder is removed even when run throws.
BuildSummary buildContent(const BuildOptions& options, std::ostream& log) { return ContentBuild(options, log).run(); }

}  // namespace keyfall::tools
