/*
 * Builds the menu's dialogs, all hidden at first, and records where each can be found. A shared
 * helper makes a shade over the whole canvas with a titled card on it and returns the card; each
 * builder then adds text and buttons and reaches the dialog itself as the card's parent. The
 * dialog's address goes into the screen's map under a fixed key, and the controllers that work
 * with a dialog are given pointers to it or its parts. Showing and hiding acts on the dialog, so
 * the shade goes with the card.
 */
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/dialog_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/screens/rating_controller.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/spin.h"

namespace keyfall::app::menu_parts {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

Object& dialogCard(Object& canvas, std::string name, std::string title, engine::Vec2 size) {
    Object& dialog = fill(canvas, std::move(name));
    dialog.addComponent<ui::Image>().color = look::shade;
    ui::Image& card = image(dialog, "Card", {.size = size}, ui::ImageShape::RoundedRect, look::card);
    card.cornerRadius = 50;
    // The card takes pointer hits itself, so a press beside its buttons stops at the card.
    card.raycastTarget = true;
    // The title is 80 narrower than the card, so an 860 wide card gives it 780, with 40 free on
    // each side.
    text(card.object(), "Title", std::move(title),
         {.anchor = {0.5f, 1}, .position = {0, -110}, .size = {size.x - 80, 100}}, 62, look::ink, true);
    // Switched off before the callers add their content, so a half-built dialog does not show.
    dialog.setActive(false);
    return card.object();
}

ui::Button& menuButton(Object& parent, std::string name, std::string label, const Layout& layout, engine::Color color,
                       std::function<void()> action) {
    return button(parent, std::move(name), std::move(label), layout, color, {std::move(action)});
}

namespace {

// `content` may be empty: the changelog and the error dialog keep the returned text and have it
// filled later. `at` is measured from the middle of the card.
ui::Text& bodyText(Object& card, std::string content, engine::Vec2 at, engine::Vec2 size) {
    ui::Text& body = text(card, "Body", std::move(content), {.position = at, .size = size}, 44, look::quiet);
    body.wrap = true;
    return body;
}

void buildNotEnoughFunds(Object& canvas, MenuScreen& screen) {
    Object& card = dialogCard(canvas, "DialogNotEnough", "Not enough to unlock", {860, 640});
    bodyText(card, "Play songs or watch a video in Settings to earn more points and diamonds.", {0, 20}, {740, 200});
    Object& dialog = *card.parent();
    auto& controller = dialog.addComponent<menu::DialogController>();
    // The clips are put on the card and not on the dialog, so the shade stays still: the card pops
    // in over 0.25 and fades from 1 to 0 over 0.2.
    animator(card, {popClip("SlideIn", "", 0.25f), alphaClip("SlideOut", "", 1, 0, 0.2f)});
    screen.dialogOk =
        &menuButton(card, "OkButton", "OK", {.anchor = {0.5f, 0}, .position = {0, 120}, .size = {420, 130}},
                    look::accent, [&controller] { controller.HideDialog(); });
    screen.header->dialogScript = &controller;
    screen.dialogs["notEnoughFunds"] = &dialog;
}

void buildRating(Object& canvas, MenuScreen& screen) {
    Object& card = dialogCard(canvas, "DialogRating", "Enjoying Keyfall?", {900, 1000});
    Object& dialog = *card.parent();
    auto& rating = dialog.addComponent<menu::RatingController>();
    bodyText(card, "A rating helps other players find the game.", {0, 260}, {780, 140});
    // Holds what differs between the answers, including the controller method each one runs, so
    // that one loop can build all the buttons.
    struct Answer {
        const char* name;
        const char* label;
        engine::Color color;
        float y;
        void (menu::RatingController::*operation)();
    };
    // The buttons are 160 apart and 130 high, which leaves gaps of 30. The lowest ends at -380 -
    // 65 = -445, still inside the 1000 high card, whose edge is at -500; a fifth at the same step
    // would not fit.
    const Answer answers[] = {
        {"rate", "Rate now", look::accent, 100, &menu::RatingController::openPlaystoreRating},
        {"thank-you", "I love it!", look::buy, -60, &menu::RatingController::rateAndShowThankyou},
        {"close", "Not now", look::quiet, -220, &menu::RatingController::close},
        {"dont-ask", "Don't ask again", look::quiet, -380, &menu::RatingController::dontShowAgain},
    };
    for (const Answer& answer : answers) {
        // Copied out so that the listener holds the method pointer itself: `answers` is a local
        // array and is gone by the time a button is pressed.
        auto operation = answer.operation;
        // The answer's name is the map key and also the start of the object's name, so "rate"
        // gives "rateButton".
        screen.ratingAnswers[answer.name] = &menuButton(card, std::string(answer.name) + "Button", answer.label,
                                                        {.position = {0, answer.y}, .size = {560, 130}}, answer.color,
                                                        [&rating, operation] { (rating.*operation)(); });
    }
    // The cover fills the card and has its colour and corner radius, so while it shows, the
    // question and the answers under it cannot be seen.
    Object& thanks = fill(card, "ThankYou");
    ui::Image& cover = thanks.addComponent<ui::Image>();
    cover.shape = ui::ImageShape::RoundedRect;
    cover.cornerRadius = 50;
    cover.color = look::card;
    text(thanks, "Title", "Thank you!", {.position = {0, 150}, .size = {780, 120}}, 72, look::ink, true);
    bodyText(thanks, "We are glad you enjoy it.", {0, 20}, {780, 100});
    menuButton(thanks, "CloseButton", "Close", {.position = {0, -200}, .size = {420, 130}}, look::accent,
               [&rating] { rating.close(); });
    // The controller is given the cover so that it can switch between the question and the thanks.
    rating.tyContent = &thanks;
    screen.canvas->ratingDialog = &dialog;
    screen.dialogs["rating"] = &dialog;
}

void buildChangelog(Object& canvas, MenuScreen& screen) {
    Object& card = dialogCard(canvas, "DialogChangelog", "New songs", {900, 1100});
    // Left empty because the added songs are known only at run time; the canvas gets this text
    // through changelogText.
    ui::Text& names = bodyText(card, "", {0, 40}, {780, 700});
    names.color = look::ink;
    Object& dialog = *card.parent();
    // This dialog has no controller of its own, so the button switches it off directly.
    menuButton(card, "OkButton", "Let's play", {.anchor = {0.5f, 0}, .position = {0, 120}, .size = {480, 130}},
               look::accent, [&dialog] { dialog.setActive(false); });
    screen.canvas->dialogChangelog = &dialog;
    screen.canvas->changelogText = &names;
    screen.dialogs["changelog"] = &dialog;
}

void buildErrorMessage(Object& canvas, MenuScreen& screen) {
    Object& card = dialogCard(canvas, "DialogError", "Something went wrong", {860, 640});
    Object& dialog = *card.parent();
    auto& controller = dialog.addComponent<menu::DialogErrorController>();
    // The message is not known yet, so the controller gets the address of an empty text.
    controller.msgError = &bodyText(card, "", {0, 20}, {740, 200});
    menuButton(card, "OkButton", "OK", {.anchor = {0.5f, 0}, .position = {0, 120}, .size = {420, 130}}, look::accent,
               [&controller] { controller.hideDialog(); });
    screen.errorDialog = &controller;
    screen.dialogs["error"] = &dialog;
}

void buildVideoLoading(Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher) {
    Object& card = dialogCard(canvas, "DialogLoadingVideo", "Your reward video", {860, 700});
    Object& dialog = *card.parent();
    ui::Image& spinner =
        image(card, "Spinner", {.position = {0, -20}, .size = {200, 200}}, ui::ImageShape::Spinner, look::accent);
    spinner.ringWidth = 18;
    spinner.object().addComponent<ui::Spin>();
    // The error content lies over the whole card, title and spinner included, and brings its own
    // title at the same place. Showing it turns the loading dialog into an error dialog without a
    // second card.
    Object& error = fill(card, "ErrorContent");
    ui::Image& cover = error.addComponent<ui::Image>();
    cover.shape = ui::ImageShape::RoundedRect;
    cover.cornerRadius = 50;
    cover.color = look::card;
    text(error, "Title", "No video right now", {.anchor = {0.5f, 1}, .position = {0, -110}, .size = {780, 100}}, 62,
         look::ink, true);
    bodyText(error, "No video could be loaded. Please try again in a moment.", {0, 20}, {740, 200});
    // The launcher is captured by reference and must outlive this button. Closing goes through it
    // because it holds the dialog, the spinner and the error content.
    menuButton(error, "CloseButton", "Close", {.anchor = {0.5f, 0}, .position = {0, 120}, .size = {420, 130}},
               look::accent, [&launcher] { launcher.hideLoadingAndDialogErrorContent(); });
    // Hidden at first, so that the dialog opens on the spinner.
    error.setActive(false);
    launcher.dialogLoadingVideoAds = &dialog;
    launcher.circleErrorLoading = &spinner.object();
    launcher.dialogErrorContent = &error;
    screen.dialogs["videoLoading"] = &dialog;
}

}  // namespace

// The screen's header and canvas must be set before this call, since the builders write to them
// unchecked.
void buildDialogs(Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher) {
    buildNotEnoughFunds(canvas, screen);
    buildRating(canvas, screen);
    buildChangelog(canvas, screen);
    buildErrorMessage(canvas, screen);
    buildVideoLoading(canvas, screen, launcher);
}

}  // namespace keyfall::app::menu_parts
