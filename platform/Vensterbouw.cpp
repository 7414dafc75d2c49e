/*
 * Places windows on the screen they open on. Centreer centres the frame in the screen's available
 * area; PasOpScherm first caps the size with PasBinnen, then centres the framed window the same
 * way. A window with no screen is left where it is.
 */
#include "platform/Vensterbouw.h"

#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <algorithm>

void Centreer(QWidget* venster) {
    QScreen* scherm = venster->screen();
    if (!scherm) return;
    QRect kader = venster->frameGeometry();
    kader.moveCenter(scherm->availableGeometry().center());
    venster->move(kader.topLeft());
}

// For example, an available area of 1920x1040 with a frame of 4,32,4,4 leaves room for 1912x1004,
// so a wish of 2000x800 becomes 1912x800. The minimum wins over the room left, so the result can
// be larger than the screen.
QSize PasBinnen(QSize gewenst, QSize minimum, QSize beschikbaar, QMargins rand) {
    const int breed = beschikbaar.width() - rand.left() - rand.right();
    const int hoog = beschikbaar.height() - rand.top() - rand.bottom();
    return {std::max(minimum.width(), std::min(gewenst.width(), breed)),
            std::max(minimum.height(), std::min(gewenst.height(), hoog))};
}

void PasOpScherm(QWidget* venster, QSize gewenst) {
    QScreen* scherm = venster->screen();
    if (!scherm) return;
    QMargins rand;
    if (const QWindow* w = venster->windowHandle()) rand = w->frameMargins();
    // A frame of nothing means a window manager has not framed it yet.
    if (rand.isNull()) rand = QMargins(4, 32, 4, 4);
    venster->resize(
        PasBinnen(gewenst, venster->minimumSize(), scherm->availableGeometry().size(), rand));
    // geometry() is the client area; adding the frame makes the rectangle that is centred include
    // the title bar.
    QRect kader = venster->geometry().marginsAdded(rand);
    kader.moveCenter(scherm->availableGeometry().center());
    venster->move(kader.topLeft());
}
