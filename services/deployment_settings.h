#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/bytes.h"

namespace keyfall::services {

// A settings file that cannot be used; the message names the file and the problem.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values a deployment supplies with the game, from a JSON settings file. None of them is
// written into the source; the secrets among them (pass phrase, salt, default password) are
// never committed either.
struct DeploymentSettings {
    std::string contentBaseUrl;     // the content server, ending in "/"
    std::string archivePassPhrase;  // 8 characters, a-z and 0-9
    std::string archiveSaltHex;     // 13 bytes as 26 hex digits
    std::string packageName;        // the store's package identifier
    std::string storeLinkPrefix;    // the store page address before the package identifier
    std::string feedbackEmail;
    std::string adApplicationId;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
    std::string bannerAdUnit;
    std::string secondNetworkPlacementId;
    // For the desktop's local ad networks: the chance, 0 to 1, that a load gets an ad. They put up
    // no interstitial unless a deployment asks for them; the rewarded videos a player asks for are there.
    double mobileAdsFillRate = 0;      // the first network's interstitials
    double secondNetworkFillRate = 0;  // the second network's interstitials
    double rewardedVideoFillRate = 1;  // the first network's rewarded videos
    std::string battleDatabaseUrl;     // the battle backend's realtime database: https://, ending in "/"
    std::string battleStorageUrl;      // the battle backend's file storage bucket
    std::string botUserId;             // six digits: the user id of the computer opponent
    std::string defaultUserPassword;

    // The archive salt's 13 bytes; empty when no salt is set.
    Bytes archiveSalt() const;

    // Reads a settings file; an absent key keeps its default, a malformed value is an error.
    static DeploymentSettings read(const std::filesystem::path& file, DeploymentSettings defaults);
};

// The settings the game starts with: the file given, else "settings.json" beside the program,
// else only the local default content URL (the content set built beside the program).
DeploymentSettings loadDeploymentSettings(const std::optional<std::filesystem::path>& file);

}  // namespace keyfall::services
