// The membership-function editor "Lidmaatschapsfuncties": the variables with their range and
// kind, the labels with their trapezoid points, and a chart of the selected variable's labels.
// What each handler does lives in the core (membership/LidmaatschapEditor.h); this window forwards
// the user's actions there, shows the messages, and mirrors the resulting state into its controls.
#pragma once

#include "bestand/Bestandsbeheer.h"
#include "membership/LidmaatschapEditor.h"
#include "model/Model.h"
#include "model/Resultaat.h"
#include "platform/Dialogen.h"
#include "platform/Sluitvraag.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineSeries;
class QPushButton;
class QRadioButton;
class TGrafiekView;
class TSpinEdit;

class TLidmaatschapForm : public TSluitvraagDialoog {
    Q_OBJECT
  public:
    TLidmaatschapForm(TFuzzyModel& model, TBestandsbeheer& bestanden, TDialogen& dialogen,
                      QWidget* parent);

    const TLidmaatschapEditor& Editor() const { return editor_; }

    void ToonVariabele(int i);
    void ToonLabel(int k);
    void FormActivate();
    // True when the window may close: asks "Wijzigingen opslaan ?" unless the program is ending.
    // OK, Escape and the close box all come here.
    bool FormCloseQuery() override;

  public Q_SLOTS:
    void VariabeleComboBoxChange(int index);
    void NieuweVariabeleButtonClick();
    void VerwijderVariabeleButtonClick();
    void HernoemVariabeleButtonClick();
    void MinCSpinEditChange(int waarde);
    void MaxCSpinEditChange(int waarde);
    void InputRadioButtonClick();
    void OutputRadioButtonClick();
    void NieuweLabelButtonClick();
    void LabelComboBoxChange(int index);
    void VerwijderLabelButtonClick();
    void HernoemLabelButtonClick();
    void A_CSpinEditChange(int waarde);
    void B_CSpinEditChange(int waarde);
    void C_CSpinEditChange(int waarde);
    void D_CSpinEditChange(int waarde);
    void OKEnAfsluitenButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MaakGrafiek();
    // Shows the messages of a handler, one box each, then the state it left.
    void Toon(const Resultaat& r);
    void Spiegel();
    // A value set by the program raises no change handler: that handler would only store the
    // value the model already holds, and a file's out-of-order points would raise messages on
    // merely being shown.
    static void ZetStil(TSpinEdit* spin, int waarde);

    TFuzzyModel& model_;
    TBestandsbeheer& bestanden_;
    TDialogen& dialogen_;
    TLidmaatschapEditor editor_;
    int asGezet_ = 0;  // editor_.As.Gezet when the axis was last set

    TGrafiekView* MembershipChart;
    QLineSeries* Series[MaxLabels];

    QLabel* VariabeleLabel;
    QComboBox* VariabeleComboBox;
    QPushButton* NieuweVariabeleButton;
    QPushButton* VerwijderVariabeleButton;
    QPushButton* HernoemVariabeleButton;
    QLabel* MinLabel;
    TSpinEdit* MinCSpinEdit;
    QLabel* MaxLabel;
    TSpinEdit* MaxCSpinEdit;
    QLabel* TypeLabel;
    QRadioButton* InputRadioButton;
    QRadioButton* OutputRadioButton;
    QFrame* LabelPanel;
    QLabel* LabelLabel;
    QComboBox* LabelComboBox;
    QLabel* PuntLabels[AantalPunten];         // A_Label ... D_Label
    TSpinEdit* PuntCSpinEdits[AantalPunten];  // A_CSpinEdit ... D_CSpinEdit
    QPushButton* NieuweLabelButton;
    QPushButton* VerwijderLabelButton;
    QPushButton* HernoemLabelButton;
    QPushButton* OKEnAfsluitenButton;
};
