#include "screens/affirmations/dialogs/goal_image.h"

#include "core/app_paths.h"
#include "core/logging.h"
#include "widgets/file_panels.h"
#include "widgets/notice_bar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[ImagePicker]");

} // namespace

std::optional<QString> copyGoalImage(const QString& source, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        qCWarning(lcUi).noquote() << kTag << "Cannot create the image folder" << folder;
        return std::nullopt;
    }
    const QString name = QFileInfo(source).fileName();
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    QString target;
    do {
        target = QDir(folder).filePath(QStringLiteral("%1_%2").arg(stamp++).arg(name));
    } while (QFileInfo::exists(target));
    if (!QFile::copy(source, target)) {
        qCDebug(lcUi).noquote() << kTag << "Cannot copy" << source << "to" << target;
        return std::nullopt;
    }
    return target;
}

std::optional<QString> pickGoalImage(QWidget* parent, NoticeBar& notices,
                                     const QString& operation) {
    qCDebug(lcUi).noquote() << kTag << operation << "opening the file panel";
    QPointer<QWidget> guard(parent);
    std::optional<QString> picked;
    try {
        picked = FilePanels::openFile(parent, QStringLiteral("Add Image"),
                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp)"));
    } catch (const std::exception& error) {
        qCDebug(lcUi).noquote() << kTag << operation << "FAILED" << error.what();
        if (guard)
            notices.showNotice(QStringLiteral("Image picker error: ") +
                                   QString::fromUtf8(error.what()),
                               NoticeBar::Kind::Error);
        return std::nullopt;
    }
    qCDebug(lcUi).noquote() << kTag << operation << "picked"
                            << picked.value_or(QStringLiteral("null"));
    if (!picked)
        return std::nullopt;
    try {
        return copyGoalImage(*picked, AppPaths::imagesDir());
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << kTag << "No image folder:" << error.what();
        return std::nullopt;
    }
}

} // namespace brevola
