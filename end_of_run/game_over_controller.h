#pragma once

#include <string>

#include "gameplay/field/rectangle_control.h"
#include "platform/engine/objects/component.h"

namespace keyfall::ui {
class Text;
}
namespace keyfall::gameplay {
class PlayFieldHost;
}
namespace keyfall::services {
class GoogleAnalyticsHelper;
}

namespace keyfall::end_of_run {

class TestScript;

// How a run ended, as the result screen says it: the loss, after the laps of the song played through.
std::string runEndText(gameplay::RunEnd end, int lapsCompleted);

// The result screen after a run that is not continued: it books the run (points, best score, stars,
// the diamond of a three-star run) and reveals the stars or crowns one by one.
class GameOverController : public engine::Component {
public:
    // Set by the scene.
    ui::Text* songTitle = nullptr;
    ui::Text* currentScoreText = nullptr;
    ui::Text* bestScore = nullptr;
    ui::Text* diamondStats = nullptr;
    ui::Text* scoreStats = nullptr;
    engine::Object* stars = nullptr;
    engine::Object* crowns = nullptr;
    engine::Object* lightObj = nullptr;
    // What this run earned and how it went; the field that played it is the offer's.
    ui::Text* earnedScore = nullptr;
    ui::Text* earnedDiamonds = nullptr;
    ui::Text* runFigures = nullptr;
    ui::Text* runEnd = nullptr;
    // The game's store page, shared by the share button: the store link prefix and the package id.
    std::string storeLink;
    // The offer that opened this panel replays the song; the screen that opened the field goes home.
    TestScript* offer = nullptr;
    gameplay::PlayFieldHost* host = nullptr;
    // Told which screen shows; a scene without analytics reports nothing.
    services::GoogleAnalyticsHelper* analytics = nullptr;

    void start() override;

    engine::Routine animateStars(int numberStars, bool isPlayCustomMode);
    void playOneshotSound(int numberStars);
    void reload();
    void backToHome();
    void share();
    void playNotesClick();

private:
    void reportEvent(const std::string& name);
};

}  // namespace keyfall::end_of_run
