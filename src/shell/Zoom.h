#pragma once

namespace quillet {

// How many points larger or smaller than its font every document window shows its text: one
// level for the whole run, which a file neither keeps nor brings.
class Zoom {
public:
    // The edit control's own bounds.
    static constexpr int kSmallest = -10;
    static constexpr int kLargest = 20;

    int level() const { return level_; }
    bool canZoomIn() const { return level_ < kLargest; }
    bool canZoomOut() const { return level_ > kSmallest; }
    void zoomIn() {
        if (canZoomIn())
            ++level_;
    }
    void zoomOut() {
        if (canZoomOut())
            --level_;
    }
    void normalSize() { level_ = 0; }

private:
    int level_ = 0;
};

} // namespace quillet
