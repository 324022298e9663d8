#pragma once

#include "spell/HunspellDictionaries.h"
#include "spell/Speller.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillet {

// Opens dictionaries on a thread of its own, so that a large one does not hold the window, and
// destroys on that thread every speller it opened: libhunspell shares one unlocked table among
// all its objects, so they may only be made and destroyed on one thread. A speller handed out
// is used from the asking thread only, and goes back to this thread when it is destroyed.
class SpellerLoader {
public:
    struct Opened {
        std::unique_ptr<Speller> speller;
        // Why the dictionary cannot be used, when speller is null.
        std::string error;
    };
    using Open =
        std::function<Opened(const HunspellDictionary& dictionary, const std::string& personal)>;
    struct Loaded {
        std::uint64_t ticket = 0;
        Opened opened;
    };

    // ready is called on the loader's thread each time a load has ended.
    SpellerLoader(Open open, std::function<void()> ready);
    // Waits for the load under way, if any, and destroys every speller it opened.
    ~SpellerLoader();
    SpellerLoader(const SpellerLoader&) = delete;
    SpellerLoader& operator=(const SpellerLoader&) = delete;

    // Opens the dictionary in the background, in place of any load not yet begun; its result
    // comes from takeLoaded with the ticket returned.
    std::uint64_t load(const HunspellDictionary& dictionary, const std::string& personal);
    // Drops the load not yet begun, if any.
    void cancel();
    // The loads ended since last asked, oldest first.
    std::vector<Loaded> takeLoaded();
    // Opens the dictionary ahead of any background load and waits for it.
    Opened openNow(const HunspellDictionary& dictionary, const std::string& personal);

private:
    struct Shared;
    class LoadedSpeller;
    struct Job {
        std::uint64_t ticket;
        HunspellDictionary dictionary;
        std::string personal;
        bool awaited;
    };
    void run();

    Open open_;
    std::function<void()> ready_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quillet
