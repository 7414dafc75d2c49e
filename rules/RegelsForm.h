// The rule editor "Regels": the rule list with its commands and the six composer rows. The rules
// of the editing live in the core (rules/Regellijst.h, rules/Regelrijen.h); this window forwards
// the user's actions there and mirrors the resulting state into its controls.
#pragma once

#include <optional>

#include "bestand/Bestandsbeheer.h"
#include "model/Model.h"
#include "model/Resultaat.h"
#include "platform/Dialogen.h"
#include "platform/Sluitvraag.h"
#include "rules/Regellijst.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TRegelsForm : public TSluitvraagDialoog {
    Q_OBJECT
  public:
    TRegelsForm(TFuzzyModel& model, TBestandsbeheer& bestanden, TDialogen& dialogen,
                QWidget* parent);

    const TRegelEditor& Editor() const { return editor_; }

    // Each opening: rebuilds the variable boxes and the list from the model.
    void FormActivate();
    // The next opening shows `regel` in the composer rows, after FormActivate, as a rule to add;
    // the list and its selection are as every opening leaves them.
    void StelVoor(const TRegel& regel);
    // True when the window may close; asks "Wijzigingen opslaan ?" unless the program is ending.
    // OK, Escape and the close box all come here.
    bool FormCloseQuery() override;

    void RegelsListBoxClick();
    void SelectieOmlaagKnopClick();
    void SelectieOmhoogKnopClick();
    void VoegToeKnopClick();
    void VervangKnopClick();
    void VerwijderKnopClick();
    void VerplaatsNaarBovenKnopClick();
    void VerplaatsNaarOnderKnopClick();
    void OKEnOvernemenButtonClick();

    void Variabele1ComboBoxChange();
    void Variabele2ComboBoxChange();
    void Variabele3ComboBoxChange();
    void Variabele4ComboBoxChange();
    void Variabele5ComboBoxChange();
    void Variabele6ComboBoxChange();
    void Koppel1ComboBoxChange();
    void Koppel2ComboBoxChange();
    void Koppel3ComboBoxChange();
    void Koppel4ComboBoxChange();
    void Koppel5ComboBoxChange();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void VariabeleComboBoxChange(int rij);
    void KoppelComboBoxChange(int rij);
    // Shows the messages of a command, then the state it left.
    void Toon(const Resultaat& resultaat);
    void Spiegel();

    TFuzzyModel& model_;
    TBestandsbeheer& bestanden_;
    TDialogen& dialogen_;
    TRegelEditor editor_;
    std::optional<TRegel> voorstel_;
    // Set while the controls are brought in line with the state, so that the list's own change
    // signal is not taken for the user's selection.
    bool spiegelen_ = false;

    QPushButton* VerwijderKnop;
    QPushButton* SelectieOmlaagKnop;
    QPushButton* SelectieOmhoogKnop;
    QLabel* StaticText1;
    QLineEdit* RegelAanduidingEdit;
    QPushButton* VerplaatsNaarBovenKnop;
    QPushButton* VerplaatsNaarOnderKnop;
    QPushButton* VervangKnop;
    QListWidget* RegelsListBox;
    QPushButton* VoegToeKnop;
    QLabel* AlsTekst;
    // The composer's rows; index 0 is row 1. Row 6 has no connector box.
    QComboBox* VariabeleComboBox[MaxTermen];
    QComboBox* KoppelComboBox[AantalKoppelBoxen];
    QComboBox* LabelComboBox[MaxTermen];
    QLabel* IsTekst[MaxTermen];
    QPushButton* OKEnOvernemenButton;
};
