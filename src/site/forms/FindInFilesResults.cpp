/*
 * Shows the hits of a folder search in a docked tree while the search still runs. A worker thread
 * leaves finished files in the Sink under its mutex, a timer on the GUI thread moves them into the
 * model in batches, and the tally the worker leaves last stops the timer and fills the status
 * line. Each hit's row carries its path, start and length, from which activating it finds or opens
 * the document and selects the hit. The worker uses this object's sink and cancel flag, so it is
 * joined before either is replaced, reset or destroyed.
 */
#include "site/forms/FindInFilesResults.h"

#include "edit/forms/HitListModel.h"
#include "platform/Files.h"
#include "platform/TextControl.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace quillet {

namespace {

// A hit has all three on both of its columns. A file's row has the path alone, and the missing
// start is how lstResults_Activated tells the two apart.
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kStartRole = Qt::UserRole + 2;
constexpr int kLengthRole = Qt::UserRole + 3;
// The list takes what the search found this often, so a flood of hits never holds the window.
constexpr int kDrainMilliseconds = 50;
// Counts a row for each hit and one for its file. It is tested before a file is taken and files
// are not split, so a batch can go over: 1,999 rows and then a file with 500 hits make 2,500.
constexpr std::size_t kRowsPerDrain = 2000;

// Cuts the searched folder and the slashes after it from the path: "/www/site/css/a.css" in
// "/www/site" shows as "css/a.css". A path that does not begin with the folder is shown whole.
QString shownPath(const std::string& path, const std::string& folder) {
    std::string_view shown = path;
    if (shown.substr(0, folder.size()) == folder) {
        shown.remove_prefix(folder.size());
        while (!shown.empty() && shown.front() == '/')
            shown.remove_prefix(1);
    }
    return QFile::decodeName(QByteArray(shown.data(), static_cast<qsizetype>(shown.size())));
}

QString plural(std::size_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

// Collects what the search threads find until the list takes it.
class FindInFilesResults::Sink : public FileHitSink {
public:
    void take(FileHits&& file) override {
        const std::lock_guard lock(mutex);
        found.push_back(std::move(file));
    }
    std::mutex mutex;
    std::vector<FileHits> found;
    // Empty while the search runs; set under the mutex once searchFiles has returned.
    std::optional<FileSearchTally> ended;
};

FindInFilesResults::FindInFilesResults(DocumentHost& host)
    : QDockWidget(QStringLiteral("Find in Files Results"), &host.frameWindow()), host_(host) {
    setObjectName(QStringLiteral("FindInFilesResults"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    lblStatus = new QLabel(body);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), body);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setEnabled(false);
    top->addWidget(lblStatus, 1);
    top->addWidget(cmdCancel);
    layout->addLayout(top);
    lstResults = new QTreeView(body);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    results_ = new QStandardItemModel(0, 2, this);
    results_->setHorizontalHeaderLabels(
        {QStringLiteral("File / Line:Column"), QStringLiteral("Text")});
    lstResults->setModel(results_);
    lstResults->setUniformRowHeights(true);
    lstResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstResults->setItemDelegateForColumn(1, new MarkedHitDelegate(lstResults));
    lstResults->header()->setStretchLastSection(true);
    lstResults->setColumnWidth(0, 260);
    layout->addWidget(lstResults, 1);
    setWidget(body);

    drain_ = new QTimer(this);
    drain_->setInterval(kDrainMilliseconds);
    connect(drain_, &QTimer::timeout, this, &FindInFilesResults::takeFound);
    // Only raises the flag. The timer runs on, so the hits found so far and the tally still arrive
    // and takeFound ends the search as usual.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
    // Enter, and a double-click (or a click, where the desktop opens items so).
    connect(lstResults, &QTreeView::activated, this, &FindInFilesResults::lstResults_Activated);
}

// The worker reads cancel_ and writes to sink_, and destroying a std::thread that is still
// joinable ends the program, so it is joined first.
FindInFilesResults::~FindInFilesResults() {
    stop();
}

FindInFilesResults& FindInFilesResults::of(DocumentHost& host) {
    // Touched on the GUI thread only; a frame's entry empties when its list goes with it.
    static QHash<const QWidget*, QPointer<FindInFilesResults>> lists;
    QPointer<FindInFilesResults>& results = lists[&host.frameWindow()];
    if (!results) {
        results = new FindInFilesResults(host);
        // The frame has to be a QMainWindow, as the result of the cast is used unchecked.
        qobject_cast<QMainWindow*>(&host.frameWindow())
            ->addDockWidget(Qt::BottomDockWidgetArea, results);
    }
    return *results;
}

// Blocks the GUI thread until the worker has seen the flag and returned. Before the first search,
// and after takeFound has joined a finished one, there is nothing to join.
void FindInFilesResults::stop() {
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
    drain_->stop();
}

void FindInFilesResults::start(FileSearchQuery query) {
    stop();
    results_->removeRows(0, results_->rowCount());
    // Copied before the query moves into the worker, as takeFound needs it to shorten the paths.
    folder_ = query.folder;
    // Lowered only after stop has joined the old worker, which could otherwise miss the cancel and
    // search on.
    cancel_ = false;
    // Frees the old sink together with hits not yet listed, so nothing of the last search shows up
    // in this one.
    sink_ = std::make_unique<Sink>();
    lblStatus->setText(QStringLiteral("Searching %1...").arg(QFile::decodeName(folder_.c_str())));
    cmdCancel->setEnabled(true);
    worker_ = std::thread([this, query = std::move(query), sink = sink_.get()] {
        const FileSearchTally tally = searchFiles(query, *sink, cancel_);
        const std::lock_guard lock(sink->mutex);
        sink->ended = tally;
    });
    drain_->start();
    show();
    raise();
}

// Holds the lock only to move a batch out; the rows are built after it is released, so the search
// threads do not wait for the tree.
void FindInFilesResults::takeFound() {
    std::vector<FileHits> found;
    std::optional<FileSearchTally> ended;
    {
        const std::lock_guard lock(sink_->mutex);
        std::size_t rows = 0;
        auto last = sink_->found.begin();
        while (last != sink_->found.end() && rows < kRowsPerDrain)
            rows += (last++)->hits.size() + 1;
        found.assign(std::make_move_iterator(sink_->found.begin()), std::make_move_iterator(last));
        sink_->found.erase(sink_->found.begin(), last);
        // The end counts only when nothing is left to list, or the timer would stop with hits
        // still in the sink. If 5,000 files with one hit each are waiting, each makes two rows, so
        // 1,000 go per tick and the fifth tick sees the end.
        if (sink_->found.empty())
            ended = sink_->ended;
    }
    for (FileHits& file : found) {
        const QByteArray path(file.path.data(), static_cast<qsizetype>(file.path.size()));
        auto* fileItem = new QStandardItem(
            QStringLiteral("%1 (%2)").arg(shownPath(file.path, folder_)).arg(file.hits.size()));
        fileItem->setData(path, kPathRole);
        auto* note = new QStandardItem(
            file.stopped
                ? QStringLiteral("The search of this file needed too much work and stopped.")
                : QString());
        for (const FileHit& hit : file.hits) {
            auto* place = new QStandardItem(QStringLiteral("%1:%2").arg(hit.line).arg(hit.column));
            // The hit's offset and length count UTF-8 bytes, while the mark counts QString units,
            // so both parts are converted and measured. A hit after "é " has offset 3 but is
            // marked from 2.
            const QString before =
                qs(std::string_view(hit.excerpt).substr(0, hit.hitOffset), TextEncoding::Utf8);
            const QString marked =
                qs(std::string_view(hit.excerpt).substr(hit.hitOffset, hit.hitLength),
                   TextEncoding::Utf8);
            auto* text = new QStandardItem(qs(hit.excerpt, TextEncoding::Utf8));
            text->setData(QPoint(static_cast<int>(before.size()), static_cast<int>(marked.size())),
                          HitListModel::MarkRole);
            for (QStandardItem* item : {place, text}) {
                item->setData(path, kPathRole);
                item->setData(QVariant::fromValue<qlonglong>(hit.start), kStartRole);
                item->setData(QVariant::fromValue<qlonglong>(hit.length), kLengthRole);
            }
            fileItem->appendRow({place, text});
        }
        results_->appendRow({fileItem, note});
        // An item has a valid index only once it is in the model, so this follows appendRow.
        lstResults->expand(fileItem->index());
    }
    if (ended) {
        // Setting the tally is the worker's last step, so this hardly waits. It also makes
        // searching() false.
        if (worker_.joinable())
            worker_.join();
        drain_->stop();
        cmdCancel->setEnabled(false);
        showTally(*ended);
    }
}

// Skipped files are named only when there are some, as in "3 hits in 1 file (12 files searched, 2
// binary skipped): cancelled".
void FindInFilesResults::showTally(const FileSearchTally& tally) {
    QString text = tally.hits == 0 ? QStringLiteral("No hits")
                                   : QStringLiteral("%1 in %2")
                                         .arg(plural(tally.hits, "hit", "hits"))
                                         .arg(plural(tally.filesWithHits, "file", "files"));
    text += QStringLiteral(" (%1 searched").arg(plural(tally.filesSearched, "file", "files"));
    if (tally.binarySkipped)
        text += QStringLiteral(", %1 binary skipped").arg(tally.binarySkipped);
    if (tally.largeSkipped)
        text += QStringLiteral(", %1 over the Open limit skipped").arg(tally.largeSkipped);
    if (tally.unreadableSkipped)
        text += QStringLiteral(", %1 unreadable skipped").arg(tally.unreadableSkipped);
    text += QLatin1Char(')');
    if (tally.cancelled)
        text += QStringLiteral(": cancelled");
    lblStatus->setText(text);
}

void FindInFilesResults::lstResults_Activated(const QModelIndex& activated) {
    // A file's row goes to its first hit.
    const QModelIndex first = results_->index(0, 0, activated.siblingAtColumn(0));
    const QModelIndex index = activated.data(kStartRole).isValid() ? activated : first;
    const QVariant start = index.data(kStartRole);
    if (!start.isValid())
        return;
    const QByteArray pathBytes = index.data(kPathRole).toByteArray();
    const std::string path(pathBytes.constData(), static_cast<std::size_t>(pathBytes.size()));
    const auto stamp = fileStamp(path);
    // Compares device and inode instead of paths, so a document opened through a link or another
    // spelling of the path is still found. An untitled window or a file without a stamp matches
    // nothing.
    const auto sameFile = [&](const DocumentView& window) {
        const auto other = window.isUntitled() ? std::nullopt : fileStamp(window.filePath());
        return stamp && other && stamp->device == other->device && stamp->inode == other->inode;
    };
    DocumentView* shown = nullptr;
    for (DocumentView* window : host_.documentWindows())
        if (sameFile(*window))
            shown = window;
    if (shown) {
        host_.activateDocument(*shown);
    } else {
        host_.openRecentFile(path);
        shown = host_.activeDocument();
        // If the file did not open, the active document may be another one, and the selection
        // would land in the wrong text.
        if (!shown || !sameFile(*shown))
            return;
    }
    TextControl& text = shown->textControl();
    text.setSelStart(static_cast<long>(start.toLongLong()));
    text.setSelLength(static_cast<long>(index.data(kLengthRole).toLongLong()));
    text.repaint();
}

} // namespace quillet
