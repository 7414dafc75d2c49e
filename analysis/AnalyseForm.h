// The window "Analyse": the controller's whole behaviour at a glance. The findings about the model
// as it is now, a picture of the outcome over one or two inputs with the holes where no rule
// fires, and why the engine gives what it gives at one point. It changes nothing in the model
// itself: the method chosen here is the window's own, starting at the model's each time it
// opens; a rule for a hole is added in the rule editor, which the main window opens for it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "analysis/AnalyseEditor.h"
#include "bestand/Schrijven.h"
#include "model/Model.h"
#include "platform/Dialogen.h"

struct TAnalyse;

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSpinBox;
class TWarmtekaart;

class TAnalyseForm : public QDialog {
    Q_OBJECT
  public:
    TAnalyseForm(TFuzzyModel& model, TDialogen& dialogen, TSchrijfFunctie schrijf, QWidget* parent);
    ~TAnalyseForm() override;

    // Opens the rule editor with its rows filled with `voorstel` and returns when it has closed.
    // Set by the main window, which owns the editors; without it the button stays disabled.
    std::function<void(const TRegel& voorstel)> OpenRegels;

    const TAnalyseEditor& Editor() const { return editor_; }

    // Handlers.
    void FormActivate();
    void HorizontaalComboBoxChange();
    void VerticaalComboBoxChange();
    void InvoerSpinBoxChange(int rij);
    void MethodeRadioButtonClick();
    void AnalyseKaartAangewezen(int x, int y);
    void AnalyseKaartGeklikt(int x, int y);
    void BevindingenListBoxClick();
    void RegelVoorGatKnopClick();
    void AfbeeldingOpslaanKnopClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Analyseer();
    void VulBevindingen();
    void TekenPlaatje();
    void Spiegel();
    void ToonWaarom();

    TFuzzyModel& model_;
    TDialogen& dialogen_;
    TSchrijfFunctie schrijf_;
    TAnalyseEditor editor_;
    // The model as the window opened, with the window's method: nothing changes it while the
    // window is open, which is modal, except a rule added for a hole, after which it is taken
    // again.
    std::unique_ptr<TFuzzyModel> Kopie_;
    std::unique_ptr<TAnalyse> Analyse_;
    std::unique_ptr<TOppervlak> Plaatje_;
    bool geopend_ = false;  // sized to the screen once

    QLabel* BevindingenLabel;
    QListWidget* BevindingenListBox;
    QPushButton* RegelVoorGatKnop;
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
    QPushButton* AfbeeldingOpslaanKnop;
};
