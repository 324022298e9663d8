#pragma once

#include "shell/RecentFiles.h"

#include <array>
#include <string>
#include <vector>

namespace quillet {

// What the recent-file items at the end of one File menu show: item k (1 to 5) carries its
// placeholder "RecentFilek" until an entry was shown in it, and is hidden until then. Items are
// never hidden again, and items past the entries keep their captions. Item 0, the separator,
// shows with the first entry.
class RecentMenu {
public:
    RecentMenu();

    void show(const std::vector<std::string>& entries);

    // The path item k (1 to 5) stands for, byte for byte.
    const std::string& caption(int item) const { return captions_[item - 1]; }
    bool isShown(int item) const { return item <= shownItems_ && (item > 0 || shownItems_ > 0); }
    // Captions of items 1 to 5.
    std::vector<std::string> captions() const { return {captions_.begin(), captions_.end()}; }

private:
    std::array<std::string, kRecentFileEntries> captions_;
    int shownItems_ = 0;
};

} // namespace quillet
