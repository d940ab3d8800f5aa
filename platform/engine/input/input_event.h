#pragma once

#include <string>

#include "platform/engine/math.h"

namespace keyfall::engine {

// Keys the game reads. Printable keys carry their lower-case character code; every letter and digit
// arrives so (a key the player binds need not have a name here).
enum class Key : int {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = ' ',
    Num1 = '1',
    Num2 = '2',
    Num3 = '3',
    Num4 = '4',
    D = 'd',
    F = 'f',
    J = 'j',
    K = 'k',
    P = 'p',
    F1 = 1024,
    Left = 256,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Delete,
    // Either Ctrl key; read held, beside another key.
    Control,
    // A gamepad's buttons, by where they sit (SDL's names: A at the bottom, Y at the top of the face).
    PadA = 512,
    PadB,
    PadX,
    PadY,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadStart,
    PadBack,
};

// The first and last of the gamepad's keys.
constexpr Key firstPadKey = Key::PadA;
constexpr Key lastPadKey = Key::PadBack;

// One thing that happened between two frames, as a backend reports it. Pointer positions are
// screen pixels from the lower-left corner; finger 0 is the mouse or the first finger down.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        // The mouse went out of the window, or of the part the game is drawn in: nothing is under it.
        PointerLeave,
        KeyDown,
        KeyUp,
        Text,
        Scroll,
        Pause,
        Resume,
        // The sound device went away: the app pauses, while the backend opens another output.
        SoundOutputLost,
        // Another output took the lost one's place; `text` names it, empty when none could be opened
        // and the game plays silently.
        SoundOutputChanged,
    };

    Type type = Type::PointerMove;
    int finger = 0;
    Vec2 position;
    Key key = Key::Unknown;
    std::string text;
    float scroll = 0;

    static InputEvent pointer(Type type, int finger, Vec2 position) {
        InputEvent e;
        e.type = type;
        e.finger = finger;
        e.position = position;
        return e;
    }
    static InputEvent pointerDown(int finger, Vec2 position) { return pointer(Type::PointerDown, finger, position); }
    static InputEvent pointerMove(int finger, Vec2 position) { return pointer(Type::PointerMove, finger, position); }
    static InputEvent pointerUp(int finger, Vec2 position) { return pointer(Type::PointerUp, finger, position); }
    static InputEvent pointerLeave() { return ofType(Type::PointerLeave); }
    static InputEvent keyDown(Key key) { return ofKey(Type::KeyDown, key); }
    static InputEvent keyUp(Key key) { return ofKey(Type::KeyUp, key); }
    static InputEvent typed(std::string text) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent scrolled(float lines, Vec2 position) {
        InputEvent e = pointer(Type::Scroll, 0, position);
        e.scroll = lines;
        return e;
    }
    static InputEvent pause() { return ofType(Type::Pause); }
    static InputEvent resume() { return ofType(Type::Resume); }
    static InputEvent soundOutputLost() { return ofType(Type::SoundOutputLost); }
    static InputEvent soundOutputChanged(std::string outputName) {
        InputEvent e = ofType(Type::SoundOutputChanged);
        e.text = std::move(outputName);
        return e;
    }

private:
    static InputEvent ofType(Type type) {
        InputEvent e;
        e.type = type;
        return e;
    }
    static InputEvent ofKey(Type type, Key key) {
        InputEvent e = ofType(type);
        e.key = key;
        return e;
    }
};

}  // namespace keyfall::engine
