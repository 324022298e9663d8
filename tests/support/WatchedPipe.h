#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace quillet::testing {

// A named pipe whose writing end a thread opens as soon as anybody opens it to read, and closes
// again at once: a reader that would wait for a writer goes on instead of hanging the test, and
// readerCame tells that one came.
class WatchedPipe {
public:
    explicit WatchedPipe(std::string path);
    ~WatchedPipe();
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool made() const { return made_; }
    bool readerCame() const { return readerCame_; }

private:
    void watch();

    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerCame_{false};
    std::thread watcher_;
};

} // namespace quillet::testing
