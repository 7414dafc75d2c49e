// The window "Analyse": the controller's whole behaviour at a glance. The findings about the model
// as it is now, a picture of the outcome over one or two inputs with the holes where no rule
// fires, and why the engine gives what it gives at one point. It changes nothing in the model:
// the method chosen here is the window's own, starting at the model's each time it opens.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "model/Model.h"

struct TAnalyse;

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QShowEvent;
class QSpinBox;
class TWarmtekaart;

class TAnalyseForm : public QDialog {
    Q_OBJECT
  public:
    TAnalyseForm(TFuzzyModel& model, QWidget* parent);
    ~TAnalyseForm() override;

    // Handlers.
    void FormActivate();
    void HorizontaalComboBoxChange();
    void VerticaalComboBoxChange();
    void InvoerSpinBoxChange(int rij);
    void MethodeRadioButtonClick();
    void AnalyseKaartAangewezen(int x, int y);
    void AnalyseKaartGeklikt(int x, int y);
    void BevindingenListBoxClick();

    // The inputs the picture and the explanation use, in bound order, and the point.
    int AantalInvoer() const { return AantalInvoer_; }
    std::int32_t Punt(int rij) const { return Punt_[rij]; }
    int Methode() const { return Methode_; }
    int AsX() const { return AsX_; }
    int AsY() const { return AsY_; }
    // How long the last picture took to compute, in milliseconds.
    double Rekentijd() const { return Rekentijd_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void VulBevindingen();
    void TekenPlaatje();
    void ToonPunt();
    void ToonWaarom();
    void ZetAssen(int x, int y);
    void ZetPunt(int rij, int waarde);
    QString InvoerTekst(int x, int y) const;

    TFuzzyModel& model_;
    // The model as the window opened, with the window's method: nothing changes it while the
    // window is open, which is modal.
    std::unique_ptr<TFuzzyModel> Kopie_;
    std::unique_ptr<TAnalyse> Analyse_;
    // The bound inputs: row k is variable InvoerVariabele_[k].
    int AantalInvoer_ = 0;
    int InvoerVariabele_[MaxInputs]{};
    std::int32_t Punt_[MaxInputs]{};
    int AsX_ = -1;  // rows on the axes; AsY_ -1 for a curve
    int AsY_ = -1;
    int Methode_ = 0;  // the model's codes: 0 mean of maxima, 1 centre of gravity
    double Rekentijd_ = 0;

    QLabel* BevindingenLabel;
    QListWidget* BevindingenListBox;
    QLabel* WaaromLabel;
    QPlainTextEdit* WaaromTextEdit;
    QLabel* HorizontaalLabel;
    QComboBox* HorizontaalComboBox;
    QLabel* VerticaalLabel;
    QComboBox* VerticaalComboBox;
    QLabel* InvoerLabel[MaxInputs];
    QSpinBox* InvoerSpinBox[MaxInputs];
    QLabel* MethodeLabel;
    QRadioButton* COGRadioButton;
    QRadioButton* MOMRadioButton;
    TWarmtekaart* AnalyseKaart;
    QLabel* AanwijsLabel;
};
