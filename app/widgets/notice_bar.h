#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;

namespace brevola {

// A short message floating at the foot of the area it is placed on: green for success,
// amber for a missing precondition, red for an error. It hides itself after a while and
// follows the size of that area.
class NoticeBar : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Success, Warning, Error };

    static constexpr std::chrono::milliseconds kDefaultDuration{4000};

    // Floats over the host's lower edge; the host owns the bar.
    explicit NoticeBar(QWidget& host);

    // Replaces any notice on show and starts its time afresh.
    void showNotice(const QString& text, Kind kind,
                    std::chrono::milliseconds duration = kDefaultDuration);
    // A notice that stays until it is cleared (none clears it). Short notices still show
    // over it; when one ends, the lasting notice comes back.
    void setLastingNotice(const std::optional<QString>& text, Kind kind = Kind::Error);

    QString text() const;
    Kind kind() const { return kind_; }
    QColor background() const;
    // How long the notice on show stays up in all.
    std::chrono::milliseconds duration() const {
        return std::chrono::milliseconds(hideTimer_.interval());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void present(const QString& text, Kind kind);
    void endShortNotice();
    void placeOnHost();

    QWidget& host_;
    QLabel* label_;
    Kind kind_ = Kind::Success;
    QTimer hideTimer_;
    std::optional<QString> lastingText_;
    Kind lastingKind_ = Kind::Error;
};

} // namespace brevola
