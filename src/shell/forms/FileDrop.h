#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QMimeData;

namespace quillet {

// Files dropped on the widgets it watches are opened, several at once, in the order given;
// text and anything else dragged there is left to the widget.
class FileDrop : public QObject {
    Q_OBJECT
public:
    using Open = std::function<void(const std::vector<std::string>& paths)>;
    FileDrop(Open open, QObject* parent);

    void watch(QWidget& widget);

    // The local files the data names, or none when it names something else too.
    static std::vector<std::string> droppedFiles(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Open open_;
};

} // namespace quillet
