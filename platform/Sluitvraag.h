// A modal window that asks before it closes. QDialog ends Escape (reject()), the close box
// (closeEvent, then reject()), close() and accept() all in done(), so that one override is the one
// road: a window that refuses stays open, whatever way of closing was tried.
#pragma once

#include <QDialog>

class TSluitvraagDialoog : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;

    // True when the window may close.
    virtual bool FormCloseQuery() = 0;

    void done(int resultaat) final;
};
