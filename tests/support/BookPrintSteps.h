#pragma once

#include "booklet/forms/BookPrint.h"

#include <functional>
#include <utility>

namespace quillet::testing {

// Follows the dialog's running job operation by operation.
class BookPrintSteps {
public:
    // afterStep runs after each operation, with the dialog showing its outcome.
    static void follow(BookPrint& dialog, std::function<void()> afterStep) {
        dialog.afterStep_ = std::move(afterStep);
    }
};

} // namespace quillet::testing
