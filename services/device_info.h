#pragma once

#include <cstdint>
#include <string>

namespace keyfall::services {

// What the game knows of the installed application and the device it runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // The application's version code, as the store counts releases.
    virtual std::int32_t versionCode() const = 0;
    // The application's version name, as shown to the player.
    virtual std::string versionName() const = 0;
    // True on a phone or tablet.
    virtual bool isMobile() const = 0;
};

// The desktop build: the version comes from the build, and the desktop is not a mobile device.
class DesktopDeviceInfo : public DeviceInfo {
public:
    std::int32_t versionCode() const override;
    std::string versionName() const override;
    bool isMobile() const override { return false; }
};

}  // namespace keyfall::services
