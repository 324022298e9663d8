#pragma once

namespace quillet {

class frmMDI;
class frmNotePad;

// Fills a document window's HtmlEdit menu and connects its HTML commands: the menu's items and
// the File menu's New HTML.
void wireHtmlCommands(frmMDI& frame, frmNotePad& window);

// Connects the frame's own New HTML item.
void wireFrameHtmlCommands(frmMDI& frame);

} // namespace quillet
