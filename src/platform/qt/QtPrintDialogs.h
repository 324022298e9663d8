/*
 * Declares the Qt version of the print dialogs, which holds no state between calls.
 */
#pragma once

#include "platform/PrintDialogs.h"

namespace quillet {

class QtPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    void showPreview(QWidget* parent, std::function<void(QPrinter&)> paint) override;
};

} // namespace quillet
