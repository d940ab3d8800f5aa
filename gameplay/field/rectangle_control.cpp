#include "gameplay/field/rectangle_control.h"

#include <utility>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/interfaces/continue_offer.h"
#include "gameplay/interfaces/field_effects.h"
#include "gameplay/interfaces/run_ads.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/particle_emitter.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"

namespace keyfall::gameplay {

namespace {

constexpr engine::Vec3 playedMarkerParking{-15, -25, 0};
constexpr engine::Vec3 errorTileStart{15, 25, 0};

engine::SpriteRenderer& spriteOf(const engine::Object& object) {
    auto* sprite = object.findInChildren<engine::SpriteRenderer>();
    if (sprite == nullptr) throw std::logic_error("'" + object.name() + "' has no sprite");
    return *sprite;
}

}  // namespace

void RectangleControl::awake() {
    trackNotes.clear();
    engine::Camera& cam = camera();
    worldHeight = 2 * cam.orthographicSize;
    worldWidth = worldHeight * cam.aspect();
    {
        const std::unique_ptr<engine::Object> probe = transparentRecTemplate();
        orginalBoundTransparentRec = spriteOf(*probe).bounds();
    }
    const engine::Vec3 s = referenceSize();
    defaultWidth = worldWidth * 0.25f;
    defaultHeight = worldHeight * 0.25f;
    defaultHeightInVp = defaultHeight / worldHeight;
    scaleX = defaultWidth / s.x;
    scaleY = defaultHeight / s.y;
    setupPositionButtonStart();
    playingSong = catalog::GameStats::getCurrentPlayingSong();
    defaultRecY =
        defaultPadding +
        (btnStart->transform().localPosition.y + btnStart->bounds().size().y + worldHeight * 0.5f) / worldHeight;

    engine::Scene& scene = engine().scene();
    for (int j = 0; j < maximumObjRecs; ++j) {
        engine::Object& tile = scene.instantiate(rectangleTemplate, &object());
        tile.transform().localPosition = {-15.0f * static_cast<float>(j + 1), -15, -15};
        tile.transform().localRotation = 0;
        noteObjectPool.push(MyRectObj(&tile, tile.getComponent<Rectangle>()));
    }
    initializeNoteObjectCount();
    speed = 10;
    initFooter(playingSong, false);
    for (engine::Object*& marker : transparentRecs) {
        marker = &scene.instantiate(transparentRecTemplate, playedMarkerParking, 0, &object());
    }
    errorRec = &scene.instantiate(errorRecsTemplate, &object());
    errorRec->transform().localPosition = errorTileStart;
    hideStarsAndCrowns();
    if (particlePerfect != nullptr) particlePerfect->object().setActive(false);
}

void RectangleControl::start() {
    mAudio->setGameController(this);
    generatePositions();
    startPosition = transform().position();
    const float orthographicSize = camera().orthographicSize;
    transform().setPosition(
        transform().position() +
        engine::Vec3{0, static_cast<float>(startPoint) * (defaultHeightInVp + defaultPadding) * orthographicSize * 2,
                     0});
    defaultRecYInWorldPoint = defaultRecY * orthographicSize * 2;
    animScoreText = mScoreText->object().getComponent<engine::Animator>();
    orginalPosY = startPosition.y + worldHeight * 0.75f;
    mScoreText->text = std::to_string(score);
    animsStar1 = starsHighScore->findAllInChildren<engine::Animator>();
    animsStar2 = starsHighScoreTwo->findAllInChildren<engine::Animator>();
    animsCrown1 = crownsHighScore->findAllInChildren<engine::Animator>();
    animsCrown2 = crownsHighScoreTwo->findAllInChildren<engine::Animator>();
    animatedTextPf->transform().localPosition = textHiddenPos;
    animatedTextAmaze->transform().localPosition = textHiddenPos;
    extraSpaceCheck = defaultHeight * 0.125f;
    savedSpeed = speed;
}

void RectangleControl::update() {
    engine::Input& in = input();
    const bool appPausedThisFrame = std::exchange(appPausedThisFrame_, false);
    if (!RectangleParent::isGameStart) {
        if (in.pointerDown() && !RectangleParent::isGameOver) {
            const engine::Vec3 p = camera().screenToWorldPoint({in.pointerPosition().x, in.pointerPosition().y, 0});
            const engine::Vec3 b = btnStart->transform().position();
            const float h = btnStart->bounds().size().y;
            if (b.x <= p.x && p.x < b.x + defaultWidth && b.y <= p.y && p.y < b.y + h && !isBtnStartPressed) {
                startGame();
                isBtnStartPressed = true;
            }
        }
        return;
    }
    if (!RectangleParent::isGameOver) {
        // The field follows the song frame by frame: no frame of a live run is skipped or drawn late.
        engine().keepAwake();
        const bool down = in.pointerHeld() || in.touchCount() > 0;
        // The field moves for the time since the last frame when the song played through it: not in a
        // frame that resumes the song, but in the frame whose app pause came before the updates.
        const bool songPlayedSinceLastFrame = !isPause || appPausedThisFrame;
        if (isPause) {
            // A touch during the slide back after a continue resumes once the slide is over: the song
            // must not play while the slide holds the field, or the tiles would stay behind it.
            if (resumeSlideRunning_) {
                touchedDuringSlide_ = touchedDuringSlide_ || down;
                return;
            }
            if (holdResume || (!down && !touchedDuringSlide_)) {
                if (songPlayedSinceLastFrame) moveField();
                return;
            }
            touchedDuringSlide_ = false;
            mAudio->resume();
            isPause = false;
            ++pendingPauseMusicEnables_;
            invoke(&RectangleControl::enablePauseMusic, 1.0f);
        }
        // Not while the field backs up after a miss: the lap is over only once the run goes on.
        if (mAudio->isEnd() && isEndSong && !isGameOverAlready) {
            reset();
        } else if (songPlayedSinceLastFrame) {
            moveField();
        }
        if (down && judgeTouches()) return;
    }
    if (RectangleParent::isGameStart) reuseRectangleAndPosition();
}

void RectangleControl::moveField() {
    // The back-up after a miss takes its half second whatever the song does: a hit in it plays the song
    // again, which is heard only after the output's delay.
    const float frame = time().smoothDeltaTime();
    const float seconds = isGameOverAlready ? frame : mAudio->heardAdvance(frame);
    engine::Vec3 position = transform().position();
    position.y -= speed * seconds;
    transform().setPosition(position);
}

void RectangleControl::onApplicationPause(bool) {
    if (isPause || RectangleParent::isGameOver) return;
    appPausedThisFrame_ = true;
    isPause = true;
    mAudio->forcePause();
    canPauseMusic = false;
}

void RectangleControl::startGame() {
    if (footer != nullptr) footer->setTrigger("SlideOut");
    if (auto* pressed = btnStart->object().getComponent<engine::Animator>()) pressed->setTrigger("Pressed");
    invoke(&RectangleControl::hideButtonStart, 0.5f);
    if (particleController != nullptr) particleController->countDownAnimation();
    startRoutine(startRoutineOfGame());
}

engine::Routine RectangleControl::startRoutineOfGame() {
    co_await engine::seconds(0.2f);
    mAudio->startPlaying();
    isPause = false;
    RectangleParent::isGameStart = true;
}

void RectangleControl::hideButtonStart() {
    if (btnStart->object().activeSelf()) btnStart->object().setActive(false);
}

void RectangleControl::enablePauseMusic() {
    // Only the call of the latest resuming touch gives wrong taps back, and not while a pause waits for
    // its touch: an earlier touch's call would cut that touch's second short.
    if (pendingPauseMusicEnables_ > 0) --pendingPauseMusicEnables_;
    if (pendingPauseMusicEnables_ == 0 && !isPause) canPauseMusic = true;
}

void RectangleControl::parkPlayedMarkers() {
    for (engine::Object* marker : transparentRecs) marker->transform().setPosition(playedMarkerParking);
}

void RectangleControl::returnTrackNotesToPool() {
    for (const MyRectObj& entry : trackNotes) noteObjectPool.push(entry);
    initializeNoteObjectCount();
    trackNotes.clear();
}

}  // namespace keyfall::gameplay
