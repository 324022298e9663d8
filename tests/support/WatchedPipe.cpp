#include "support/WatchedPipe.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::testing {

WatchedPipe::WatchedPipe(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_)
        watcher_ = std::thread([this] { watch(); });
}

WatchedPipe::~WatchedPipe() {
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
}

// Opening the writing end without waiting works only while a reader has the pipe open or waits
// in its open.
void WatchedPipe::watch() {
    while (!stop_) {
        const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            readerCame_ = true;
            ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace quillet::testing
