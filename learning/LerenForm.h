// The window "Leren uit gegevens": a table of measurements in, a learned controller out. The
// search runs on a thread of its own while the window shows its progress and can cancel it; the
// current model changes only when the user takes the result with "Overnemen", and then the way
// "Open" changes it.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "learning/Gegevens.h"
#include "learning/Leren.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TBestandsbeheer;
class TDialogen;

class TLerenForm : public QDialog {
    Q_OBJECT
  public:
    TLerenForm(TBestandsbeheer& bestanden, TDialogen& dialogen, QWidget* parent);
    ~TLerenForm() override;

    // Handlers.
    void GegevensKnopClick();
    void ToetsKnopClick();
    void LerenKnopClick();
    void AnnulerenKnopClick();
    void OvernemenKnopClick();

    bool Bezig() const { return zoeker_.joinable(); }
    // The last finished search's result; nullopt before one or after a cancel.
    const std::optional<TLeerUitslag>& Uitslag() const { return uitslag_; }

  protected:
    void reject() override;

  private:
    void Kijk();  // the timer: progress, and the result once the search is done
    void Stop();
    void ZetBezig(bool bezig);

    TBestandsbeheer& bestanden_;
    TDialogen& dialogen_;

    QLineEdit* GegevensEdit_;
    QLineEdit* ToetsEdit_;
    QSpinBox* SchaalSpinBox_;
    QSpinBox* RegelsSpinBox_;
    QSpinBox* LabelsSpinBox_;
    QComboBox* MethodeComboBox_;
    QSpinBox* WerkSpinBox_;
    QPushButton* LerenKnop_;
    QProgressBar* VoortgangBalk_;
    QPushButton* AnnulerenKnop_;
    QPlainTextEdit* UitslagTekst_;
    QPushButton* OvernemenKnop_;
    QTimer* Klok_;

    // Shared with the searching thread: the tables and options stay unchanged while it runs; it
    // writes the share done and, last, its result and the flag.
    std::unique_ptr<TGegevens> leren_, toets_;
    TLeerOpties opties_;
    std::atomic<bool> stop_{false};
    std::atomic<int> promille_{0};
    std::atomic<bool> klaar_{false};
    TLeerUitslag gevonden_;
    std::thread zoeker_;
    std::optional<TLeerUitslag> uitslag_;
};
