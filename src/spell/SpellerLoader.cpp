/*
 * Runs one worker thread that takes jobs from a queue, opens their dictionaries and wraps each
 * speller so that its destruction comes back to the same thread. load queues a job and returns a
 * ticket; the result waits in loaded and ready_ is called. openNow puts its job at the front and
 * blocks until the answer with its ticket appears. Loader, thread and wrappers share one Shared
 * under one mutex, which the thread releases while it opens, destroys or calls back.
 */
#include "spell/SpellerLoader.h"

#include <utility>

namespace quillet {

// What the loader's thread and the spellers it handed out share; it outlives the thread, as a
// speller may be destroyed after the loader.
struct SpellerLoader::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answered;
    std::deque<Job> jobs;
    std::vector<Loaded> loaded;
    std::map<std::uint64_t, Opened> answers;
    // Spellers given back, for the loader's thread to destroy.
    std::vector<std::unique_ptr<Speller>> retired;
    std::uint64_t lastTicket = 0;
    bool stopping = false;
    // The thread has ended: a speller given back now is destroyed where it is.
    bool stopped = false;
};

class SpellerLoader::LoadedSpeller : public Speller {
public:
    LoadedSpeller(std::shared_ptr<Shared> shared, std::unique_ptr<Speller> speller)
        : shared_(std::move(shared)), speller_(std::move(speller)) {}
    // The lock is released before the members go, so once the thread has ended the inner speller
    // is destroyed here without the mutex held.
    ~LoadedSpeller() override {
        const std::scoped_lock lock(shared_->mutex);
        if (shared_->stopped)
            return;
        shared_->retired.push_back(std::move(speller_));
        shared_->wake.notify_one();
    }

    bool knows(std::string_view word, TextEncoding encoding) const override {
        return speller_->knows(word, encoding);
    }
    std::vector<std::string> suggest(std::string_view word, TextEncoding encoding) const override {
        return speller_->suggest(word, encoding);
    }
    AddedWord add(std::string_view word, TextEncoding encoding) override {
        return speller_->add(word, encoding);
    }

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<Speller> speller_;
};

// thread_ is declared last, so run starts only when the members it uses are built.
SpellerLoader::SpellerLoader(Open open, std::function<void()> ready)
    : open_(std::move(open)), ready_(std::move(ready)), shared_(std::make_shared<Shared>()),
      thread_([this] { run(); }) {}

SpellerLoader::~SpellerLoader() {
    {
        // This lock must be dropped before join, as run needs the mutex to see stopping and
        // return.
        const std::scoped_lock lock(shared_->mutex);
        shared_->stopping = true;
        shared_->wake.notify_one();
    }
    thread_.join();
    const std::scoped_lock lock(shared_->mutex);
    shared_->stopped = true;
}

std::uint64_t SpellerLoader::load(const HunspellDictionary& dictionary,
                                  const std::string& personal) {
    const std::scoped_lock lock(shared_->mutex);
    // Of two quick loads with tickets 1 and 2, only 2 yields a result if job 1 had not begun, else
    // both do. Jobs that openNow waits for stay, or it would wait for ever.
    std::erase_if(shared_->jobs, [](const Job& job) { return !job.awaited; });
    const std::uint64_t ticket = ++shared_->lastTicket;
    shared_->jobs.push_back({ticket, dictionary, personal, false});
    shared_->wake.notify_one();
    return ticket;
}

void SpellerLoader::cancel() {
    const std::scoped_lock lock(shared_->mutex);
    std::erase_if(shared_->jobs, [](const Job& job) { return !job.awaited; });
}

std::vector<SpellerLoader::Loaded> SpellerLoader::takeLoaded() {
    const std::scoped_lock lock(shared_->mutex);
    return std::exchange(shared_->loaded, {});
}

// Must not be called on the loader's own thread, which would then wait for itself.
SpellerLoader::Opened SpellerLoader::openNow(const HunspellDictionary& dictionary,
                                             const std::string& personal) {
    std::unique_lock lock(shared_->mutex);
    const std::uint64_t ticket = ++shared_->lastTicket;
    shared_->jobs.push_front({ticket, dictionary, personal, true});
    shared_->wake.notify_one();
    shared_->answered.wait(lock, [&] { return shared_->answers.contains(ticket); });
    return std::move(shared_->answers.extract(ticket).mapped());
}

void SpellerLoader::run() {
    std::unique_lock lock(shared_->mutex);
    for (;;) {
        shared_->wake.wait(lock, [this] {
            return shared_->stopping || !shared_->jobs.empty() || !shared_->retired.empty();
        });
        // Spellers given back are handled ahead of stopping, so the loop does not return while any
        // are queued here.
        if (!shared_->retired.empty()) {
            std::vector<std::unique_ptr<Speller>> retired = std::exchange(shared_->retired, {});
            lock.unlock();
            retired.clear();
            lock.lock();
            continue;
        }
        if (shared_->stopping) {
            if (shared_->loaded.empty())
                return;
            // Results nobody will take, whose spellers are given back as they go.
            std::vector<Loaded> untaken = std::exchange(shared_->loaded, {});
            // Each wrapper destroyed by clear locks the mutex in its destructor, so holding it
            // here would deadlock. The next turn destroys the spellers they put in retired.
            lock.unlock();
            untaken.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(shared_->jobs.front());
        shared_->jobs.pop_front();
        lock.unlock();
        Opened opened = open_(job.dictionary, job.personal);
        if (opened.speller)
            opened.speller = std::make_unique<LoadedSpeller>(shared_, std::move(opened.speller));
        lock.lock();
        if (job.awaited) {
            shared_->answers.emplace(job.ticket, std::move(opened));
            shared_->answered.notify_all();
            continue;
        }
        shared_->loaded.push_back({job.ticket, std::move(opened)});
        // Released so that ready_ may itself call takeLoaded or load, which lock the mutex.
        lock.unlock();
        ready_();
        lock.lock();
    }
}

} // namespace quillet
