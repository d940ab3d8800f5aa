/*
 * Initializes analytics when the component starts, then reports screens as events named after
 * them.
 */
#include "services/google_analytics_helper.h"

#include "platform/analytics/analytics.h"
#include "platform/engine/engine.h"

namespace keyfall::services {

void GoogleAnalyticsHelper::start() {
    // Must come before the first logScreen, which already sends an event.
    engine().services().get<analytics::Analytics>().initialize();
    logScreen(MENU_SCENE);
}

void GoogleAnalyticsHelper::logScreen(const std::string& name) {
    try {
        // Only AnalyticsError becomes a log line; other exceptions reach the caller.
        engine().services().get<analytics::Analytics>().logEvent(name);
    } catch (const analytics::AnalyticsError& error) {
        log().error(error.what());
    }
}

}  // namespace keyfall::services
