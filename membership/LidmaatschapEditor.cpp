/*
 * Keeps the membership editor's plain state in step with the model. Each handler writes the
 * control's new value into the state, finds the selection through GekozenVariabeleIndex and
 * GekozenLabelIndex, runs the operation on the model, then rebuilds the affected controls from the
 * model through VariabeleTonen, LabelsTonen and LabelTonen. The selected variable is held twice,
 * 1-based in model.GekozenVariabele and 0-based in the variable box, and handlers act only while
 * both agree. Label k is always drawn in series k.
 */
#include "membership/LidmaatschapEditor.h"

#include "membership/Variabelen.h"

namespace {

// A copy of the name's text, for box items and series titles.
std::string Naam(const TNaam& naam) { return std::string(NaamTekst(naam)); }

// Relies on the enum order A..D matching indices 0..3 of Punten.
int& SpinPunt(TLidmaatschapEditor& editor, TLabelPunt punt) {
    return editor.Punten[static_cast<int>(punt)];
}

// The axis follows the stored range of the selected variable.
void ZetAs(TLidmaatschapEditor& editor, const TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return;
    const TVariabele& var = model.VariabeleLijst[v];
    editor.As.Min = var.Min;
    editor.As.Max = var.Max;
    // Counts every call that finds a selected variable, also one that sets the same range again.
    ++editor.As.Gezet;
}

void ZetSoort(TLidmaatschapEditor& editor, const TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return;
    // A kind that is neither SoortInput nor SoortOutput leaves both buttons unchecked.
    const std::int8_t soort = model.VariabeleLijst[v].IsOutput;
    editor.InputAan = soort == SoortInput;
    editor.OutputAan = soort == SoortOutput;
}

void VerbergLabelVelden(TLidmaatschapEditor& editor) {
    editor.Labels.Getoond = false;
    editor.Labels.Items.clear();
    // With -1 here GekozenLabelIndex yields -1, so the label handlers do nothing until a label is
    // shown.
    editor.Labels.Gekozen = -1;
    editor.VerwijderLabelAan = false;
    editor.HernoemLabelAan = false;
}

void VerbergSeries(TLidmaatschapEditor& editor) {
    for (TSerie& serie : editor.Series) serie.Getoond = false;
}

// Draws every label of the selected variable, then shows label k.
void LabelsTonen(TLidmaatschapEditor& editor, const TFuzzyModel& model, int k) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return;
    const TVariabele& var = model.VariabeleLijst[v];
    // Slots past the count are hidden but keep their last points and titles.
    for (int j = 0; j < MaxLabels; ++j) editor.Series[j].Getoond = j < var.AantalLabels;
    editor.Labels.Items.clear();
    for (int j = 0; j < var.AantalLabels; ++j)
        editor.Labels.Items.push_back(Naam(var.Labels[j].Naam));
    // Each LabelTonen selects label j in turn and the final call reselects k; with three labels
    // and k = 2 the selection goes 0, 1, 2 and ends on 2.
    for (int j = 0; j < var.AantalLabels; ++j) LabelTonen(editor, model, j);
    LabelTonen(editor, model, k);
}

void NieuwLabelKnop(TLidmaatschapEditor& editor, const TVariabele& var) {
    editor.NieuwLabelAan = var.AantalLabels < MaxLabels;
}

}  // namespace

// GekozenVariabele counts from 1. Example: GekozenVariabele = 2 with the box on index 1 gives 1;
// with the box on 0 it gives -1.
int GekozenVariabeleIndex(const TLidmaatschapEditor& editor, const TFuzzyModel& model) {
    const int v = model.GekozenVariabele - 1;
    return IsVariabele(model, v) && editor.Variabelen.Gekozen == v ? v : -1;
}

// Also -1 when no variable is selected, since a label index means nothing without one.
int GekozenLabelIndex(const TLidmaatschapEditor& editor, const TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    const int k = editor.Labels.Gekozen;
    return v >= 0 && IsLabel(model, v, k) ? k : -1;
}

void LidmaatschapActiveren(TLidmaatschapEditor& editor, TFuzzyModel& model) {
    editor.Variabelen.Items.clear();
    for (int i = 0; i < model.AantalVariabelen; ++i)
        editor.Variabelen.Items.push_back(Naam(model.VariabeleLijst[i].Naam));
    // Nothing is chosen, so GekozenVariabeleIndex gives -1 until VariabeleTonen runs; with no
    // variables everything below stays hidden.
    editor.Variabelen.Gekozen = -1;

    editor.NieuweVariabeleAan = model.AantalVariabelen < MaxVariabelen;
    editor.VerwijderVariabeleAan = model.AantalVariabelen > 0;
    editor.HernoemVariabeleAan = model.AantalVariabelen > 0;
    editor.GrenzenGetoond = false;
    editor.LabelPanelGetoond = false;
    VerbergSeries(editor);

    if (model.AantalVariabelen > 0) VariabeleTonen(editor, model, 0);
}

void VariabeleTonen(TLidmaatschapEditor& editor, TFuzzyModel& model, int i) {
    if (!IsVariabele(model, i)) return;
    // Both selections are set before ZetSoort, ZetAs and LabelsTonen, which go through
    // GekozenVariabeleIndex and would otherwise return early.
    model.GekozenVariabele = i + 1;
    editor.Variabelen.Gekozen = i;
    editor.VerwijderVariabeleAan = true;
    editor.HernoemVariabeleAan = true;
    editor.GrenzenGetoond = true;
    ZetSoort(editor, model);

    const TVariabele& var = model.VariabeleLijst[i];
    editor.Max = var.Max;
    editor.Min = var.Min;
    // Always, also when both spin edits already showed these bounds: the axis follows the
    // variable shown, not the one shown before.
    ZetAs(editor, model);

    editor.LabelPanelGetoond = true;
    // With labels the last one ends selected; without any, the series and label controls are
    // hidden.
    if (var.AantalLabels > 0) {
        LabelsTonen(editor, model, var.AantalLabels - 1);
    } else {
        VerbergSeries(editor);
        VerbergLabelVelden(editor);
    }
    NieuwLabelKnop(editor, var);
}

void LabelTonen(TLidmaatschapEditor& editor, const TFuzzyModel& model, int k) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0 || !IsLabel(model, v, k)) return;
    editor.Labels.Getoond = true;
    editor.VerwijderLabelAan = true;
    editor.HernoemLabelAan = true;
    editor.Labels.Gekozen = k;

    const TFuzzyLabel& label = model.VariabeleLijst[v].Labels[k];
    SpinPunt(editor, TLabelPunt::A) = label.A;
    SpinPunt(editor, TLabelPunt::B) = label.B;
    SpinPunt(editor, TLabelPunt::C) = label.C;
    SpinPunt(editor, TLabelPunt::D) = label.D;

    TSerie& serie = editor.Series[k];
    serie.Getoond = true;
    serie.Punten = TTrapezium{label.A, label.B, label.C, label.D};
    serie.Titel = Naam(label.Naam);
}

Resultaat VariabeleKiezen(TLidmaatschapEditor& editor, TFuzzyModel& model, int index) {
    // An index naming no variable stays in the box while VariabeleTonen returns at once and
    // GekozenVariabele keeps its value, so the two disagree and the handlers do nothing.
    editor.Variabelen.Gekozen = index;
    VariabeleTonen(editor, model, index);
    return Resultaat::Niets();
}

Resultaat VariabeleToevoegen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen) {
    Resultaat r = NieuweVariabele(model, dialogen);
    if (r.uitkomst != Uitkomst::Gewijzigd) return r;
    // The new variable is taken as the last one, and its name is appended to the box rather than
    // refilling it.
    const int n = model.AantalVariabelen - 1;
    editor.Variabelen.Items.push_back(Naam(model.VariabeleLijst[n].Naam));
    VariabeleTonen(editor, model, n);
    editor.NieuweVariabeleAan = model.AantalVariabelen < MaxVariabelen;
    return r;
}

Resultaat VariabeleVerwijderen(TLidmaatschapEditor& editor, TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    Resultaat r = VerwijderVariabele(model, v);
    // The whole editor is rebuilt from the model and then shows the first variable, if any.
    if (r.uitkomst == Uitkomst::Gewijzigd) LidmaatschapActiveren(editor, model);
    return r;
}

Resultaat VariabeleHernoemen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    Resultaat r = HernoemVariabele(model, v, dialogen);
    if (r.uitkomst != Uitkomst::Gewijzigd) return r;
    editor.Variabelen.Items[static_cast<std::size_t>(v)] = Naam(model.VariabeleLijst[v].Naam);
    editor.Variabelen.Gekozen = v;
    return r;
}

namespace {

// MIN and MAX alike; after a refusal the spin edit shows the stored bound again.
Resultaat GrensGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, int waarde,
                         int TLidmaatschapEditor::*veld, std::int32_t TVariabele::*grens,
                         Resultaat (*zet)(TFuzzyModel&, int, int)) {
    // veld picks the spin edit's field and grens the matching stored bound; the user's step is
    // written first so the spin edit holds it until the outcome is known.
    editor.*veld = waarde;
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    // Set before the change and again after success, so As.Gezet rises by 2 after a change and by
    // 1 after a refusal.
    ZetAs(editor, model);
    Resultaat r = zet(model, v, waarde);
    if (r.uitkomst == Uitkomst::Gewijzigd)
        ZetAs(editor, model);
    else
        editor.*veld = model.VariabeleLijst[v].*grens;
    return r;
}

}  // namespace

Resultaat MinimumGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, int waarde) {
    return GrensGewijzigd(editor, model, waarde, &TLidmaatschapEditor::Min, &TVariabele::Min,
                          ZetMinimum);
}

Resultaat MaximumGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, int waarde) {
    return GrensGewijzigd(editor, model, waarde, &TLidmaatschapEditor::Max, &TVariabele::Max,
                          ZetMaximum);
}

// After every outcome the buttons show the stored kind again: a click on the checked button
// would otherwise leave it unchecked, and a refused one checked.
Resultaat InputGekozen(TLidmaatschapEditor& editor, TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    Resultaat r = MaakInput(model, v);
    ZetSoort(editor, model);
    return r;
}

Resultaat OutputGekozen(TLidmaatschapEditor& editor, TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    Resultaat r = MaakOutput(model, v);
    ZetSoort(editor, model);
    return r;
}

Resultaat LabelToevoegen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen) {
    const int v = GekozenVariabeleIndex(editor, model);
    if (v < 0) return Resultaat::Niets();
    // On success the new label is the last one and ends selected and drawn; the add button turns
    // off once MaxLabels is reached.
    Resultaat r = NieuwLabel(model, v, dialogen);
    if (r.uitkomst != Uitkomst::Gewijzigd) return r;
    const TVariabele& var = model.VariabeleLijst[v];
    LabelsTonen(editor, model, var.AantalLabels - 1);
    NieuwLabelKnop(editor, var);
    return r;
}

Resultaat LabelKiezen(TLidmaatschapEditor& editor, TFuzzyModel& model, int index) {
    // An index naming no label stays in the box, LabelTonen returns at once, and GekozenLabelIndex
    // then gives -1.
    editor.Labels.Gekozen = index;
    LabelTonen(editor, model, index);
    return Resultaat::Niets();
}

Resultaat LabelVerwijderen(TLidmaatschapEditor& editor, TFuzzyModel& model) {
    const int v = GekozenVariabeleIndex(editor, model);
    const int k = GekozenLabelIndex(editor, model);
    if (v < 0 || k < 0) return Resultaat::Niets();
    // Hidden before deleting, so the series of the slot freed at the end stops showing;
    // LabelsTonen then shows the remaining ones again.
    VerbergSeries(editor);
    Resultaat r = VerwijderLabel(model, v, k);
    // Read after the operation, so the count is the new one: after a deletion label 0 is selected,
    // after a refusal label k again, and with no labels left the label fields are hidden.
    const TVariabele& var = model.VariabeleLijst[v];
    if (var.AantalLabels > 0)
        LabelsTonen(editor, model, r.uitkomst == Uitkomst::Gewijzigd ? 0 : k);
    else
        VerbergLabelVelden(editor);
    NieuwLabelKnop(editor, var);
    return r;
}

Resultaat LabelHernoemen(TLidmaatschapEditor& editor, TFuzzyModel& model, TDialogen& dialogen) {
    const int v = GekozenVariabeleIndex(editor, model);
    const int k = GekozenLabelIndex(editor, model);
    if (v < 0 || k < 0) return Resultaat::Niets();
    Resultaat r = HernoemLabel(model, v, k, dialogen);
    if (r.uitkomst != Uitkomst::Gewijzigd) return r;
    // Only the renamed item changes; LabelTonen then puts the new name into series k's title.
    editor.Labels.Items[static_cast<std::size_t>(k)] = Naam(model.VariabeleLijst[v].Labels[k].Naam);
    editor.Labels.Gekozen = k;
    LabelTonen(editor, model, k);
    return r;
}

Resultaat PuntGewijzigd(TLidmaatschapEditor& editor, TFuzzyModel& model, TLabelPunt punt,
                        int waarde) {
    SpinPunt(editor, punt) = waarde;
    const int v = GekozenVariabeleIndex(editor, model);
    const int k = GekozenLabelIndex(editor, model);
    if (v < 0 || k < 0) return Resultaat::Niets();
    Resultaat r = ZetLabelPunt(model, v, k, punt, waarde);
    // The stored point: waarde after success, the old value after a refusal, since ZetLabelPunt
    // writes back only what passed its checks.
    SpinPunt(editor, punt) = Punt(model.VariabeleLijst[v].Labels[k], punt);
    // Redraws series k and refreshes all four point spin edits from the label.
    LabelTonen(editor, model, k);
    return r;
}
