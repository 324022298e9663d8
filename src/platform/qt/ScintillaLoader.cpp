#include "platform/qt/ScintillaLoader.h"

#include <Qsci/qsciscintillabase.h>

#include <cstddef>

// Scintilla's loader interface as its ILoader.h declares it (outside Scintilla's namespace in the
// library): QScintilla ships the message that makes a loader but not that header.
class ILoader {
public:
    virtual int Release() = 0;
    // Returns 0, or one of SC_STATUS_* when the data could not be added.
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};

namespace quillet {

ScintillaLoader::ScintillaLoader(bool stylesKept) : stylesKept_(stylesKept) {}

ScintillaLoader::~ScintillaLoader() {
    if (loading_)
        loading_->Release();
}

bool ScintillaLoader::reserve(std::uintmax_t bytes) {
    // The editor that makes a loader is left laying out a one-line document, whatever it shows:
    // one of the loader's own makes it, so no window loses its lines.
    messageTarget_ = std::make_unique<QsciScintillaBase>();
    const long options = stylesKept_ ? QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT
                                     : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE;
    // One byte of room more spares Scintilla moving the whole text when its gap closes.
    loading_ = reinterpret_cast<ILoader*>(messageTarget_->SendScintilla(
        QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(bytes + 1), options));
    return loading_ != nullptr;
}

bool ScintillaLoader::append(std::string_view block) {
    return loading_ &&
           loading_->AddData(block.data(), static_cast<std::ptrdiff_t>(block.size())) == 0;
}

void* ScintillaLoader::takeDocument() {
    if (!loading_)
        return nullptr;
    void* document = loading_->ConvertToDocument();
    loading_ = nullptr;
    return document;
}

} // namespace quillet
