/*
 * Calls the static AndroidUtils functions and checks what reaches the desktop bridge behind them:
 * recorded links, copied texts and toasts in the scene. The attached bridge and the GameStats
 * fields are static state, so the fixture sets them before a test and detaches the bridge
 * afterwards. Toasts live on engine time and go only as frames are run.
 */
#include "services/android_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/game_stats.h"
#include "platform/engine/engine.h"
#include "platform/headless/recording_system.h"
#include "services/desktop_device_bridge.h"
#include "services/toast_message.h"
#include "services/toast_overlay.h"

namespace keyfall::services {
namespace {

using catalog::GameStats;

// The desktop bridge over recording system calls, attached as the game attaches it.
class AndroidUtilsTest : public ::testing::Test {
protected:
    AndroidUtilsTest() {
        engine.setScreenSize(540, 960);
        engine.log().setEcho(false);
        // The members are complete before this body runs, so the bridge attached here is ready for
        // use.
        AndroidUtils::attach(bridge);
        GameStats::packageName = "org.example.keyfall";
        GameStats::feedbackEmail = "feedback@example.org";
    }
    // Runs before the members are destroyed, so AndroidUtils never holds a bridge that is gone.
    ~AndroidUtilsTest() override { AndroidUtils::detach(); }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.frame(1.0f / 60);
    }
    const ToastOverlay* toast() { return engine.scene().findComponent<ToastOverlay>(); }

    engine::Engine engine;
    headless::RecordingClipboard clipboard;
    headless::RecordingUrlOpener urls;
    // Comes last because it refers to the three members above, which must be built before it and
    // outlive it.
    DesktopDeviceBridge bridge{engine, clipboard, urls};
};

TEST_F(AndroidUtilsTest, FeedbackMailGoesToTheConfiguredAddressWithEmptySubjectAndBody) {
    AndroidUtils::sendFeedback();
    EXPECT_EQ(urls.urls, (std::vector<std::string>{"mailto:feedback@example.org?subject=&body="}));
}

TEST_F(AndroidUtilsTest, MailPartsArePercentEscapedSoNoneCanStartAnotherField) {
    struct Case {
        const char* subject;
        const char* body;
        const char* url;
    };
    // In the second row & = and @ become %26, %3D and %40, so the cc stays part of the subject. A
    // space becomes %20 and a plus %2B, so the two can't be confused. The accented letter is
    // escaped byte by byte as UTF-8, and ~-._ pass unchanged.
    const Case cases[] = {
        {"Keyfall feedback", "two words", "mailto:a@b.org?subject=Keyfall%20feedback&body=two%20words"},
        {"a&cc=x@evil.org", "b#c?d", "mailto:a@b.org?subject=a%26cc%3Dx%40evil.org&body=b%23c%3Fd"},
        {"100% + 1", "line\nnext", "mailto:a@b.org?subject=100%25%20%2B%201&body=line%0Anext"},
        {"caf\xC3\xA9", "~-._", "mailto:a@b.org?subject=caf%C3%A9&body=~-._"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        // Emptied so that the size check counts this row's link alone.
        urls.urls.clear();
        AndroidUtils::sendEmail("a@b.org", c.subject, c.body);
        ASSERT_EQ(urls.urls.size(), 1u);
        EXPECT_EQ(urls.urls[0], c.url);
    }
}

TEST_F(AndroidUtilsTest, AnAddressCannotCarryFieldsOfItsOwn) {
    AndroidUtils::sendEmail("me+keyfall@b.org?cc=x@y.org", "", "");
    // Plus and @ stay as they are in an address, but its ? and = are escaped, leaving the bridge's
    // own ? as the one that starts the fields.
    EXPECT_EQ(urls.urls.at(0), "mailto:me+keyfall@b.org%3Fcc%3Dx@y.org?subject=&body=");
}

TEST_F(AndroidUtilsTest, RateOpensTheStorePageOfTheConfiguredPackageNotTheArgument) {
    AndroidUtils::rate("com.other.app");
    EXPECT_EQ(urls.urls, (std::vector<std::string>{"market://details?id=org.example.keyfall"}));
}

TEST_F(AndroidUtilsTest, ShareCopiesTheTextAndSaysSoInAToastThatGoes) {
    // With an empty subject the text is copied alone, without a leading newline.
    AndroidUtils::share("", "https://store.example/app?id=org.example.keyfall");
    AndroidUtils::share("Keyfall", "Play it");
    EXPECT_EQ(clipboard.texts,
              (std::vector<std::string>{"https://store.example/app?id=org.example.keyfall", "Keyfall\nPlay it"}));
    EXPECT_TRUE(urls.urls.empty());

    engine.frame(1.0f / 60);
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->text(), DesktopDeviceBridge::SHARED_TOAST);
    int toasts = 0;
    for (const auto& root : engine.scene().roots()) toasts += root->name() == "Toast";
    EXPECT_EQ(toasts, 1) << "the second toast replaced the first";
    // Adds 114 frames to the one already run, about 1.92 seconds. The 12 after that reach about
    // 2.12, so the toast must go between the two.
    run(1.9f);
    EXPECT_NE(toast(), nullptr);
    run(0.2f);
    EXPECT_EQ(toast(), nullptr);
    EXPECT_EQ(engine.scene().find("Toast"), nullptr);
}

TEST_F(AndroidUtilsTest, VersionComesFromTheBuild) {
    EXPECT_EQ(AndroidUtils::GetVersionCode(), KEYFALL_VERSION_CODE);
    EXPECT_EQ(AndroidUtils::GetVersionName(), KEYFALL_VERSION_NAME);
}

TEST_F(AndroidUtilsTest, ToastMessageLogsAndShowsItsText) {
    engine::Object& menu = engine.scene().createObject("Menu");
    ToastMessage& toasts = menu.addComponent<ToastMessage>();
    toasts.showToastOnUiThread("Saved");
    EXPECT_EQ(toasts.toastString, "Saved");
    EXPECT_TRUE(engine.log().contains("Menu (ToastMessage): Running on UI thread"));
    // No frame has been run, so the toast must be in the scene as soon as the call returns.
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->text(), "Saved");
}

TEST(AndroidUtilsUnattached, CallsWithoutADeviceAreAnError) {
    // Detaching first makes the test independent of whatever was attached before it.
    AndroidUtils::detach();
    EXPECT_THROW(AndroidUtils::GetVersionCode(), std::logic_error);
    EXPECT_THROW(AndroidUtils::sendFeedback(), std::logic_error);
}

}  // namespace
}  // namespace keyfall::services
