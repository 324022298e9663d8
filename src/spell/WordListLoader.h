#pragma once

#include "spell/Dictionary.h"
#include "spell/LoadDictionary.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace quillet {

// Fills the dictionary from the word list on a thread of its own, so that a long list holds no
// window. The file is opened at once: what is read is the list as it stood then, whatever
// becomes of the path meanwhile. The dictionary is the thread's until loaded has been called;
// nothing else may read or change it before.
class WordListLoader {
public:
    // loaded is called on the loader's thread once the list is in memory.
    WordListLoader(Dictionary& dictionary, const std::string& path, std::function<void()> loaded);
    // Stops at the next piece of the list and waits for the thread: a program that ends during
    // a long load does not read the rest of it.
    ~WordListLoader();
    WordListLoader(const WordListLoader&) = delete;
    WordListLoader& operator=(const WordListLoader&) = delete;

    // The list's fields stored, once loaded has been called.
    int reads() const { return load_.reads(); }

private:
    void run();

    LoadDictionary load_;
    std::function<void()> loaded_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace quillet
