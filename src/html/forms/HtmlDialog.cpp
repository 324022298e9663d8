/*
 * Gives the derived dialogs one way to put their text into the active document, which either
 * replaces the selection or leaves the document alone and explains why.
 */
#include "html/forms/HtmlDialog.h"

#include "platform/TextControl.h"
#include "shell/forms/DocumentHost.h"

namespace quillet {

namespace {

constexpr const char* kNoDocumentOpen = "No document is open.";

} // namespace

HtmlDialog::HtmlDialog(DocumentHost& host, const char* name, const QString& caption, int widthTwips,
                       int heightTwips)
    : ToolWindow(host.frameWindow(), name, caption, widthTwips, heightTwips, Topmost::Yes),
      host_(host) {}

bool HtmlDialog::insertIntoActiveDocument(const std::string& text) {
    TextControl* control = host_.activeTextControl();
    if (!control) {
        host_.platform().messageBox.inform(kNoDocumentOpen);
        return false;
    }
    // Converting comes before the selection is touched, so a refusal changes nothing, and false
    // lets the caller keep its dialog open.
    const auto inDocument = convertText(text, TextEncoding::Utf8, control->encoding());
    if (!inDocument) {
        host_.platform().messageBox.inform(cannotHoldMessage(control->encoding()));
        return false;
    }
    control->setSelText(*inDocument);
    return true;
}

} // namespace quillet
