#pragma once

namespace keyfall::gameplay {

// The screen that opened the play field: going home closes the field there.
class PlayFieldHost {
public:
    virtual void detach() = 0;

protected:
    ~PlayFieldHost() = default;
};

}  // namespace keyfall::gameplay
