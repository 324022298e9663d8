/*
 * Loads the list in steps on a thread, checking for a stop between steps.
 */
#include "spell/WordListLoader.h"

namespace quillet {

// thread_ is declared last, so run() finds every other member built.
WordListLoader::WordListLoader(Dictionary& dictionary, const std::string& path,
                               std::function<void()> loaded)
    : load_(dictionary, path), loaded_(std::move(loaded)), thread_([this] { run(); }) {}

WordListLoader::~WordListLoader() {
    stopping_ = true;
    thread_.join();
}

void WordListLoader::run() {
    while (!load_.step())
        if (stopping_)
            return;
    loaded_();
}

} // namespace quillet
