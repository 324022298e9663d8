/*
 * Searches the files of a folder tree with several threads. The calling thread walks the folders
 * and pushes each matching file into a bounded queue, from which the searching threads take files,
 * read them and look for the pattern. Hits and counts meet in one shared state behind a mutex,
 * which also keeps calls to the sink from overlapping. The queue has to be closed after the walk
 * and the threads joined before the tally is returned.
 */
#include "site/FileSearch.h"

#include "edit/DocumentHits.h"
#include "edit/Pattern.h"
#include "platform/Files.h"
#include "site/FilePatterns.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace quillet {

namespace {

using Identity = std::pair<dev_t, ino_t>;

struct FileJob {
    std::string path;
    // The size when the walk met the file; it may have changed by the time the file is read.
    std::uintmax_t size;
    Identity identity;
};

// The files the walk finds, waiting for the searching threads. The walk waits while it is full,
// so a folder of millions of files does not pile up in memory.
class JobQueue {
public:
    void push(FileJob job) {
        {
            std::unique_lock lock(mutex_);
            room_.wait(lock, [this] { return jobs_.size() < kLongest; });
            jobs_.push_back(std::move(job));
        }
        // Notifies after the lock is released, so the woken thread does not run straight into it.
        ready_.notify_one();
    }
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        // Wakes all waiting threads, since each has to see the end for itself. Files still queued
        // are handed out first.
        ready_.notify_all();
    }
    // nullopt once the walk has ended and every file is taken.
    std::optional<FileJob> pop() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
        // The wait lets an empty queue through only when it is closed, so this is the end and not
        // a pause.
        if (jobs_.empty())
            return std::nullopt;
        FileJob job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        room_.notify_one();
        return job;
    }

private:
    static constexpr std::size_t kLongest = 4096;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<FileJob> jobs_;
    bool closed_ = false;
};

struct Shared {
    const FileSearchQuery& query;
    FileHitSink& sink;
    const std::atomic<bool>& cancel;
    // Points into query.openTexts. Filled before the threads start and only read after that, so
    // lookups take no lock.
    std::map<Identity, const OpenText*> openTexts;
    // Guards the tally and the calls to the sink.
    std::mutex mutex;
    FileSearchTally tally;

    void count(std::size_t FileSearchTally::*field) {
        const std::lock_guard lock(mutex);
        ++(tally.*field);
    }
};

class FolderWalk {
public:
    FolderWalk(Shared& shared, JobQueue& queue)
        : shared_(shared), queue_(queue), patterns_(shared.query.patterns) {}

    void walk(const std::string& folder) {
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            shared_.count(&FileSearchTally::unreadableSkipped);
            return;
        }
        // The starting folder counts as visited too, so a link back to it from below is not
        // followed.
        visited_.insert({status.st_dev, status.st_ino});
        walkBelow(folder, "");
    }

private:
    // path is what gets opened; relative is the same place below the searched folder, as the
    // patterns see it.
    void walkBelow(const std::string& path, const std::string& relative) {
        DIR* folder = ::opendir(path.c_str());
        if (folder == nullptr) {
            shared_.count(&FileSearchTally::unreadableSkipped);
            return;
        }
        const int descriptor = ::dirfd(folder);
        // Subfolders are kept until this folder is closed, so only one directory is open however
        // deep the tree goes.
        std::vector<std::pair<std::string, std::string>> subfolders;
        while (const dirent* entry = ::readdir(folder)) {
            if (shared_.cancel.load(std::memory_order_relaxed))
                break;
            const char* name = entry->d_name;
            // Following ".." would climb out of the searched folder.
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            struct stat status {};
            // Links are followed: a link to a folder already walked is what ends a loop.
            if (::fstatat(descriptor, name, &status, 0) != 0) {
                // A dangling link names nothing to search.
                if (errno != ENOENT)
                    shared_.count(&FileSearchTally::unreadableSkipped);
                continue;
            }
            // Avoids a doubled slash when the search starts at the root: "/" and "etc" give
            // "/etc".
            std::string childPath = path.back() == '/' ? path + name : path + '/' + name;
            std::string childRelative = relative.empty() ? name : relative + '/' + name;
            if (S_ISDIR(status.st_mode)) {
                if (visited_.insert({status.st_dev, status.st_ino}).second &&
                    patterns_.entersFolder(childRelative))
                    subfolders.emplace_back(std::move(childPath), std::move(childRelative));
            } else if (S_ISREG(status.st_mode) && patterns_.takesFile(childRelative)) {
                // Only regular files get here, as reading a pipe or device could block. Files are
                // not entered in visited_, so one reached by two names is searched under both.
                queue_.push({std::move(childPath),
                             static_cast<std::uintmax_t>(status.st_size),
                             {status.st_dev, status.st_ino}});
            }
        }
        ::closedir(folder);
        for (const auto& [childPath, childRelative] : subfolders) {
            if (shared_.cancel.load(std::memory_order_relaxed))
                return;
            walkBelow(childPath, childRelative);
        }
    }

    Shared& shared_;
    JobQueue& queue_;
    FilePatterns patterns_;
    std::set<Identity> visited_;
};

// The characters before the offset on its line, counted from 1.
long columnOf(std::string_view text, std::size_t offset, TextEncoding encoding) {
    std::size_t lineStart = offset;
    while (lineStart > 0 && text[lineStart - 1] != '\n' && text[lineStart - 1] != '\r')
        --lineStart;
    // Outside UTF-8 each byte counts as one character.
    if (encoding != TextEncoding::Utf8)
        return static_cast<long>(offset - lineStart) + 1;
    // Continuation bytes (10xxxxxx) are not counted: after "aé", three bytes long, the column is
    // 3.
    long characters = 1;
    for (std::size_t at = lineStart; at < offset; ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++characters;
    return characters;
}

std::string asUtf8(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    return convertText(bytes, encoding, TextEncoding::Utf8).value_or(std::string(bytes));
}

// The text before the match and the match itself are converted separately, because their lengths
// in UTF-8 give the offsets into the converted excerpt. An "é" of one byte before the match moves
// it by two.
FileHit fileHit(std::string_view text, TextEncoding encoding, const LineHit& found) {
    const std::string_view excerpt = found.excerpt;
    const std::string before = asUtf8(excerpt.substr(0, found.hitOffset), encoding);
    const std::string hit = asUtf8(excerpt.substr(found.hitOffset, found.hitLength), encoding);
    return {found.start,
            found.length,
            found.line,
            columnOf(text, static_cast<std::size_t>(found.start), encoding),
            asUtf8(excerpt, encoding),
            before.size(),
            hit.size()};
}

// Each thread has its own, and with it its own Pattern.
class FileSearcher {
public:
    explicit FileSearcher(Shared& shared) : shared_(shared), pattern_(shared.query.options) {}

    void search(const FileJob& job) {
        // Matching by device and inode finds the open window's text even when the path leads
        // through a link. That text skips the size and binary checks.
        const auto open = shared_.openTexts.find(job.identity);
        if (open != shared_.openTexts.end()) {
            searchText(job.path, open->second->bytes, open->second->encoding);
            return;
        }
        if (job.size > shared_.query.largestFile) {
            shared_.count(&FileSearchTally::largeSkipped);
            return;
        }
        // The limit is passed again because the file may have grown since the walk; EFBIG then
        // counts it as large, not unreadable.
        const Result<std::string> read = readWholeFile(job.path, shared_.query.largestFile);
        if (!read) {
            shared_.count(read.error().number == EFBIG ? &FileSearchTally::largeSkipped
                                                       : &FileSearchTally::unreadableSkipped);
            return;
        }
        const std::string& bytes = *read;
        // A NUL at offset 8191 makes the file binary, one at 8192 does not.
        if (std::memchr(bytes.data(), '\0', std::min(bytes.size(), kBinaryProbeLength))) {
            shared_.count(&FileSearchTally::binarySkipped);
            return;
        }
        searchText(job.path, bytes, detectEncoding(bytes));
    }

private:
    void searchText(const std::string& path, std::string_view text, TextEncoding encoding) {
        std::vector<LineHit> found;
        const MatchStatus status = FindHits(pattern_, text, encoding, found);
        // A failed search goes on even without hits, so that the sink learns the file was stopped.
        if (found.empty() && status != MatchStatus::Failed) {
            shared_.count(&FileSearchTally::filesSearched);
            return;
        }
        FileHits file{path, encoding, {}, status == MatchStatus::Failed};
        file.hits.reserve(found.size());
        // Converted before the lock is taken, so the threads do this work side by side.
        for (const LineHit& hit : found)
            file.hits.push_back(fileHit(text, encoding, hit));
        const std::lock_guard lock(shared_.mutex);
        // Raised directly, since count() would lock the mutex this thread already holds.
        ++shared_.tally.filesSearched;
        if (!file.hits.empty())
            ++shared_.tally.filesWithHits;
        // Has to come before the sink takes the file, which may leave hits empty.
        shared_.tally.hits += file.hits.size();
        if (!shared_.cancel.load())
            shared_.sink.take(std::move(file));
    }

    Shared& shared_;
    Pattern pattern_;
};

} // namespace

FileSearchTally searchFiles(const FileSearchQuery& query, FileHitSink& sink,
                            const std::atomic<bool>& cancel) {
    Shared shared{query, sink, cancel, {}, {}, {}};
    if (!Pattern(query.options).valid())
        return shared.tally;
    for (const OpenText& text : query.openTexts) {
        // A window without a file on disk has no identity and is left out. If two windows hold the
        // same file, emplace keeps the first.
        struct stat status {};
        if (!text.path.empty() && ::stat(text.path.c_str(), &status) == 0)
            shared.openTexts.emplace(Identity{status.st_dev, status.st_ino}, &text);
    }
    JobQueue queue;
    // hardware_concurrency may return 0. At least one searcher is needed, or the walk would wait
    // for good once the queue is full.
    const unsigned threads =
        query.threads != 0 ? query.threads : std::max(1U, std::thread::hardware_concurrency());
    // Declared after shared and queue, so the threads are joined before what they use is
    // destroyed.
    std::vector<std::jthread> searchers;
    for (unsigned n = 0; n < threads; ++n)
        searchers.emplace_back([&] {
            // After a cancel the loop still takes files without searching them, which frees a walk
            // waiting in push.
            FileSearcher searcher(shared);
            while (const std::optional<FileJob> job = queue.pop())
                if (!cancel.load(std::memory_order_relaxed))
                    searcher.search(*job);
        });
    FolderWalk(shared, queue).walk(query.folder);
    // Without this the searchers would wait in pop for ever and the join below would not return.
    queue.close();
    // Destroying the threads joins them; from here on the tally can be read without the lock.
    searchers.clear();
    shared.tally.cancelled = cancel.load();
    return shared.tally;
}

} // namespace quillet
