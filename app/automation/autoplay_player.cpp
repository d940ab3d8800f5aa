#include "app/automation/autoplay_player.h"

#include <algorithm>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/interfaces/continue_offer.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::app {

namespace {

// Finger ids of the automatic player, clear of real fingers and lane keys.
constexpr int firstFinger = 200;
// How long the player stays away after an app pause.
constexpr double appPauseSeconds = 1.0;
// Game time sums frame times in single precision; a wait of whole frames may come out a little short.
constexpr double frameSlack = 1e-4;

}  // namespace

AutoplayPlayer::AutoplayPlayer(engine::Engine& engine, Choices choices) : engine_(engine), choices_(choices) {}

bool AutoplayPlayer::lettingTilesPass() const {
    return seen_.continued || (choices_.missAfter && seen_.hits >= *choices_.missAfter);
}

void AutoplayPlayer::tap(float x, float y) {
    const engine::Vec3 screen = engine_.camera().worldToScreenPoint({x, y, 0});
    engine_.input().addPress(firstFinger + nextFinger_, {screen.x, screen.y});
    nextFinger_ = (nextFinger_ + 1) % 50;
}

void AutoplayPlayer::touchBesideTiles(const gameplay::RectangleControl& field) {
    // Near the top, in the first lane where no tile would take the touch as a hit.
    const engine::Vec2 at{0, field.worldHeight * 0.45f};
    for (int lane = 0; lane < 4; ++lane) {
        const engine::Vec2 p{field.defaultWidth * (static_cast<float>(lane) + 0.5f) - field.worldWidth * 0.5f, at.y};
        const bool onATile = std::any_of(
            field.rectanglesExtra.begin(), field.rectanglesExtra.end(), [&](const gameplay::MyRectObj& entry) {
                const engine::Vec3 t = entry.obj->transform().position();
                return field.isCollisionExtra(p, {t.x, t.y}, field.extraSpaceCheck, entry.rec->heightRecInWorld);
            });
        if (!onATile) {
            tap(p.x, p.y);
            return;
        }
    }
    tap(at.x, at.y);
}

void AutoplayPlayer::play() {
    auto* field = engine_.scene().findComponent<gameplay::RectangleControl>();
    if (field == nullptr || field->mTestScript == nullptr) return;
    gameplay::ContinueOffer& offer = *field->mTestScript;
    using gameplay::RectangleParent;

    if (offer.isOfferShown()) {
        seen_.offerShown = true;
        if (offerHandled_) return;
        offerHandled_ = true;
        // The continue button pays by whatever the layout shows, so it is pressed only where that is what
        // was asked for.
        const bool videoLayout = offer.paysByVideo();
        seen_.offerLayout = videoLayout ? "video" : "diamonds";
        switch (choices_.atOffer) {
            case OfferChoice::Diamonds:
            case OfferChoice::Video:
                if (videoLayout != (choices_.atOffer == OfferChoice::Video)) break;
                offer.continueGame();
                resumePending_ = true;
                break;
            case OfferChoice::GiveUp: offer.buttonClickStopGame(); break;
            case OfferChoice::Wait: break;
        }
        return;
    }
    offerHandled_ = false;

    if (!RectangleParent::isGameStart) {
        if (!RectangleParent::isGameOver && !field->isBtnStartPressed &&
            field->btnStart->object().activeInHierarchy()) {
            const engine::Vec3 centre = field->btnStart->bounds().center;
            tap(centre.x, centre.y);
        }
        return;
    }
    if (RectangleParent::isGameOver || !field->isPause) touchAt_.reset();
    if (RectangleParent::isGameOver) return;
    if (field->isPause) {
        // A continue is answered at once, an app pause when the player is back.
        const double now = engine_.time().preciseTime();
        if (!touchAt_) {
            touchAt_ = resumePending_ ? now : now + appPauseSeconds;
            seen_.continued = seen_.continued || resumePending_;
            resumePending_ = false;
        }
        if (now >= *touchAt_ - frameSlack) touchBesideTiles(*field);
        return;
    }
    if (lettingTilesPass() || (choices_.laps && field->flagShouldIncreaseCrown >= *choices_.laps)) return;

    const float hitLine = (field->defaultRecY - 0.5f) * field->worldHeight;
    // The field moves before it judges, so a tile whose bottom will have reached the line in this frame is
    // tapped now.
    const float reach = field->speed * engine_.time().smoothDeltaTime();
    // Every candidate is looked at: after a continue the missed tile's old entry stays first in the list
    // while its tile is far up the field with a new note.
    for (const gameplay::MyRectObj& entry : field->rectanglesExtra) {
        const engine::Vec3 at = entry.obj->transform().position();
        if (at.y - reach > hitLine || entry.rec->isHit) continue;
        tap(at.x + field->defaultWidth * 0.5f, at.y - reach + entry.rec->heightRecInWorld * 0.5f);
        ++seen_.hits;
        if (lettingTilesPass()) break;
    }
}

}  // namespace keyfall::app
