#pragma once

#include "widgets/line_icon.h"

#include <QAbstractButton>
#include <QVariantAnimation>

namespace brevola {

// One entry of the sidebar: an icon and a label on a rounded background that fades in
// when the entry is selected. Assistive technology sees a button with a selected state; a
// click never changes that state itself, the sidebar does.
class NavItem : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)

public:
    NavItem(LineIcon icon, const QString& label, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // How strongly the background shows: 1 when selected, a little under the pointer.
    qreal targetHighlight() const;
    void fadeHighlight();

    LineIcon icon_;
    bool selected_ = false;
    qreal highlight_ = 0.0;
    QVariantAnimation fade_;
};

} // namespace brevola
