// A deployment's settings file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "services/deployment_settings.h"
#include "tests/support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one folder serves the whole process and each input overwrites the last one's
    // file.
    static const keyfall::testing::TempDir dir;
    const std::filesystem::path file = dir / "settings.json";
    keyfall::fuzz::writeInput(file, data, size);
    try {
        const keyfall::services::DeploymentSettings settings = keyfall::services::DeploymentSettings::read(file, {});
        // Asked for inside the try as well, so a SettingsError from it also counts as a normal
        // refusal.
        settings.archiveSalt();
    } catch (const keyfall::services::SettingsError&) {
    }
    return 0;
}
