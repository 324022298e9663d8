#include "edit/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// About a tenth of a second of backtracking at one place in the text.
constexpr std::uint32_t kMatchLimit = 2'000'000;
constexpr std::uint32_t kDepthLimit = 10'000;
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMost = 1024 * 1024;
// The steps a whole run may take: a start, then some for each byte scanned, up to a cap; at
// the pace of the worst backtracking a fifth of a second for a page, a few seconds at most.
constexpr std::uint64_t kBaseWork = 20'000'000;
constexpr std::uint64_t kWorkPerByte = 16;
constexpr std::uint64_t kMostWork = 1'000'000'000;

constexpr const char* kTooLong =
    "The search was stopped: the expression takes too long on this text.";

std::string errorText(int code) {
    PCRE2_UCHAR buffer[256];
    // Negative when PCRE2 does not know the code or the text does not fit the buffer.
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

// A plain text as an expression that matches exactly its characters; a backslash before any
// ASCII character that is not a letter or digit takes it literally.
std::string escaped(std::string_view text) {
    std::string expression;
    expression.reserve(text.size() * 2);
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // Letters and digits stay bare because a backslash would give many of them a meaning, as
        // in \d. Bytes from 0x80 up are parts of longer characters and must stay together. "a.b"
        // becomes "a\.b".
        if (code < 0x80 && !std::isalnum(code))
            expression += '\\';
        expression += byte;
    }
    return expression;
}

// The number of characters before a byte offset of UTF-8 text, counted from 1.
std::size_t characterNumber(std::string_view text, std::size_t offset) {
    std::size_t characters = 1;
    // Continuation bytes are not counted: offset 3 in "é((" gives character 3, as é takes two
    // bytes.
    for (std::size_t at = 0; at < offset && at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++characters;
    return characters;
}

// Compiled with automatic callouts, the matcher calls out at every item of the expression it
// tries, so the calls count the work of the run, the same on every machine.
int countStep(pcre2_callout_block*, void* workLeft) {
    auto& left = *static_cast<std::uint64_t*>(workLeft);
    if (left == 0)
        return PCRE2_ERROR_CALLOUT;
    --left;
    return 0;
}

} // namespace

struct Pattern::Engine {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* jitStack = nullptr;
    pcre2_match_data* data = nullptr;
    std::uint64_t workLeft = kBaseWork;

    ~Engine() {
        // PCRE2's free functions accept null, so an engine with empty fields can be destroyed too.
        pcre2_match_data_free(data);
        pcre2_jit_stack_free(jitStack);
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Pattern::Pattern(const SearchOptions& options) {
    const std::string expression = options.regularExpression ? options.text : escaped(options.text);
    std::uint32_t flags =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE | PCRE2_AUTO_CALLOUT;
    if (!options.matchCase)
        flags |= PCRE2_CASELESS;
    pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(compileContext, PCRE2_NEWLINE_ANYCRLF);
    if (options.wholeWord)
        pcre2_set_compile_extra_options(compileContext, PCRE2_EXTRA_MATCH_WORD);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(), flags,
                      &errorCode, &errorOffset, compileContext);
    pcre2_compile_context_free(compileContext);
    if (!code) {
        error_ = "The regular expression is not valid: " + errorText(errorCode) +
                 " (at character " + std::to_string(characterNumber(expression, errorOffset)) +
                 ").";
        return;
    }
    engine_ = std::make_unique<Engine>();
    engine_->code = code;
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    engine_->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(engine_->context, kMatchLimit);
    pcre2_set_depth_limit(engine_->context, kDepthLimit);
    pcre2_set_callout(engine_->context, countStep, &engine_->workLeft);
    engine_->jitStack = pcre2_jit_stack_create(kJitStackStart, kJitStackMost, nullptr);
    pcre2_jit_stack_assign(engine_->context, nullptr, engine_->jitStack);
    engine_->data = pcre2_match_data_create_from_pattern(code, nullptr);
    std::uint32_t captures = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
    groups_ = static_cast<int>(captures);
}

Pattern::~Pattern() = default;

MatchStatus Pattern::find(std::string_view subject, std::size_t from, bool anchored) {
    if (!engine_ || from > subject.size())
        return MatchStatus::NotFound;
    const int result =
        pcre2_match(engine_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                    from, anchored ? PCRE2_ANCHORED : 0, engine_->data, engine_->context);
    if (result >= 0)
        return MatchStatus::Found;
    if (result == PCRE2_ERROR_NOMATCH)
        return MatchStatus::NotFound;
    if (result == PCRE2_ERROR_CALLOUT && engine_->workLeft == 0) {
        failure_ = kTooLong;
        return MatchStatus::Failed;
    }
    failure_ = "The search was stopped, as the regular expression needs too much work on this "
               "text: " +
               errorText(result) + ".";
    return MatchStatus::Failed;
}

void Pattern::allowWorkOn(std::size_t bytes) {
    if (engine_)
        engine_->workLeft = std::min(kMostWork, engine_->workLeft + kWorkPerByte * bytes);
}

TextRange Pattern::group(int index) const {
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(engine_->data);
    const auto at = static_cast<std::size_t>(index) * 2;
    if (index < 0 || index > groups_ || offsets[at] == PCRE2_UNSET)
        return {std::string_view::npos, std::string_view::npos};
    return {offsets[at], offsets[at + 1]};
}

} // namespace quillet
