#include "widgets/file_panels.h"

#include <QDir>
#include <QFileDialog>

namespace brevola::FilePanels {

std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> saveFile(QWidget* parent, const QString& title,
                                const QString& suggestedName) {
    const QString path =
        QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(suggestedName));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace brevola::FilePanels
