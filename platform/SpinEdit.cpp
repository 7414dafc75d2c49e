#include "platform/SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <limits>

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
    // QSpinBox defaults to 0..99; this control has no limits of its own.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setSingleStep(1);
    setValue(0);
    lineEdit()->setReadOnly(true);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    // Ten steps as one change: the window's change handler checks the jump once, and a refused
    // jump gives one message, not ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        stepBy(event->key() == Qt::Key_PageUp ? PaginaStappen : -PaginaStappen);
        event->accept();
        return;
    }
    // Enter re-reads the text and reports it as a change although nothing can have been typed.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // One step per notch, each a change of its own as an arrow step is; a fine-grained wheel
    // adds up to whole notches. Qt's own handling would take several notches as one step of many.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    wiel_ += delta;
    while (wiel_ >= InkepingGraden) {
        wiel_ -= InkepingGraden;
        stepBy(1);
    }
    while (wiel_ <= -InkepingGraden) {
        wiel_ += InkepingGraden;
        stepBy(-1);
    }
    event->accept();
}
