#pragma once

namespace keyfall::ui {

// A row of a recycling list, told which item it shows each time the list places it at an index.
class ScrollCell {
public:
    virtual ~ScrollCell() = default;
    // The item index, from 0, that the row shows from now on.
    virtual void ScrollCellIndex(int index) = 0;
};

}  // namespace keyfall::ui
