#pragma once

#include "edit/SearchOptions.h"
#include "platform/TextEncoding.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

// The text of an open window, searched in place of its file on disk.
struct OpenText {
    std::string path;
    std::string bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};

struct FileSearchQuery {
    std::string folder;
    // See FilePatterns.
    std::string patterns;
    SearchOptions options;
    // Longer files are skipped, as Open refuses them.
    std::uintmax_t largestFile = 0;
    std::vector<OpenText> openTexts;
    // 0: as many as the machine has cores.
    unsigned threads = 0;
};

// A match in a file.
struct FileHit {
    // The match, in bytes of the text searched.
    long start = 0;
    long length = 0;
    // Counted from 1; column in characters of the line.
    long line = 0;
    long column = 0;
    // The line around the match, in UTF-8, and where the match lies in it, in bytes.
    std::string excerpt;
    std::size_t hitOffset = 0;
    std::size_t hitLength = 0;
};

struct FileHits {
    // The folder's path joined with the names on the way, as bytes: a name may hold any byte.
    std::string path;
    TextEncoding encoding = TextEncoding::Utf8;
    std::vector<FileHit> hits;
    // The search of this file needed more work than a search may do; hits holds those before.
    bool stopped = false;
};

// What a search in files went through and what it left aside.
struct FileSearchTally {
    std::size_t filesSearched = 0;
    std::size_t filesWithHits = 0;
    std::size_t hits = 0;
    std::size_t binarySkipped = 0;
    std::size_t largeSkipped = 0;
    // Files and folders that could not be read; a folder met again through a link is not.
    std::size_t unreadableSkipped = 0;
    bool cancelled = false;
};

// Takes the hits of each file as its search ends, from the threads of the search, one at a time.
class FileHitSink {
public:
    virtual ~FileHitSink() = default;
    virtual void take(FileHits&& file) = 0;
};

// A file is binary when its first block holds a NUL byte.
inline constexpr std::size_t kBinaryProbeLength = 8192;

// Searches every file below the folder that the patterns take, following links to folders but
// never twice into the same folder, and hands the files with hits to the sink as they are
// found, in no fixed order. Each file's characters are read as Open reads them. Returns early,
// with cancelled set, soon after cancel turns true. An invalid expression searches nothing: the
// caller checks the Pattern first, to say why.
FileSearchTally searchFiles(const FileSearchQuery& query, FileHitSink& sink,
                            const std::atomic<bool>& cancel);

} // namespace quillet
