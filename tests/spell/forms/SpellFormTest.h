#pragma once

#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>

namespace quillet::testing {

// The real frame, started with a word list of the test's own.
class SpellFormTest : public FormTest {
protected:
    // Starts the program with these lines in the word list and waits until it is loaded.
    void startWith(const std::string& wordList) {
        writeFileBytes(home.file("ql_spell.dat"), wordList);
        start();
        waitUntil([this] { return checker().spelling().loaded(); });
    }
    // Waits until the chosen dictionary, loading in the background, is in use or refused.
    void waitForLanguage() {
        waitUntil([this] { return !checker().spelling().languageLoading(); });
    }
    SpellCheck& checker() { return child<SpellCheck>(&frame(), "SpellCheck"); }
    // Runs the event loop until done holds, for ten seconds at the most.
    static void waitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QApplication::processEvents();
        ASSERT_TRUE(done());
    }
};

} // namespace quillet::testing
