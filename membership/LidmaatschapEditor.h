// The membership editor's state as plain data, and what each of its handlers does to it and to the
// model. The window only mirrors this state into its controls and chart; which controls show, which
// are enabled and what they hold is decided here, from the model.
#pragma once

#include <optional>
#include <string>

#include "membership/Labels.h"
#include "model/Model.h"
#include "model/Resultaat.h"
#include "platform/Dialogen.h"
#include "platform/Keuzebox.h"

constexpr int AantalPunten = 4;  // A, B, C, D

struct TTrapezium {
    int A = 0, B = 0, C = 0, D = 0;

    bool operator==(const TTrapezium&) const = default;
};

// One line series of the chart. A hidden series keeps its last points and title.
struct TSerie {
    bool Getoond = false;
    std::optional<TTrapezium> Punten = std::nullopt;  // none until a label is first drawn in it
    std::string Titel;                                // the legend's text (Windows-1252 bytes)

    bool operator==(const TSerie&) const = default;
};

// The bottom axis: the range the program last set, and how often it has set it. Setting a range
// whose Min lies above its Max (a file may hold one) does not settle in one step, so every setting
// counts, not only a change of range.
struct TAs {
    int Min = 0;
    int Max = 24;
    int Gezet = 0;

    bool operator==(const TAs&) const = default;
};

// Every control as the window is built; each showing starts with LidmaatschapActiveren.
struct TLidmaatschapEditor {
    TKeuzeBox Variabelen{.Getoond = true};  // VariabeleComboBox, always shown
    bool NieuweVariabeleAan = true;
    bool VerwijderVariabeleAan = false;
    bool HernoemVariabeleAan = false;
    // MinLabel, MinCSpinEdit, MaxLabel, MaxCSpinEdit, TypeLabel and the two radio buttons.
    bool GrenzenGetoond = true;
    int Min = 0;  // the values the two spin edits show
    int Max = 2;
    bool InputAan = false;  // the radio buttons' checks; neither for a kind that is neither
    bool OutputAan = false;

    bool LabelPanelGetoond = false;
    // LabelComboBox; the four point captions and spin edits are shown with it.
    TKeuzeBox Labels = {};
    int Punten[AantalPunten] = {0, 0, 0, 0};  // A_CSpinEdit ... D_CSpinEdit
    bool NieuwLabelAan = false;
    bool VerwijderLabelAan = false;
    bool HernoemLabelAan = false;

    TAs As = {};
    TSerie Series[MaxLabels] = {{.Titel = "LidmaatschapVariabele1Label1"},
                                {.Titel = "LidmaatschapVariabele1Label2"},
                                {.Titel = "LidmaatschapVariabele1Label3"}};

    bool operator==(const TLidmaatschapEditor&) const = default;
};

// The selected variable: GekozenVariabele when it names a variable and the variable box shows it;
// otherwise -1. The selected label: the label box's choice when it names a label of that variable.
int GekozenVariabeleIndex(const TLidmaatschapEditor& editor, const TFuzzyModel& model);
int GekozenLabelIndex(const TLidmaatschapEditor& editor, const TFuzzyModel& model);

// Each showing (FormActivate), and after a variable was deleted: the variable box refilled with
// nothing chosen, the bounds, kind and label controls hidden, no series; then the first variable.
void LidmaatschapActiveren(TLidmaatschapEditor& editor, TFuzzyModel& model);
// ToonVariabele: variable i becomes GekozenVariabele and is shown with its bounds, its kind and
// its labels, the last of them selected; the axis is set to its range.
void VariabeleTonen(TLidmaatschapEditor& editor, TFuzzyModel& model, int i);
// ToonLabel: label k of the selected variable in the label controls, and drawn in series k.
void LabelTonen(TLidmaatschapEditor& editor, const TFuzzyModel& model, int k);

// The handlers. Each runs the operation of Variabelen.h or Labels.h on the selected variable or
// label and returns its outcome, whose messages the window shows before it mirrors the state.
// A user's choice or step is what its control shows until the handler has run.
Resultaat VariabeleKiezen(TLidmaatschapEditor& editor, TFuzzyModel& model, int index);
Resultaat VariabeleToevoegen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen);
Resultaat VariabeleVerwijderen(TLidmaatschapEditor& editor, TFuzzyModel& model);
Resultaat VariabeleHernoemen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen);
Resultaat MinimumGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, int waarde);
Resultaat MaximumGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, int waarde);
Resultaat InputGekozen(TLidmaatschapEditor& editor, TFuzzyModel& model);
Resultaat OutputGekozen(TLidmaatschapEditor& editor, TFuzzyModel& model);
Resultaat LabelToevoegen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen);
Resultaat LabelKiezen(TLidmaatschapEditor& editor, TFuzzyModel& model, int index);
// Refused while a rule uses the label: the label selected before stays selected.
Resultaat LabelVerwijderen(TLidmaatschapEditor& editor, TFuzzyModel& model);
Resultaat LabelHernoemen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen);
// A step of point punt's spin edit to `waarde`; afterwards it shows the stored point.
Resultaat PuntGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, TLabelPunt punt,
                        int waarde);
