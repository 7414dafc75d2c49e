#include "platform/Vensterbouw.h"

#include <QScreen>

void Centreer(QWidget* venster) {
    QScreen* scherm = venster->screen();
    if (!scherm) return;
    QRect kader = venster->frameGeometry();
    kader.moveCenter(scherm->availableGeometry().center());
    venster->move(kader.topLeft());
}
