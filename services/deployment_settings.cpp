/*
 * Builds the deployment's settings by laying a JSON file over defaults and checking the result.
 * loadDeploymentSettings prepares the defaults, picks the file and passes both to read, which
 * overwrites a field only when its key is present. The format checks run on the merged values, so
 * a default that the file leaves alone must satisfy them too. JSON and storage errors are rethrown
 * as SettingsError, the type that malformed values also raise. The salt stays hex text until
 * archiveSalt decodes it.
 */
#include "services/deployment_settings.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/json_text.h"
#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::services {

namespace {

// The keys a settings file may hold. A parse error names only these: the text where a key should be
// may be a secret.
constexpr std::string_view settingsKeys[] = {
    "contentBaseUrl",        "archivePassPhrase",     "archiveSaltHex",           "packageName",
    "storeLinkPrefix",       "feedbackEmail",         "adApplicationId",          "interstitialAdUnit",
    "rewardedVideoAdUnit",   "bannerAdUnit",          "secondNetworkPlacementId", "mobileAdsFillRate",
    "secondNetworkFillRate", "battleDatabaseUrl",     "battleStorageUrl",         "botUserId",
    "defaultUserPassword",   "rewardedVideoFillRate",
};

bool isSettingsKey(std::string_view key) {
    return std::find(std::begin(settingsKeys), std::end(settingsKeys), key) != std::end(settingsKeys);
}

// Callers pass the key and the expected form, never the value found, so a malformed pass phrase or
// salt does not end up in the message.
void require(bool holds, const std::filesystem::path& file, const std::string& problem) {
    if (!holds) throw SettingsError("settings " + file.string() + ": " + problem);
}

bool isPassPhrase(const std::string& text) {
    if (text.size() != 8) return false;
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Exactly 26 digits, two for each of 13 bytes. For settings that come through read, this is what
// lets archiveSalt decode without meeting a character that is not hex.
bool isSaltHex(const std::string& text) {
    if (text.size() != 26) return false;
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool isSixDigits(const std::string& text) {
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The link names the running executable, so the result does not depend on the working directory.
// Where /proc is missing, read_symlink throws a filesystem_error, not a SettingsError.
std::filesystem::path besideProgram(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Far more than every setting written out; a longer file is no settings file.
constexpr std::size_t mostSettingsBytes = 1 << 20;

}  // namespace

// The defaults arrive by value and are filled in place, so a throw halfway leaves the caller's
// settings as they were.
DeploymentSettings DeploymentSettings::read(const std::filesystem::path& file, DeploymentSettings settings) {
    nlohmann::json json;
    try {
        json = parseJsonText(toString(storage::readWholeFile(file, mostSettingsBytes)), isSettingsKey);
    } catch (const JsonTextError& e) {
        throw SettingsError("settings " + file.string() + ": not JSON: " + e.what());
    } catch (const storage::StorageError& e) {
        throw SettingsError(e.what());
    }
    // Without this check an array or a bare number would pass as an empty settings file, because
    // contains() is false for anything but an object.
    require(json.is_object(), file, "not a JSON object");
    // A key that is present must hold a string: null is an error, not a way to ask for the
    // default. An empty string is accepted here and replaces the default.
    auto text = [&](const char* key, std::string& field) {
        if (!json.contains(key)) return;
        require(json[key].is_string(), file, std::string(key) + " must be a text");
        field = json[key].get<std::string>();
    };
    text("contentBaseUrl", settings.contentBaseUrl);
    text("archivePassPhrase", settings.archivePassPhrase);
    text("archiveSaltHex", settings.archiveSaltHex);
    text("packageName", settings.packageName);
    text("storeLinkPrefix", settings.storeLinkPrefix);
    text("feedbackEmail", settings.feedbackEmail);
    text("adApplicationId", settings.adApplicationId);
    text("interstitialAdUnit", settings.interstitialAdUnit);
    text("rewardedVideoAdUnit", settings.rewardedVideoAdUnit);
    text("bannerAdUnit", settings.bannerAdUnit);
    text("secondNetworkPlacementId", settings.secondNetworkPlacementId);
    auto chance = [&](const char* key, double& field) {
        if (!json.contains(key)) return;
        require(json[key].is_number(), file, std::string(key) + " must be a number");
        field = json[key].get<double>();
        // Both ends are allowed, and a whole number such as 1 counts as a number. 1.5 has already
        // been stored when this throws, but only in the local copy.
        require(field >= 0 && field <= 1, file, std::string(key) + " must be between 0 and 1");
    };
    chance("mobileAdsFillRate", settings.mobileAdsFillRate);
    chance("secondNetworkFillRate", settings.secondNetworkFillRate);
    chance("rewardedVideoFillRate", settings.rewardedVideoFillRate);
    text("battleDatabaseUrl", settings.battleDatabaseUrl);
    text("battleStorageUrl", settings.battleStorageUrl);
    text("botUserId", settings.botUserId);
    text("defaultUserPassword", settings.defaultUserPassword);

    // An empty address fails here, while the checks below let an empty text pass as "not set".
    require(settings.contentBaseUrl.ends_with("/"), file, "contentBaseUrl must end in \"/\"");
    require(settings.archivePassPhrase.empty() || isPassPhrase(settings.archivePassPhrase), file,
            "archivePassPhrase must be 8 characters of a-z and 0-9");
    require(settings.archiveSaltHex.empty() || isSaltHex(settings.archiveSaltHex), file,
            "archiveSaltHex must be 13 bytes written as 26 hex digits");
    require(settings.battleDatabaseUrl.empty() ||
                (settings.battleDatabaseUrl.starts_with("https://") && settings.battleDatabaseUrl.ends_with("/")),
            file, "battleDatabaseUrl must be an https:// address ending in \"/\"");
    require(settings.botUserId.empty() || isSixDigits(settings.botUserId), file, "botUserId must be six digits");
    return settings;
}

Bytes DeploymentSettings::archiveSalt() const {
    Bytes salt;
    // Two digits make one byte: "0aff" gives 10 at i = 0 and 255 at i = 2. Writing the bound as i
    // + 1 < size() keeps an empty text from wrapping below zero and leaves out a lone last digit.
    for (std::size_t i = 0; i + 1 < archiveSaltHex.size(); i += 2) {
        salt.push_back(static_cast<std::uint8_t>(std::stoi(archiveSaltHex.substr(i, 2), nullptr, 16)));
    }
    return salt;
}

DeploymentSettings loadDeploymentSettings(const std::optional<std::filesystem::path>& file) {
    DeploymentSettings defaults;
    // The closing slash is needed: read rejects a content address without it, even one that came
    // from these defaults.
    defaults.contentBaseUrl = "file://" + besideProgram("content").string() + "/";
    // A file named by the caller is read without an existence check, whereas settings.json beside
    // the program is optional.
    if (file) return DeploymentSettings::read(*file, defaults);
    std::filesystem::path local = besideProgram("settings.json");
    return storage::exists(local) ? DeploymentSettings::read(local, defaults) : defaults;
}

}  // namespace keyfall::services
