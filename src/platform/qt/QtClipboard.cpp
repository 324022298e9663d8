#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillet {

namespace {

// The exact bytes of text the program put on the clipboard, beside the plain text that other
// programs read, so bytes that are not UTF-8 survive a copy and paste inside the program.
const QString kExactTextFormat = QStringLiteral("application/x-quillet-text");

// Plain text on this platform breaks lines with LF; the documents break them with CR LF.
QString withPlatformLineBreaks(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string withDocumentLineBreaks(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return bytes(lines);
}

} // namespace

std::optional<std::string> QtClipboard::text() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return std::nullopt;
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return std::string();
    if (data->hasFormat(kExactTextFormat))
        return data->data(kExactTextFormat).toStdString();
    if (!data->hasText())
        return std::string();
    return withDocumentLineBreaks(data->text());
}

bool QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(withPlatformLineBreaks(text));
    data->setData(kExactTextFormat, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    clipboard->setMimeData(data);
    return true;
}

} // namespace quillet
