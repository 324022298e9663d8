#pragma once

namespace quillet {

struct CommandCatalog;
class DocumentHost;

// The frame's menu is used while no document window is open, so it shows the Save button too;
// a document window's menu leaves Save as it is.
enum class SystemEditFrom { FrameMenu, DocumentMenu };

// Opens each system file in a window of its own, captioned as listed and read from where the
// drive path maps to, and stops at the first file that cannot be read in full.
void SystemEdit(DocumentHost& host, SystemEditFrom from);

// System Edit in a document window's Tools menu and in the frame's menu bar.
void declareSystemEdit(CommandCatalog& catalog);

} // namespace quillet
