/*
 * Runs a SpellerLoader whose opening function stops at a gate, so that a test decides when a
 * dictionary has finished opening. The opening function, the ready callback and the spellers all
 * write to one Record under its mutex, and the tests wait on its condition variable instead of
 * sleeping. A test that needs a load caught midway closes the gate, asks for loads, waits until
 * one has entered, opens the gate, and then counts the ready calls before it looks at results.
 */
#include "spell/SpellerLoader.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace quillet {
namespace {

// Where the test's spellers were made and destroyed, and a gate that holds every open until the
// test lets it through.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    bool gateOpen = true;
    int live = 0;
    // Opens begun, and ended.
    int entered = 0;
    int opened = 0;
    std::vector<std::string> order;
    int readies = 0;
    std::set<std::thread::id> threads;

    // The predicate runs with the mutex held, so it reads the fields directly and must not call
    // note or waitFor, which would lock the same mutex again. There is no time limit: a condition
    // that never comes true hangs the test.
    template <class Done> void waitFor(Done done) {
        std::unique_lock lock(mutex);
        changed.wait(lock, done);
    }
    void note(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }
};

// Knows exactly one word, its dictionary's name, so a test can tell from knows which dictionary a
// result came from.
class NamedSpeller : public Speller {
public:
    NamedSpeller(Record& record, std::string name) : record_(record), name_(std::move(name)) {
        record_.note([this] {
            ++record_.live;
            record_.threads.insert(std::this_thread::get_id());
        });
    }
    ~NamedSpeller() override {
        record_.note([this] {
            --record_.live;
            record_.threads.insert(std::this_thread::get_id());
        });
    }
    bool knows(std::string_view word, TextEncoding) const override { return word == name_; }
    std::vector<std::string> suggest(std::string_view, TextEncoding) const override {
        return {name_};
    }
    AddedWord add(std::string_view, TextEncoding) override { return {}; }

private:
    Record& record_;
    std::string name_;
};

class SpellerLoaderTest : public ::testing::Test {
protected:
    SpellerLoaderTest()
        : loader(std::make_unique<SpellerLoader>(
              [this](const HunspellDictionary& dictionary, const std::string&) {
                  // Counted before the gate, so a test that sees the count rise knows this open is
                  // under way and can no longer be dropped.
                  record.note([this] { ++record.entered; });
                  record.waitFor([this] { return record.gateOpen; });
                  record.note([&] {
                      ++record.opened;
                      record.order.push_back(dictionary.name);
                  });
                  if (dictionary.name.empty())
                      return SpellerLoader::Opened{nullptr, "no name"};
                  return SpellerLoader::Opened{
                      std::make_unique<NamedSpeller>(record, dictionary.name), {}};
              },
              [this] { record.note([this] { ++record.readies; }); })) {}

    static HunspellDictionary named(const std::string& name) {
        return {name, name + ".dic", name + ".aff"};
    }
    void hold() {
        record.note([this] { record.gateOpen = false; });
    }
    void release() {
        record.note([this] { record.gateOpen = true; });
    }
    // Waits for at least this many, so an extra call does not hang here; a test that wants the
    // exact number compares it afterwards.
    void waitForReadies(int count) {
        record.waitFor([&] { return record.readies >= count; });
    }
    // The threads spellers were made or destroyed on, other than the test's.
    bool onlyTheLoadersThread() {
        const std::scoped_lock lock(record.mutex);
        return record.threads.size() == 1 && !record.threads.contains(std::this_thread::get_id());
    }

    // Declared before the loader and so destroyed after it, because the loader's callbacks write
    // to it.
    Record record;
    std::unique_ptr<SpellerLoader> loader;
};

TEST_F(SpellerLoaderTest, LoadsWithoutHoldingTheAskerAndDestroysOnItsOwnThread) {
    hold();
    const std::uint64_t ticket = loader->load(named("en"), "en.txt");
    // Asked while the open is held: the asker goes on, and nothing has ended yet.
    EXPECT_TRUE(loader->takeLoaded().empty());
    release();
    waitForReadies(1);
    std::vector<SpellerLoader::Loaded> loaded = loader->takeLoaded();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].ticket, ticket);
    ASSERT_TRUE(loaded[0].opened.speller);
    EXPECT_TRUE(loaded[0].opened.speller->knows("en", TextEncoding::Utf8));
    EXPECT_FALSE(loaded[0].opened.speller->knows("fr", TextEncoding::Utf8));
    EXPECT_EQ(loaded[0].opened.speller->suggest("x", TextEncoding::Utf8),
              std::vector<std::string>{"en"});
    loaded.clear();
    // Letting the result go must send the speller back to the loader's thread to be destroyed, so
    // the count falls a little later and has to be waited for.
    record.waitFor([this] { return record.live == 0; });
    EXPECT_TRUE(onlyTheLoadersThread());
    EXPECT_TRUE(loader->takeLoaded().empty());
}

TEST_F(SpellerLoaderTest, AFailedOpenComesBackWithItsReason) {
    const std::uint64_t ticket = loader->load(named(""), "");
    waitForReadies(1);
    const std::vector<SpellerLoader::Loaded> loaded = loader->takeLoaded();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].ticket, ticket);
    EXPECT_FALSE(loaded[0].opened.speller);
    EXPECT_EQ(loaded[0].opened.error, "no name");
}

// Only the newest choice matters: loads not begun are dropped by a later one.
TEST_F(SpellerLoaderTest, ALaterLoadDropsTheLoadsNotBegun) {
    hold();
    const std::uint64_t first = loader->load(named("en"), "");
    // Once en has entered it is certain to have begun; without this wait the later loads could
    // drop it too. Then de drops fr, which leaves two results, en and de.
    record.waitFor([this] { return record.entered == 1; });
    loader->load(named("fr"), "");
    const std::uint64_t last = loader->load(named("de"), "");
    release();
    waitForReadies(2);
    std::vector<std::uint64_t> tickets;
    for (const SpellerLoader::Loaded& each : loader->takeLoaded())
        tickets.push_back(each.ticket);
    EXPECT_EQ(tickets, (std::vector<std::uint64_t>{first, last}));
    loader.reset();
    EXPECT_EQ(record.opened, 2);
    EXPECT_EQ(record.live, 0);
}

TEST_F(SpellerLoaderTest, OpenNowWaitsForItsOwnDictionaryAmongTheLoads) {
    hold();
    loader->load(named("en"), "");
    record.waitFor([this] { return record.entered == 1; });
    loader->load(named("fr"), "");
    // Calling openNow blocks until its dictionary is open, so it runs on a second thread while
    // this one opens the gate. The checks hold whether the gate opens before or after the request
    // arrives.
    std::thread asker([this] {
        SpellerLoader::Opened opened = loader->openNow(named("de"), "");
        ASSERT_TRUE(opened.speller);
        EXPECT_TRUE(opened.speller->knows("de", TextEncoding::Utf8));
    });
    // The open under way ends first; the awaited one and the waiting load both end.
    release();
    asker.join();
    waitForReadies(2);
    EXPECT_EQ(record.readies, 2);
    EXPECT_EQ(record.order.front(), "en");
    loader.reset();
    EXPECT_EQ(record.live, 0);
    EXPECT_TRUE(onlyTheLoadersThread());
}

// Loads under way, results never taken and spellers still held when the loader goes: none is
// lost, and the ones held are destroyed where they are let go.
TEST_F(SpellerLoaderTest, NothingIsLeftWhenTheLoaderGoesWhileLoading) {
    loader->load(named("en"), "");
    waitForReadies(1);
    std::unique_ptr<Speller> held = std::move(loader->takeLoaded().at(0).opened.speller);
    hold();
    loader->load(named("fr"), "");
    record.waitFor([this] { return record.entered == 2; });
    for (const char* name : {"de", "it"})
        loader->load(named(name), "");
    release();
    loader.reset();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->knows("en", TextEncoding::Utf8));
    {
        const std::scoped_lock lock(record.mutex);
        EXPECT_EQ(record.live, 1);
    }
    // With the loader gone there is no other thread to hand the speller to; it is destroyed here
    // and the count is zero at once.
    held.reset();
    EXPECT_EQ(record.live, 0);
}

} // namespace
} // namespace quillet
