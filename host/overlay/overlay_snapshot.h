#pragma once

#include <QImage>

class QWidget;

namespace brevola::host {

// A laid-out flash window drawn into a premultiplied picture at the given pixel ratio,
// transparent where the window is: for outputs that put the picture on screen
// themselves instead of showing the window.
QImage overlaySnapshot(QWidget& window, qreal devicePixelRatio);

} // namespace brevola::host
