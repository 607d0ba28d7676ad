#include "screens/affirmations/dialogs/image_preview.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace brevola {

ImagePreview::ImagePreview(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAccessibleName(QStringLiteral("Goal image"));
}

void ImagePreview::showImage(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && size.height() > kMaxHeight * 2)
        reader.setScaledSize(
            size.scaled(QSize(kMaxHeight * 4, kMaxHeight * 2), Qt::KeepAspectRatio));
    const QImage image = reader.read();
    broken_ = image.isNull();
    if (broken_) {
        setFixedSize(kBrokenSide, kBrokenSide);
        setPixmap({});
        setText(QStringLiteral("⊠"));
        setStyleSheet(
            QStringLiteral("background-color: #9E9E9E; color: #FFFFFF; border-radius: 8px;"
                           " font-size: 40px;"));
        setAccessibleDescription(QStringLiteral("The image cannot be shown"));
        return;
    }
    setStyleSheet({});
    setText({});
    const QImage scaled =
        image.scaled(QSize(400, kMaxHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap rounded(scaled.size());
    rounded.fill(Qt::transparent);
    {
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rounded.rect()), 8, 8);
        painter.setClipPath(clip);
        painter.drawImage(0, 0, scaled);
    }
    setFixedSize(rounded.size());
    setPixmap(rounded);
    setAccessibleDescription({});
}

} // namespace brevola
