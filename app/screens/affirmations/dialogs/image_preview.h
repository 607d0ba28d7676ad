#pragma once

#include <QLabel>

namespace brevola {

// A goal image scaled into a rounded frame, or a 120 by 120 grey box with a broken-image
// mark when the file cannot be decoded.
class ImagePreview : public QLabel {
    Q_OBJECT

public:
    static constexpr int kBrokenSide = 120;
    static constexpr int kMaxHeight = 180;

    explicit ImagePreview(QWidget* parent = nullptr);

    void showImage(const QString& path);
    bool isBroken() const { return broken_; }

private:
    bool broken_ = false;
};

} // namespace brevola
