#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillet {

namespace {

// The exact bytes of text the program put on the clipboard and their encoding, beside the plain
// text that other programs read, so every byte survives a copy and paste inside the program.
const QString kExactTextFormat = QStringLiteral("application/x-quillet-text");
const QString kEncodingFormat = QStringLiteral("application/x-quillet-encoding");
const QByteArray kWindows1252Marker = QByteArrayLiteral("windows-1252");

// Plain text on this platform breaks lines with LF; the documents break them with CR LF.
// Other programs get the real characters; a stray byte of UTF-8 text has none and reads as
// U+FFFD there.
QString withPlatformLineBreaks(const ClipboardText& text) {
    QString characters =
        text.encoding == TextEncoding::Utf8
            ? QString::fromUtf8(text.bytes.data(), static_cast<qsizetype>(text.bytes.size()))
            : qs(text.bytes, text.encoding);
    return characters.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string withDocumentLineBreaks(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return bytes(lines);
}

} // namespace

std::optional<ClipboardText> QtClipboard::text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return ClipboardText{};
    if (data->hasFormat(kExactTextFormat)) {
        const bool eightBit = data->data(kEncodingFormat) == kWindows1252Marker;
        return ClipboardText{data->data(kExactTextFormat).toStdString(),
                             eightBit ? TextEncoding::Windows1252 : TextEncoding::Utf8};
    }
    if (!data->hasText())
        return ClipboardText{};
    return ClipboardText{withDocumentLineBreaks(data->text()), TextEncoding::Utf8};
}

bool QtClipboard::setText(const ClipboardText& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(withPlatformLineBreaks(text));
    data->setData(kExactTextFormat,
                  QByteArray(text.bytes.data(), static_cast<qsizetype>(text.bytes.size())));
    if (text.encoding == TextEncoding::Windows1252)
        data->setData(kEncodingFormat, kWindows1252Marker);
    clipboard->setMimeData(data);
    return true;
}

} // namespace quillet
