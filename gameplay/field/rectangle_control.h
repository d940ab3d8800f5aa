#pragma once

#include <array>
#include <functional>
#include <map>
#include <stack>
#include <vector>

#include "catalog/song_info.h"
#include "gameplay/field/rectangle.h"
#include "platform/engine/input/input.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/scene.h"
#include "platform/engine/tween/tween.h"

namespace keyfall::engine {
class Animator;
class ParticleEmitter;
class SpriteRenderer;
class TextMesh;
}  // namespace keyfall::engine

namespace keyfall::gameplay {

// How a run ended, as its result screen tells it.
enum class RunEnd { MissedTile, WrongTap, GaveUp };

class ContinueOffer;
class FieldEffects;
class MusicGameController;
class RunAds;

// The controller of the play field, on the object that parents every tile, played marker and the error
// tile, so that moving it scrolls them all. It lays the tiles out and recycles them, judges touches,
// keeps the score and runs a run from the start tile through losses, continues and endless laps.
// Its operations are spread over one source file per concern: set-up and the frame loop, the field's
// layout, touches, score, and the end of a run.
class RectangleControl : public engine::Component {
public:
    // Set by the scene.
    engine::TextMesh* mScoreText = nullptr;
    int startPoint = 0;
    engine::Template rectangleTemplate;
    engine::Template transparentRecTemplate;
    engine::SpriteRenderer* btnStart = nullptr;
    engine::Animator* endlessTextAnim = nullptr;
    engine::TextMesh* endlessText = nullptr;
    engine::Template errorRecsTemplate;
    engine::Object* circleGlow = nullptr;
    engine::Object* emptyGlowCircle = nullptr;
    engine::Animator* footer = nullptr;
    engine::Object* starsHighScore = nullptr;
    engine::Object* crownsHighScore = nullptr;
    engine::Object* starsHighScoreTwo = nullptr;
    engine::Object* crownsHighScoreTwo = nullptr;
    engine::TextMesh* title = nullptr;
    engine::TextMesh* bestScore = nullptr;
    std::vector<engine::Animator*> footerStars;
    // What the field asks of the outside: the offer after a loss, the run's ads, the song's timing
    // engine and player, the effects.
    ContinueOffer* mTestScript = nullptr;
    RunAds* mMenuWrapper = nullptr;
    MusicGameController* mAudio = nullptr;
    FieldEffects* particleController = nullptr;
    engine::TextMesh* textPerfect = nullptr;
    engine::TextMesh* textAmaze = nullptr;
    engine::TextMesh* textTotalPerfect = nullptr;
    engine::Object* animatedTextPf = nullptr;
    engine::Object* animatedTextAmaze = nullptr;
    engine::ParticleEmitter* particlePerfect = nullptr;

    // The run's state, and the field's layout worked out before the first frame.
    std::array<engine::Object*, 4> transparentRecs{};
    std::vector<MyRectObj> trackNotes;
    std::vector<MyRectObj> rectanglesExtra;
    int currentTransparentPos = 0;
    float savedLastPos = 0;
    std::array<float, 4> positionsVp{0, 0.25f, 0.5f, 0.75f};
    float defaultRecY = 0.25f;
    float defaultRecYInWorldPoint = 0;
    float defaultHeightInVp = 0.25f;
    float defaultPadding = 0.01f;
    float defaultHeight = 0;
    float defaultWidth = 0;
    engine::Bounds orginalBoundTransparentRec;
    float worldWidth = 0;
    float worldHeight = 0;
    engine::Vec2 positionBtnStart;
    int numberStarsReach = 0;
    int score = 0;
    std::stack<MyRectObj, std::vector<MyRectObj>> noteObjectPool;
    engine::Object* errorRec = nullptr;
    int maximumObjRecs = 13;
    float scaleX = 0;
    float scaleY = 0;
    catalog::SongInfoRef playingSong;
    bool shouldAnimatedEndlessText = true;
    int flagShouldIncreaseCrown = 0;
    bool isVideoRewarded = false;
    float saveLastPos1 = -1;
    int countEvent = 0;
    float futurePosY = -1;
    float previousPosY1 = -1;
    float previousPosY2 = -1;
    engine::Animator* animScoreText = nullptr;
    // The field's position before the first frame, before the raise by startPoint (the name `start` is
    // the engine's first-frame call).
    engine::Vec3 startPosition;
    float orginalPosY = 0;
    int noteObjectCount = 0;
    std::vector<engine::Animator*> animsStar1;
    std::vector<engine::Animator*> animsStar2;
    std::vector<engine::Animator*> animsCrown1;
    std::vector<engine::Animator*> animsCrown2;
    float speed = 0;
    bool isEndSong = false;
    bool isAlreadyAnimatedStar = false;
    float extraSpaceCheck = 0;
    bool isBtnStartPressed = false;
    int interval = 3;
    bool isPause = false;
    // A player's pause holds the frozen field until its countdown has run: no touch resumes the song.
    bool holdResume = false;
    bool canPauseMusic = true;
    float savedSpeed = -1;
    float deltaGameOverPosition = -1;
    bool isGameOverAlready = false;
    int countFailed = 0;
    float timeLastTriggerScore = 0;
    std::map<int, Rectangle*> dictionary;
    engine::Sequence textPfSeq;
    engine::Sequence tAmazeSeq;
    engine::Sequence totalPfSeq;
    int totalPerfect = 0;
    engine::Vec3 textOriginalPos{0, 2, 0};
    engine::Vec3 textHiddenPos{-100, -100, 0};

    // Set-up, first frame, frame loop and pauses.
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void startGame();
    void hideButtonStart();
    void enablePauseMusic();

    // The field's layout, spawning and recycling.
    void setupPositionButtonStart();
    void initializeNoteObjectCount();
    void generatePositions();
    bool canCreateNewEvt() const { return noteObjectCount > 0; }
    void setFuturePosY(float val, float val1, float val2);
    engine::Object* initilizeNote(float y, float evt);
    void reuseRectangleAndPosition();
    bool isHidden(engine::Object& obj, Rectangle* rec);
    void clearBottomNotes();
    void setPositionCircleGlow(engine::Vec3 position);
    void resetPositionCircleGlow();

    // Touches.
    // Judges the new touches of the frame; true when the frame must end here.
    bool judgeTouches();
    bool isCollision(engine::Vec2 mouseCache, engine::Vec2 position, float delta, float heightRec) const;
    bool isCollisionY(engine::Vec2 mouseCache, engine::Vec2 position, float delta, float heightRec) const;
    bool isCollisionExtra(engine::Vec2 mouseCache, engine::Vec2 position, float delta, float heightRec) const;
    void calculateTimingAndShowText(engine::Vec3 hitPoint);
    bool captureTouch(Rectangle* rec, const engine::Touch& touch, bool isLongRect);
    Rectangle* getRectangleBaseFingerId(int fingerId) const;
    bool shouldIgnoreThisTouch(Rectangle* recScript, const engine::Touch& touch) const;
    bool touchUp(const engine::Touch& touch);

    // Score, stars, crowns and feedback.
    void initScore(int deltaScore);
    void showScore();
    void doAnimateStars();
    void forceAnimateStars();
    void checkAndIncreaseCrowns();
    engine::Routine animateStars();
    engine::Routine animateCrowns();
    void playOneshotSound(int numberStars);
    void hideStarsAndCrowns();
    void initFooter(const catalog::SongInfoRef& info, bool shouldRandomPosButtonStart);
    static engine::Routine animateStars(int numberStars, std::vector<engine::Animator*> animator);
    void animatePerfectText();
    void animateAmazeText();
    // The perfect hits of the run and its longest streak of them, as the feedback words showed them.
    int perfectHitsInRun() const { return perfectHitsInRun_; }
    int longestPerfectStreak() const { return longestPerfectStreak_; }
    void animateTextEndlessChallenge();
    engine::Routine disableEndlessText();

    // The end of a run, the continue, further laps and the replay.
    bool isGameOver(Rectangle* rec);
    void gameover(bool shoudPlaySound);
    void captureMissedPosition(Rectangle* rec);
    engine::Routine startCountdownTimer(float second);
    engine::Routine waitingfor(float second);
    void resetAllVariables();
    void doResume();
    void setContinueGameState();
    void animateWholeRectangleResumeComplete();
    void reset();
    void resetEverything();
    void setGameOverState() { isGameOverAlready = true; }
    // Ends a playing run as a loss without a continue offer; false when no run is playing.
    bool giveUp();
    RunEnd runEnd() const { return runEnd_; }
    // Laps of the song played through in this run.
    int lapsCompleted() const { return flagShouldIncreaseCrown; }
    void resetGameOverState() { isGameOverAlready = false; }

    // The rewarded video of a continue.
    void showVideoAds();
    void onHandleVideoRewarded();
    void onHandleVideoClosed();

private:
    // The field slides back to the height of the loss after a continue.
    bool resumeSlideRunning_ = false;
    bool touchedDuringSlide_ = false;
    // An app pause came before this frame's updates, after the song had played since the last frame.
    bool appPausedThisFrame_ = false;
    // Resuming touches whose second without wrong taps has not run out yet.
    int pendingPauseMusicEnables_ = 0;
    RunEnd runEnd_ = RunEnd::MissedTile;
    int perfectHitsInRun_ = 0;
    int longestPerfectStreak_ = 0;

    // The field scrolls down by the frame's share of its speed.
    void moveField();

    engine::Routine startRoutineOfGame();
    engine::Routine delayGameOver();
    engine::Routine ieVideoClosed();
    engine::Routine hideStarsAndCrownsLater();
    // Shows a display group and presses `count()` of its icons from `first` on, 0.2 s apart, then plays
    // the level's sound and hides the groups 4 s later.
    engine::Routine pressIcons(engine::Object& group, const std::vector<engine::Animator*>& icons, int first,
                               std::function<int()> count);
    engine::Routine showEndlessBanner();
    // The size of the played-marker template's sprite, the reference size of every tile sprite.
    engine::Vec3 referenceSize() const { return orginalBoundTransparentRec.size(); }
    void parkPlayedMarkers();
    void returnTrackNotesToPool();
    // Builds the feedback word animation of a word and its mover.
    engine::Sequence buildWordSequence(engine::TextMesh& word, engine::Object& mover, bool rewindWordAfter);
    void playSound(const std::string& path);
};

}  // namespace keyfall::gameplay
