/*
 * Watches the engine's input before each update and, when the sound output has changed, shows the
 * player a toast.
 */
#include "app/program/sound_output_notice.h"

#include "platform/engine/engine.h"
#include "services/android_utils.h"
#include "services/device_bridge.h"

namespace keyfall::app {

std::string soundOutputLostText(const std::string& takingOver) {
    const std::string lost = "The sound device was disconnected; ";
    if (takingOver.empty()) return lost + "no sound device, the game plays silently";
    return lost + "playing on " + takingOver;
}

void noticeSoundOutputChanges(engine::Engine& engine) {
    engine.addSystem(engine::FramePhase::BeforeUpdate, [&engine] {
        const std::optional<std::string>& takingOver = engine.input().soundOutputChange();
        // No value means no change this frame, while an empty string inside means that nothing
        // took over. Without an attached bridge the notice is dropped, not queued.
        if (!takingOver || !services::AndroidUtils::attached()) return;
        services::AndroidUtils::bridge().showToast(soundOutputLostText(*takingOver));
    });
}

}  // namespace keyfall::app
