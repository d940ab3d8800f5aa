/*
 * Answers the version queries with two constants fixed when the program is compiled.
 */
#include "services/device_info.h"

namespace keyfall::services {

std::int32_t DesktopDeviceInfo::versionCode() const { return KEYFALL_VERSION_CODE; }

std::string DesktopDeviceInfo::versionName() const { return KEYFALL_VERSION_NAME; }

}  // namespace keyfall::services
