#pragma once

#include "site/FileSearch.h"

#include <QDockWidget>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTimer;
class QTreeView;

namespace quillet {

class DocumentHost;

// The docked list of a search in files: its hits stream in grouped by file, each file with its
// count; Enter or a double-click on a hit opens its file at the hit. The search runs on threads
// of its own, which Cancel, a new search or closing the program stop.
class FindInFilesResults : public QDockWidget {
    Q_OBJECT
public:
    explicit FindInFilesResults(DocumentHost& host);
    ~FindInFilesResults() override;

    // The frame's list, made and docked on the first search.
    static FindInFilesResults& of(DocumentHost& host);

    void start(FileSearchQuery query);
    bool searching() const { return worker_.joinable(); }

private:
    class Sink;

    void stop();
    void takeFound();
    void showTally(const FileSearchTally& tally);
    void lstResults_Activated(const QModelIndex& index);

    DocumentHost& host_;
    QLabel* lblStatus;
    QPushButton* cmdCancel;
    QTreeView* lstResults;
    QStandardItemModel* results_;
    QTimer* drain_;
    std::string folder_;
    std::atomic<bool> cancel_ = false;
    std::unique_ptr<Sink> sink_;
    std::thread worker_;
};

} // namespace quillet
