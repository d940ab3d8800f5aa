#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::gameplay {

// The component of every tile: what the hit judgment and the recycling need to know of it.
class Rectangle : public engine::Component {
public:
    bool isHit = false;
    float heightRecInWorld = 0;
    int heightRectangleInRow = 0;
    float compareHeightInWorld = 0;
    float eventTimeSample = 0;
    bool reachEndPoint = false;
    int currentPosPlayingSound = 0;

    // Prepares the tile for a new note one row high.
    void init(float defaultHeight);
    void init(float defaultHeight, float evt);
    // Clears what a recycled tile carried.
    void reset();
    // Parks the tile far outside the camera's view.
    void resetPosition();
};

// A tile that is held; the field places none, but the finger registry recognises one.
class LongRectangle : public Rectangle {
public:
    int maxNote = 0;
    int currentNote = 0;
    bool canStart = false;

    bool isReachMaxNote() const { return maxNote == currentNote; }
};

// A tile's object and its component, the unit the pool and the field's lists hold.
struct MyRectObj {
    engine::Object* obj;
    Rectangle* rec;

    MyRectObj(engine::Object* obj, Rectangle* rec) : obj(obj), rec(rec) {}
};

}  // namespace keyfall::gameplay
