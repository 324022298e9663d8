#include "html/TidyReport.h"

#include "html/DoctypeName.h"
#include "platform/AsciiCase.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <memory>

namespace quillet {

namespace {

// Tidy would stop reporting errors after six.
constexpr unsigned long kEveryMessage = 100'000'000;

struct ReleaseTidy {
    void operator()(TidyDoc document) const { tidyRelease(document); }
};
using TidyDocument = std::unique_ptr<std::remove_pointer_t<TidyDoc>, ReleaseTidy>;

// A buffer tidy writes into, freed whatever happens.
struct OwnedBuffer {
    TidyBuffer buffer;
    OwnedBuffer() { tidyBufInit(&buffer); }
    ~OwnedBuffer() { tidyBufFree(&buffer); }
    OwnedBuffer(const OwnedBuffer&) = delete;
    OwnedBuffer& operator=(const OwnedBuffer&) = delete;
};

// The findings about the document itself; tidy's greetings, summaries and footnotes are left out,
// and so are its notes on the doctype it read and would write, which are about no spot.
bool isFinding(TidyMessage message) {
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level == TidyAccess)
        return true;
    const unsigned code = tidyGetMessageCode(message);
    const std::string_view key = tidyGetMessageKey(message);
    return code > REPORT_MESSAGE_FIRST && code < REPORT_MESSAGE_LAST &&
           !key.starts_with("STRING_") &&
           (level == TidyInfo || level == TidyWarning || level == TidyError ||
            level == TidyBadDocument || level == TidyFatal);
}

// Tidy's notes on markup usage are warnings to the writer of the page.
PageMessageLevel levelOf(TidyReportLevel level) {
    if (level == TidyAccess)
        return PageMessageLevel::Access;
    return level == TidyError || level == TidyBadDocument || level == TidyFatal
               ? PageMessageLevel::Error
               : PageMessageLevel::Warning;
}

Bool TIDY_CALL collectMessage(TidyMessage message) {
    auto* messages =
        static_cast<std::vector<PageMessage>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    if (isFinding(message)) {
        PageMessage found;
        found.line = tidyGetMessageLine(message);
        found.column = tidyGetMessageColumn(message);
        found.level = levelOf(tidyGetMessageLevel(message));
        found.key = tidyGetMessageKey(message);
        found.text = tidyGetMessageDefault(message);
        messages->push_back(std::move(found));
    }
    return no;
}

TidyNode doctypeNode(TidyDoc document) {
    for (TidyNode node = tidyGetChild(tidyGetRoot(document)); node; node = tidyGetNext(node))
        if (tidyNodeGetType(node) == TidyNode_DocType)
            return node;
    return nullptr;
}

std::string publicIdentifier(TidyNode doctype) {
    for (TidyAttr attribute = tidyAttrFirst(doctype); attribute;
         attribute = tidyAttrNext(attribute))
        if (const char* name = tidyAttrName(attribute);
            name && equalsIgnoringAsciiCase(name, "PUBLIC"))
            if (const char* value = tidyAttrValue(attribute))
                return value;
    return {};
}

std::string versionName(TidyDoc document) {
    const int version = tidyDetectedHtmlVersion(document);
    if (tidyDetectedXhtml(document)) {
        if (version == 100)
            return "XHTML 1.0";
        if (version == 110)
            return "XHTML 1.1";
        return "XHTML";
    }
    switch (version) {
    case 500:
        return "HTML5";
    case 401:
        return "HTML 4.01";
    case 400:
        return "HTML 4.0";
    case 320:
        return "HTML 3.2";
    case 200:
        return "HTML 2.0";
    default:
        return "HTML";
    }
}

constexpr std::string_view kSpaces = " \t\r\n\f";

// The name without the spaces and quotes around it.
std::string trimmedCharset(std::string_view value) {
    constexpr std::string_view kAround = " \t\r\n\f\"'";
    const auto first = value.find_first_not_of(kAround);
    if (first == std::string_view::npos)
        return {};
    return std::string(value.substr(first, value.find_last_not_of(kAround) - first + 1));
}

std::string attributeValue(TidyNode node, TidyAttrId id) {
    const TidyAttr attribute = tidyAttrGetById(node, id);
    const char* value = attribute ? tidyAttrValue(attribute) : nullptr;
    return value ? value : "";
}

// The charset of <meta charset> or of <meta http-equiv="Content-Type" content="...; charset=">.
std::string charsetOf(TidyNode meta) {
    if (std::string charset = trimmedCharset(attributeValue(meta, TidyAttr_CHARSET));
        !charset.empty())
        return charset;
    if (lowerCaseAscii(attributeValue(meta, TidyAttr_HTTP_EQUIV)) != "content-type")
        return {};
    const std::string content = attributeValue(meta, TidyAttr_CONTENT);
    const auto at = lowerCaseAscii(content).find("charset");
    if (at == std::string::npos)
        return {};
    std::string_view rest = std::string_view(content).substr(at + 7);
    rest.remove_prefix(std::min(rest.find_first_not_of(kSpaces), rest.size()));
    if (!rest.starts_with('='))
        return {};
    rest.remove_prefix(1);
    return trimmedCharset(rest.substr(0, rest.find(';')));
}

// Every META that names a character set, in the order of the source, as the parser read them:
// tidy's clean-up would rewrite them to the set it writes in.
std::vector<DeclaredCharset> declaredCharsets(TidyDoc document) {
    std::vector<DeclaredCharset> declared;
    for (TidyNode node = tidyGetChild(tidyGetHead(document)); node; node = tidyGetNext(node)) {
        if (tidyNodeGetId(node) != TidyTag_META)
            continue;
        if (std::string charset = charsetOf(node); !charset.empty())
            declared.push_back({std::move(charset), static_cast<long>(tidyNodeLine(node)),
                                static_cast<long>(tidyNodeColumn(node))});
    }
    return declared;
}

} // namespace

TidyReport runTidy(std::string_view bytes, TextEncoding encoding) {
    TidyReport report;
    const TidyDocument document(tidyCreate());
    TidyDoc tidy = document.get();
    // Whatever tidy would still print goes into a buffer of its own, never to stderr.
    OwnedBuffer errors;
    tidySetErrorBuffer(tidy, &errors.buffer);
    tidySetAppData(tidy, &report.messages);
    tidySetMessageCallback(tidy, collectMessage);
    tidyOptSetBool(tidy, TidyQuiet, yes);
    tidyOptSetBool(tidy, TidyKeepTabs, yes);
    // The first priority of the accessibility guidelines: alternatives for images and the like.
    tidyOptSetInt(tidy, TidyAccessibilityCheckLevel, 1);
    tidyOptSetInt(tidy, TidyShowErrors, kEveryMessage);
    tidySetInCharEncoding(tidy, encoding == TextEncoding::Utf8 ? "utf8" : "win1252");

    TidyBuffer input;
    tidyBufInit(&input);
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(bytes.data())),
                  static_cast<unsigned>(bytes.size()));
    tidyParseBuffer(tidy, &input);
    tidyBufDetach(&input);

    report.declaredCharsets = declaredCharsets(tidy);
    const TidyNode doctype = doctypeNode(tidy);
    std::string declaredVersion = doctype ? doctypeName(publicIdentifier(doctype)) : "";
    // Tidy would hold a page without a doctype to HTML5's rules.
    if (!doctype)
        tidyOptParseValue(tidy, "doctype", "transitional");
    // Cleaning works on tidy's own tree, which is where HTML5's rules are checked.
    tidyCleanAndRepair(tidy);
    tidyRunDiagnostics(tidy);
    if (!doctype)
        report.rules = "HTML 4.01 Transitional, as the page has no doctype";
    else
        report.rules = (declaredVersion.empty() ? versionName(tidy) : declaredVersion) +
                       ", as the page's doctype says";
    return report;
}

std::size_t pageCheckStackBytes(std::size_t textBytes) {
    // Tidy takes up to about 120 bytes of stack per level of nesting, and a level needs at least
    // three bytes of text ("<b>").
    constexpr std::size_t kBase = 16u << 20;
    constexpr std::size_t kLimit = 1u << 30;
    return std::min(kBase + textBytes * 64, kLimit);
}

} // namespace quillet
