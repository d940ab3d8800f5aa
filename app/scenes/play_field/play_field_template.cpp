/*
 * Builds the whole play field as an object tree in code and wires its parts together through raw
 * pointers. playFieldTemplate() returns a closure that measures the camera and calls
 * buildPlayField(), which creates the root with its controllers, then the field, then the
 * displays. The helpers add child objects and store pointers to them in the field or the effects
 * controller, so those two must exist before the helpers run. The pointers lead into the tree that
 * the returned root owns. Animation clips find their targets by child name, so renaming a child
 * means changing the clip paths too.
 */
#include "app/scenes/play_field/play_field_template.h"

#include <string>

#include "app/scenes/play_field/continue_panel.h"
#include "app/scenes/play_field/lane_key_hints.h"
#include "app/scenes/play_field/panel_keys.h"
#include "app/scenes/play_field/pause_overlay.h"
#include "app/scenes/play_field/play_field_trigger.h"
#include "app/scenes/play_field/result_panel.h"
#include "app/scenes/scene_widgets.h"
#include "end_of_run/particle_controller.h"
#include "end_of_run/test_script.h"
#include "gameplay/field/lane_keys.h"
#include "gameplay/field/rectangle.h"
#include "gameplay/field/rectangle_control.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/drawing/particle_emitter.h"

namespace keyfall::app {

namespace {

using engine::Object;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;
using namespace widgets;

// Every tile sprite has the played marker's size; the field scales them to one lane by one row.
constexpr Vec2 tileSprite{1, 1};

// Returns a factory that makes a new, separately owned tile on every call. The lambda copies its
// arguments, but for the name that is just the pointer, so pass a string literal or something that
// lives as long.
engine::Template tileTemplate(const char* name, engine::Color color, int order, bool isTile) {
    return [=] {
        auto tile = std::make_unique<Object>(name);
        // The pivot at the lower-left corner makes the sprite cover 0 to 1 on both axes, the same
        // square as the box from addTileBox().
        sprite(*tile, Shape::Rect, tileSprite, color, order).pivot = {0, 0};
        // Only real tiles get the Rectangle component and a collision box; played and error tiles
        // are pictures that trigger areas do not see.
        if (isTile) {
            tile->addComponent<gameplay::Rectangle>();
            addTileBox(*tile);
        }
        return tile;
    };
}

// A small gold star or crown.
Object& icon(Object& parent, std::string name, Vec3 at, bool crown, float size) {
    // Order 30 puts the icon over world text, which worldText() draws at 20.
    Object& holder = child(parent, std::move(name), at);
    sprite(holder, crown ? Shape::Crown : Shape::Star, {size, size}, palette::gold, 30);
    return holder;
}

// A group of in-play icons that pop in one by one.
Object& iconGroup(Object& parent, const char* name, int count, bool crown) {
    Object& group = child(parent, name, {0, 3.2f, 0});
    const float spacing = 0.8f;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the group: three icons stand at -0.8, 0 and 0.8, two at -0.4 and 0.4.
        // The casts keep the half step that integer division would lose.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        Object& one = icon(group, "Icon" + std::to_string(i), {x, 0, 0}, crown, 0.55f);
        // Zero scale hides the icon while it stays active. The "Pressed" clip animates the scale
        // and ends at 1, which leaves the icon showing.
        one.transform().localScale = {0, 0, 1};
        animator(one, {popClip("Pressed")});
    }
    return group;
}

// A grey icon with its gold lit self over it, hidden until it is lit.
Object& litIcon(Object& parent, const char* name, Shape shape) {
    // The child must be called "Lit", since the footer's clips reach it as "Star/Lit" and
    // "Crown/Lit".
    constexpr Vec2 size{0.36f, 0.36f};
    Object& icon = child(parent, name);
    sprite(icon, shape, size, palette::dim, 25);
    Object& lit = child(icon, "Lit");
    // Gold with alpha 0, one order above the grey icon. An alpha clip fades it in without touching
    // the grey one.
    sprite(lit, shape, size, {palette::gold.r, palette::gold.g, palette::gold.b, 0}, 26);
    return icon;
}

// A footer icon: a star and a crown, shown and lit by the footer's triggers.
engine::Animator& footerIcon(Object& footer, int index) {
    // Index 0, 1 and 2 give x of -0.55, 0 and 0.55, so the middle icon sits on the footer's centre
    // line.
    Object& holder = child(footer, "Star" + std::to_string(index), {0.55f * static_cast<float>(index - 1), -0.55f, 0});
    litIcon(holder, "Star", Shape::Star);
    // Star and crown share one spot, so only one of them may be active at a time. The crown clips
    // below make the swap.
    litIcon(holder, "Crown", Shape::Crown).setActive(false);
    using engine::AnimatedProperty;
    engine::AnimationClip highlight = alphaClip("Highlight", "Star/Lit", 0, 1, 0.15f);
    // While the gold fades in, the star jumps to 1.4 times its size and shrinks back over the same
    // 0.15 seconds.
    highlight.tracks.push_back({"Star", AnimatedProperty::LocalScale, {{0, {1.4f, 1.4f, 1}}, {0.15f, {1, 1, 1}}}});
    // Swaps the star for an unlit crown. Active tracks carry their value in x, 1 for on and 0 for
    // off, and a single key at time 0 is enough for a switch.
    engine::AnimationClip crownNormal{
        "CrownNormal",
        0.01f,
        {{"Star", AnimatedProperty::Active, {{0, {0, 0, 0}}}}, {"Crown", AnimatedProperty::Active, {{0, {1, 0, 0}}}}}};
    engine::AnimationClip crownHighlight = alphaClip("CrownHighlight", "Crown/Lit", 0, 1, 0.15f);
    // The lit crown makes the same swap itself, so it does not depend on "CrownNormal" having
    // played first.
    crownHighlight.tracks.push_back({"Star", AnimatedProperty::Active, {{0, {0, 0, 0}}}});
    crownHighlight.tracks.push_back({"Crown", AnimatedProperty::Active, {{0, {1, 0, 0}}}});
    crownHighlight.tracks.push_back(
        {"Crown", AnimatedProperty::LocalScale, {{0, {1.4f, 1.4f, 1}}, {0.15f, {1, 1, 1}}}});
    return animator(holder, {highlight, crownNormal, crownHighlight});
}

// Horizontal places are fractions of the visible width, so the lights and stars spread with the
// window, while heights and sizes are fixed world units.
void buildEffects(Object& root, end_of_run::ParticleController& effects, float width) {
    Object& lights = child(root, "Lights");
    Object& light1 = child(lights, "Light1", {-width * 0.3f, 3.2f, 1});
    sprite(light1, Shape::Ellipse, {2.2f, 2.2f}, {0.55f, 0.75f, 1, 0.12f}, -5);
    Object& light2 = child(lights, "Light2", {width * 0.3f, 2.6f, 1});
    sprite(light2, Shape::Ellipse, {1.8f, 1.8f}, {1, 0.8f, 0.45f, 0.12f}, -5);
    // objLight1 takes the left light and objLight the right one.
    effects.objLight1 = &light1;
    effects.objLight = &light2;

    Object& circle = child(root, "CircleParticle", {0, 1.5f, 1});
    sprite(circle, Shape::Ellipse, {3.2f, 3.2f}, {0.18f, 0.52f, 0.96f, 0.18f}, -4).ringWidth = 0.08f;
    circle.setActive(false);
    effects.circleParticle = &circle;

    Object& stars = child(root, "YellowStars");
    for (int i = 0; i < 9; ++i) {
        // The stars stand a tenth of the width apart, in rows that repeat every three. For i = 5
        // that is x = 0.05 of the width and y = -6.5 - 0.8 = -7.3.
        const float x = -width * 0.45f + width * 0.1f * static_cast<float>(i);
        Object& star = child(stars, "Star" + std::to_string(i), {x, -6.5f - 0.4f * static_cast<float>(i % 3), 1});
        effects.starSprites.push_back(&sprite(star, Shape::Star, {0.26f, 0.26f}, {0.98f, 0.84f, 0.2f, 0.8f}, -3));
    }
}

void buildFeedbackWords(Object& root, gameplay::RectangleControl& field) {
    // The word, the streak number and the burst hang under one mover, so moving that object
    // carries the three together. The field gets the mover as well as the parts.
    Object& perfectMover = child(root, "PerfectMover");
    Object& perfect = child(perfectMover, "Perfect");
    field.textPerfect = &worldText(perfect, "Perfect", 0.55f, palette::startBlue, {3, 0.8f}, true);
    Object& streak = child(perfectMover, "Streak", {1.6f, 0, 0});
    field.textTotalPerfect = &worldText(streak, "", 0.45f, palette::startBlue, {1.2f, 0.7f}, true);
    Object& burst = child(perfectMover, "Burst");
    auto& particles = burst.addComponent<engine::ParticleEmitter>();
    particles.color = palette::gold;
    particles.burstCount = 14;
    field.particlePerfect = &particles;
    field.animatedTextPf = &perfectMover;

    Object& amazeMover = child(root, "AmazeMover");
    Object& amaze = child(amazeMover, "Great");
    field.textAmaze = &worldText(amaze, "Great", 0.55f, {0.35f, 0.35f, 0.35f, 1}, {3, 0.8f}, true);
    // The word often sits over a black tile, where grey letters alone vanish.
    field.textAmaze->outline = engine::colors::white;
    field.textAmaze->outlineWidth = 0.05f;
    field.animatedTextAmaze = &amazeMover;
}

// Key caps at the foot of the lanes, above the footer, until the run starts.
void buildLaneKeyHints(Object& root, gameplay::RectangleControl& field, float width, float height) {
    Object& holder = child(root, "LaneKeyHints");
    auto& hints = holder.addComponent<LaneKeyHints>();
    hints.field = &field;
    hints.keys = &child(holder, "Keys");
    for (int lane = 0; lane < 4; ++lane) {
        // Centre of a lane that is a quarter of the width: lane 0 lies at -0.375 of the width,
        // lane 3 at 0.375.
        const float x = width * (0.25f * static_cast<float>(lane) - 0.375f);
        // Measured up from the bottom edge. A view 10 units high puts the caps at y = -5 + 1.9 =
        // -3.1, above the footer at -4.1.
        Object& cap = child(*hints.keys, "Key" + std::to_string(lane), {x, -height * 0.5f + 1.9f, 0});
        sprite(cap, Shape::RoundedRect, {0.6f, 0.6f}, palette::keyCap, 19).cornerRadius = 0.12f;
        worldText(cap, gameplay::LaneKeys::label(lane), 0.36f, palette::keyLabel, {0.6f, 0.6f}, true);
    }
}

void buildFooter(Object& root, gameplay::RectangleControl& field) {
    Object& footer = child(root, "Footer", {0, -4.1f, 0});
    // The clip starts at the footer's resting place. Change both positions together, or the footer
    // jumps as it slides out.
    field.footer = &animator(footer, {moveClip("SlideOut", {0, -4.1f, 0}, {0, -6.5f, 0}, 0.3f)});
    Object& title = child(footer, "Title", {0, 0.35f, 0});
    field.title = &worldText(title, "", 0.34f, engine::colors::black, {5, 0.5f}, true);
    Object& best = child(footer, "BestScore", {0, -0.1f, 0});
    field.bestScore = &worldText(best, "", 0.26f, {0.35f, 0.35f, 0.35f, 1}, {5, 0.4f});
    // Pushed from left to right, so the index in footerStars matches the place on screen.
    for (int i = 0; i < 3; ++i) field.footerStars.push_back(&footerIcon(footer, i));
}

std::unique_ptr<Object> buildPlayField(float width, float height, const std::string& storeLink,
                                       menu::MenuWrapper& launcher) {
    auto root = std::make_unique<Object>("PlayScene");
    // The controllers come first because the field, the continue panel and the result panel's
    // template below take references or pointers to them.
    auto& offer = root->addComponent<end_of_run::TestScript>();
    auto& effects = root->addComponent<end_of_run::ParticleController>();
    root->addComponent<PanelKeys>();

    Object& background = child(*root, "Background", {0, 0, 5});
    sprite(background, Shape::Rect, {width, height}, engine::colors::white, -10);
    Object& lines = child(*root, "Lines");
    // Three dividers split the width into four lanes, at -0.25, 0 and 0.25 of the width.
    for (int divider = 1; divider < 4; ++divider) {
        Object& line = child(lines, "Line" + std::to_string(divider),
                             {width * (0.25f * static_cast<float>(divider) - 0.5f), 0, 4});
        sprite(line, Shape::Rect, {0.03f, height}, palette::lane, -9);
    }
    offer.lines = &lines;
    buildEffects(*root, effects, width);

    Object& fieldObject = child(*root, "Field");
    // The keys go first: their taps must be in before the field judges the frame.
    fieldObject.addComponent<gameplay::LaneKeys>();
    auto& field = fieldObject.addComponent<gameplay::RectangleControl>();
    field.particleController = &effects;
    field.mTestScript = &offer;
    field.mMenuWrapper = &launcher;
    // Read once, as the field is built, so the launcher's mAudioScript has to be set before the
    // template runs.
    field.mAudio = launcher.mAudioScript;
    field.rectangleTemplate = tileTemplate("Tile", engine::colors::black, 0, true);
    field.transparentRecTemplate = tileTemplate("PlayedTile", palette::played, 0, false);
    // Order 1 draws an error tile over the black and played tiles at 0; the start tile lies above
    // them at 2.
    field.errorRecsTemplate = tileTemplate("ErrorTile", palette::error, 1, false);
    field.startPoint = 0;

    Object& startTile = child(fieldObject, "StartTile");
    auto& startSprite = sprite(startTile, Shape::RoundedRect, tileSprite, palette::startBlue, 2);
    startSprite.pivot = {0, 0};
    startSprite.cornerRadius = 0.08f;
    // The tile's pivot is its lower-left corner, so half a unit each way is its middle.
    Object& startLabel = child(startTile, "Label", {0.5f, 0.5f, 0});
    worldText(startLabel, "Start", 0.3f, engine::colors::white, {1, 0.4f}, true);
    animator(startTile, {alphaClip("Pressed", "", 1, 0.45f, 0.2f)});
    field.btnStart = &startSprite;

    // Both glows start far down and to the left of the lanes, with nothing to draw added here.
    Object& glow = child(*root, "CircleGlow", {-10, -25, 0});
    Object& emptyGlow = child(*root, "EmptyGlowCircle", {-10, -25, 0});
    field.circleGlow = &glow;
    field.emptyGlowCircle = &emptyGlow;

    // Placed from the top edge: a view 10 units high gives y = 5 - 0.75 = 4.25.
    Object& scoreLabel = child(*root, "Score", {0, height * 0.5f - 0.75f, 0});
    field.mScoreText = &worldText(scoreLabel, "0", 0.9f, palette::score, {4, 1.1f}, true);
    animator(scoreLabel, {popClip("Score")});
    // The offer and the field share this one text, so a change made by either shows for both.
    offer.textScore = field.mScoreText;

    // The four groups lie on the same spot. They do not cover one another at the start because
    // their icons have zero scale.
    field.starsHighScore = &iconGroup(*root, "StarsHighScore", 3, false);
    field.starsHighScoreTwo = &iconGroup(*root, "StarsHighScoreTwo", 2, false);
    field.crownsHighScore = &iconGroup(*root, "CrownsHighScore", 3, true);
    field.crownsHighScoreTwo = &iconGroup(*root, "CrownsHighScoreTwo", 2, true);
    buildFooter(*root, field);
    buildLaneKeyHints(*root, field, width, height);
    buildFeedbackWords(*root, field);

    Object& banner = child(*root, "EndlessBanner", {0, 1, 0});
    field.endlessTextAnim = &animator(banner, {popClip("Display", "", 0.4f)});
    Object& bannerText = child(banner, "Text");
    field.endlessText =
        &worldText(bannerText, "Endless: faster and faster!", 0.42f, palette::startBlue, {5.4f, 0.7f}, true);
    // Switched off only after the field has its pointers to the animator and the text, through
    // which the banner is reached later.
    banner.setActive(false);

    buildPauseOverlay(*root, field);
    buildContinuePanel(*root, offer);
    // The panel is not built here. The offer keeps a factory, which holds a reference to the offer
    // itself, so it must not be run after this root is gone.
    offer.gameOver = resultPanelTemplate(storeLink, offer, launcher);
    // Closes the loop: the field already points to the offer through mTestScript.
    offer.rectangleScript = &field;
    addTriggerArea(*root, width, height);
    return root;
}

}  // namespace

// The link is copied into the closure, but the camera and the launcher are held by reference and
// must outlive the template.
engine::Template playFieldTemplate(const engine::Camera& camera, std::string storeLink, menu::MenuWrapper& launcher) {
    return [&camera, storeLink, &launcher] {
        // Measured anew on every call, so a field opened after a resize fits the new window. An
        // orthographic size of 5 and an aspect of 0.5625 give a height of 10 and a width of 5.625.
        const float height = camera.orthographicSize * 2;
        return buildPlayField(height * camera.aspect(), height, storeLink, launcher);
    };
}

}  // namespace keyfall::app
