// The membership editor's state after a sequence of the user's actions, compared whole: which
// controls show and are enabled, what the boxes and spin edits hold, the axis and the series.
// A field an expected state leaves out holds its value as the window is built (the first case).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Hulp.h"
#include "membership/LidmaatschapEditor.h"
#include "support/GescripteDialogen.h"
#include "support/MaakModel.h"

namespace {

// Passed to each case's actions, it gives them the editor, model and dialogs under test. Calling
// it with a handler's Resultaat appends that result's messages, so the messages from all steps of
// a case are compared as one ordered list. Calls not wrapped in it add nothing.
struct TStap {
    TLidmaatschapEditor& editor;
    TFuzzyModel& model;
    TGescripteDialogen& dialogen;
    std::vector<std::string>& meldingen;

    void operator()(const Resultaat& r) {
        meldingen.insert(meldingen.end(), r.meldingen.begin(), r.meldingen.end());
    }
};

// One scenario: a starting model, the actions run on it, the whole editor state expected
// afterwards, the messages collected through TStap, and the model's GekozenVariabele at the end.
struct TGeval {
    const char* naam;
    TFuzzyModel model;
    std::function<void(TStap&)> acties;
    TLidmaatschapEditor verwacht;
    std::vector<std::string> meldingen = {};
    // In the cases below, this is one more than the box index of the variable last shown: 1 after
    // Temp at index 0, 6 after the sixth variable at index 5, and 0 where no variable was shown.
    int gekozenVariabele = 0;  // the model's GekozenVariabele afterwards
};

// A series with its points and title; passing false gives a hidden series that still holds what it
// drew.
TSerie Getekend(TTrapezium punten, const char* titel, bool getoond = true) {
    return {.Getoond = getoond, .Punten = punten, .Titel = titel};
}

// The four point spin edits showing t.
void ZetPunten(TLidmaatschapEditor& e, TTrapezium t) {
    e.Punten[0] = t.A;
    e.Punten[1] = t.B;
    e.Punten[2] = t.C;
    e.Punten[3] = t.D;
}

// Three series, as many as the label limit, hold only a title and no points until a label is drawn
// in them.
const TSerie Ontwerp1{.Titel = "LidmaatschapVariabele1Label1"};
const TSerie Ontwerp2{.Titel = "LidmaatschapVariabele1Label2"};
const TSerie Ontwerp3{.Titel = "LidmaatschapVariabele1Label3"};

// The same trapezia DrieLabels gives Temp's labels, so expected series and spin edits match what
// the editor draws from the model.
const TTrapezium Koud{0, 0, 10, 18};
const TTrapezium Lauw{14, 19, 22, 27};
const TTrapezium Heet{23, 30, 40, 40};

// Temp shown as the editor opens on DrieLabels: its last label selected, every label drawn.
const TLidmaatschapEditor TempGeopend{
    .Variabelen = {.Items = {"Temp", "Kachel"}, .Gekozen = 0, .Getoond = true},
    .NieuweVariabeleAan = true,
    .VerwijderVariabeleAan = true,
    .HernoemVariabeleAan = true,
    .GrenzenGetoond = true,
    .Min = 0,
    .Max = 40,
    .InputAan = true,
    .OutputAan = false,
    .LabelPanelGetoond = true,
    .Labels = {.Items = {"Koud", "Lauw", "Heet"}, .Gekozen = 2, .Getoond = true},
    .Punten = {23, 30, 40, 40},
    .NieuwLabelAan = false,
    .VerwijderLabelAan = true,
    .HernoemLabelAan = true,
    .As = {.Min = 0, .Max = 40, .Gezet = 1},
    .Series = {Getekend(Koud, "Koud"), Getekend(Lauw, "Lauw"), Getekend(Heet, "Heet")},
};

// One input from 0 to `max`, chosen as the editor shows it: no label yet.
TLidmaatschapEditor EenInput(const char* naam, int max) {
    // A new variable in these cases gets bounds 0 to 1, so callers pass 1. Min keeps its built
    // value of 0, the label box keeps its empty hidden state while the panel shows, and the axis
    // has been set once.
    return {
        .Variabelen = {.Items = {naam}, .Gekozen = 0, .Getoond = true},
        .VerwijderVariabeleAan = true,
        .HernoemVariabeleAan = true,
        .Max = max,
        .InputAan = true,
        .LabelPanelGetoond = true,
        .NieuwLabelAan = true,
        .As = {.Min = 0, .Max = max, .Gezet = 1},
    };
}

// `e` with one label, chosen and drawn in the first series.
TLidmaatschapEditor MetLabel(TLidmaatschapEditor e, const char* naam, TTrapezium punten) {
    // Only the first series is redrawn; the other two keep their as-built state. The new-label
    // button stays on, since one label is below the limit.
    e.Labels = {.Items = {naam}, .Gekozen = 0, .Getoond = true};
    ZetPunten(e, punten);
    e.VerwijderLabelAan = true;
    e.HernoemLabelAan = true;
    e.Series[0] = Getekend(punten, naam);
    return e;
}

// labelInRegel has one rule whose first term uses Temp's label 1, Lauw, so deleting Lauw is
// refused. soortTwee stores IsOutput as 2.
std::vector<TGeval> Gevallen() {
    const TFuzzyModel leeg = MaakModel();
    TFuzzyModel labelInRegel = DrieLabels();
    labelInRegel.AantalRegels = 1;
    labelInRegel.RegelLijst[0] = {2, {{0, 1, KoppelDAN}, {1, 0, KoppelGeen}}};
    TFuzzyModel soortTwee = MaakModel().Input("x", 0, 10);
    soortTwee.VariabeleLijst[0].IsOutput = 2;

    auto openen = [](TStap& s) { LidmaatschapActiveren(s.editor, s.model); };
    return {
        {.naam = "AsBuilt",
         .model = leeg,
         .acties = [](TStap&) {},
         .verwacht =
             {
                 .Variabelen = {.Items = {}, .Gekozen = -1, .Getoond = true},
                 .NieuweVariabeleAan = true,
                 .VerwijderVariabeleAan = false,
                 .HernoemVariabeleAan = false,
                 .GrenzenGetoond = true,
                 .Min = 0,
                 .Max = 2,
                 .InputAan = false,
                 .OutputAan = false,
                 .LabelPanelGetoond = false,
                 .Labels = {.Items = {}, .Gekozen = -1, .Getoond = false},
                 .Punten = {0, 0, 0, 0},
                 .NieuwLabelAan = false,
                 .VerwijderLabelAan = false,
                 .HernoemLabelAan = false,
                 .As = {.Min = 0, .Max = 24, .Gezet = 0},
                 .Series = {Ontwerp1, Ontwerp2, Ontwerp3},
             }},
        {.naam = "OpenedWithoutVariables",
         .model = leeg,
         .acties = openen,
         .verwacht = {.GrenzenGetoond = false}},
        {.naam = "OpenedShowsTheFirstVariableWhateverWasChosen",
         .model = DrieLabels(),
         .acties =
             [](TStap& s) {
                 // Open, choose Kachel, then open again: the editor shows Temp whatever the model
                 // had chosen. The axis count ends at 3, one per call.
                 LidmaatschapActiveren(s.editor, s.model);
                 s(VariabeleKiezen(s.editor, s.model, 1));
                 LidmaatschapActiveren(s.editor, s.model);
             },
         // Kachel's one label was drawn in the first series in between.
         .verwacht =
             [] {
                 TLidmaatschapEditor e = TempGeopend;
                 e.As.Gezet = 3;
                 return e;
             }(),
         .gekozenVariabele = 1},
        {.naam = "NewVariableThenNewLabel",
         .model = leeg,
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // The scripted names are taken in order, the first by the new variable and the
                 // second by the new label.
                 s.dialogen.namen = {"Temp", "Koud"};
                 s(VariabeleToevoegen(s.editor, s.model, s.dialogen));
                 s(LabelToevoegen(s.editor, s.model, s.dialogen));
             },
         // A new label is a vertical stroke at Min.
         .verwacht = MetLabel(EenInput("Temp", 1), "Koud", {0, 0, 0, 0}),
         .gekozenVariabele = 1},
        {.naam = "SixthVariableIsTheOutputAndDisablesNew",
         .model = leeg,
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 s.dialogen.namen = {"a", "b", "c", "d", "e", "f"};
                 // The sixth variable comes out as the output, so Input goes off and Output on,
                 // and the new-variable button goes off. Each addition sets the axis once, giving
                 // 6.
                 for (int i = 0; i < 6; ++i) s(VariabeleToevoegen(s.editor, s.model, s.dialogen));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = EenInput("f", 1);
                 e.Variabelen.Items = {"a", "b", "c", "d", "e", "f"};
                 e.Variabelen.Gekozen = 5;
                 e.NieuweVariabeleAan = false;
                 e.InputAan = false;
                 e.OutputAan = true;
                 e.As.Gezet = 6;
                 return e;
             }(),
         .gekozenVariabele = 6},
        // The deleted label's series is hidden and keeps what it drew last.
        {.naam = "DeletingTheMiddleLabelSelectsTheFirst",
         .model = DrieLabels(),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // Koud becomes chosen with its points in the spin edits, and series 1 redraws
                 // Heet. With two labels left, the new-label button comes on.
                 s(LabelKiezen(s.editor, s.model, 1));
                 s(LabelVerwijderen(s.editor, s.model));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = TempGeopend;
                 e.Labels = {.Items = {"Koud", "Heet"}, .Gekozen = 0, .Getoond = true};
                 ZetPunten(e, Koud);
                 e.NieuwLabelAan = true;
                 e.Series[1] = Getekend(Heet, "Heet");
                 e.Series[2] = Getekend(Heet, "Heet", false);
                 return e;
             }(),
         .gekozenVariabele = 1},
        {.naam = "ALabelARuleUsesStaysSelected",
         .model = labelInRegel,
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // Lauw is used by the model's only rule, so the delete is refused. Lauw stays
                 // chosen with its points shown, the series are unchanged, and the message names
                 // rule 1.
                 s(LabelKiezen(s.editor, s.model, 1));
                 s(LabelVerwijderen(s.editor, s.model));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = TempGeopend;
                 e.Labels.Gekozen = 1;
                 ZetPunten(e, Lauw);
                 return e;
             }(),
         .meldingen = {"Dit label wordt o.a. gebruikt in regel 1, \r\n"
                       "weggooien van dit label gaat niet"},
         .gekozenVariabele = 1},
        {.naam = "RenamedLabelRetitlesItsSeries",
         .model = DrieLabels(),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // Renaming Lauw to the scripted Zacht changes only its box item and series 1's
                 // title; its drawn points stay.
                 s(LabelKiezen(s.editor, s.model, 1));
                 s.dialogen.namen = {"Zacht"};
                 s(LabelHernoemen(s.editor, s.model, s.dialogen));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = TempGeopend;
                 e.Labels = {.Items = {"Koud", "Zacht", "Heet"}, .Gekozen = 1, .Getoond = true};
                 ZetPunten(e, Lauw);
                 e.Series[1].Titel = "Zacht";
                 return e;
             }(),
         .gekozenVariabele = 1},
        // The only variable gone: the bounds, kind and label panel hide with what they held.
        {.naam = "DeletingTheOnlyVariable",
         .model = MaakModel().Input("Alleen", 0, 9).Label("l", 0, 1, 2, 3),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 s(VariabeleVerwijderen(s.editor, s.model));
             },
         .verwacht =
             [] {
                 // Built from the state just before the delete: the variable box returns to its
                 // as-built empty state, its delete and rename buttons go off, and series 0 is
                 // hidden.
                 TLidmaatschapEditor e = MetLabel(EenInput("Alleen", 9), "l", {0, 1, 2, 3});
                 e.Variabelen = TLidmaatschapEditor{}.Variabelen;
                 e.VerwijderVariabeleAan = false;
                 e.HernoemVariabeleAan = false;
                 e.GrenzenGetoond = false;
                 e.LabelPanelGetoond = false;
                 e.Series[0].Getoond = false;
                 return e;
             }(),
         .gekozenVariabele = 1},
        // A refused step puts the spin edit back; every bound step sets the axis again.
        {.naam = "BoundStepsRefusedThenTaken",
         .model = MaakModel().Input("x", 0, 10).Label("l", 2, 3, 4, 5),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // Min 3 is refused because it passes the label's A of 2, Min -1 is taken, and Max
                 // 4 is refused because it is below D=5. So Min shows -1, Max is back at 10, and
                 // the axis runs from -1 to 10.
                 s(MinimumGewijzigd(s.editor, s.model, 3));
                 s(MinimumGewijzigd(s.editor, s.model, -1));
                 s(MaximumGewijzigd(s.editor, s.model, 4));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = MetLabel(EenInput("x", 10), "l", {2, 3, 4, 5});
                 e.Min = -1;
                 e.As = {.Min = -1, .Max = 10, .Gezet = 5};
                 return e;
             }(),
         .meldingen = {"De minimum waarde kan niet groter zijn dan een punt in een label",
                       "De maximum waarde kan niet kleiner zijn dan een punt in een label"},
         .gekozenVariabele = 1},
        {.naam = "PointStepRefusedThenTaken",
         .model = MaakModel().Input("x", 0, 10).Label("vol", 0, 5, 5, 10),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // B to 6 is refused because it passes C=5. A to 1 is taken because it stays at or
                 // below B=5, giving points 1,5,5,10 and one message from the first step.
                 s(PuntGewijzigd(s.editor, s.model, TLabelPunt::B, 6));
                 s(PuntGewijzigd(s.editor, s.model, TLabelPunt::A, 1));
             },
         .verwacht = MetLabel(EenInput("x", 10), "vol", {1, 5, 5, 10}),
         .meldingen = {"De waarde van b kan niet groter worden dan de waarde van c"},
         .gekozenVariabele = 1},
        // The buttons show the stored kind after a refusal, and neither for a kind from a file
        // that is neither.
        {.naam = "OutputRefusedWhileThereIsOne",
         .model = MaakModel().Input("x", 0, 10).Output("y", 0, 10),
         .acties =
             [](TStap& s) {
                 LidmaatschapActiveren(s.editor, s.model);
                 // y is already the output, so choosing output for x is refused, and the buttons
                 // stay on Input as stored.
                 s(OutputGekozen(s.editor, s.model));
             },
         .verwacht =
             [] {
                 TLidmaatschapEditor e = EenInput("x", 10);
                 e.Variabelen.Items = {"x", "y"};
                 return e;
             }(),
         .meldingen = {"Het maximaal aantal outputvariabelen is bereikt"},
         .gekozenVariabele = 1},
        {.naam = "KindThatIsNeither",
         .model = soortTwee,
         .acties = openen,
         .verwacht =
             [] {
                 // With IsOutput 2, neither the input nor the output button is on.
                 TLidmaatschapEditor e = EenInput("x", 10);
                 e.InputAan = false;
                 return e;
             }(),
         .gekozenVariabele = 1},
    };
}

}  // namespace

// Google Test uses these PrintTo overloads when an EXPECT_EQ on these types fails, so the fields
// print readably instead of as raw bytes.
void PrintTo(const TSerie& s, std::ostream* os) {
    *os << (s.Getoond ? "shown " : "hidden ");
    // The as-built series hold no points, so points print only when present.
    if (s.Punten)
        *os << s.Punten->A << ',' << s.Punten->B << ',' << s.Punten->C << ',' << s.Punten->D;
    *os << " '" << s.Titel << "'";
}

void PrintTo(const TKeuzeBox& b, std::ostream* os) {
    *os << '[';
    for (const std::string& item : b.Items) *os << item << ' ';
    *os << "] #" << b.Gekozen << (b.Getoond ? " shown" : " hidden");
}

// Each group of controls and each series goes on its own line, with flags as 0 or 1, so a failing
// comparison shows where the states part.
void PrintTo(const TLidmaatschapEditor& e, std::ostream* os) {
    *os << "\n  Variabelen ";
    PrintTo(e.Variabelen, os);
    *os << "\n  buttons new/delete/rename " << e.NieuweVariabeleAan << e.VerwijderVariabeleAan
        << e.HernoemVariabeleAan << "\n  bounds " << (e.GrenzenGetoond ? "shown " : "hidden ")
        << e.Min << ".." << e.Max << " input/output " << e.InputAan << e.OutputAan << "\n  panel "
        << e.LabelPanelGetoond << " Labels ";
    PrintTo(e.Labels, os);
    *os << " points " << e.Punten[0] << ',' << e.Punten[1] << ',' << e.Punten[2] << ','
        << e.Punten[3] << " buttons " << e.NieuwLabelAan << e.VerwijderLabelAan << e.HernoemLabelAan
        << "\n  axis " << e.As.Min << ".." << e.As.Max << " set " << e.As.Gezet;
    for (const TSerie& s : e.Series) {
        *os << "\n  series ";
        PrintTo(s, os);
    }
}

TEST(LidmaatschapEditor, ToestandNaDeHandelingen) {
    // Each case gets a fresh editor, a copy of its model and fresh dialogs, so no state carries
    // over. SCOPED_TRACE adds the case's name to any failure.
    for (const TGeval& g : Gevallen()) {
        SCOPED_TRACE(g.naam);
        TLidmaatschapEditor editor;
        TFuzzyModel model = g.model;
        TGescripteDialogen dialogen;
        std::vector<std::string> meldingen;
        TStap stap{editor, model, dialogen, meldingen};
        g.acties(stap);
        // The editor is compared whole, so any control a step changes that the case did not expect
        // fails here.
        EXPECT_EQ(editor, g.verwacht);
        EXPECT_EQ(meldingen, g.meldingen);
        EXPECT_EQ(model.GekozenVariabele, g.gekozenVariabele);
        EXPECT_TRUE(dialogen.AllesGebruikt());
    }
}

// The handlers act only on an existing variable and label that the boxes show; a choice or step
// without one only shows in its control.
TEST(LidmaatschapEditor, NietsGekozenVerandertNiets) {
    TFuzzyModel model = DrieLabels();
    TLidmaatschapEditor editor;
    LidmaatschapActiveren(editor, model);
    editor.Variabelen.Gekozen = -1;  // as a box with nothing chosen
    const TFuzzyModel voor = model;
    TGescripteDialogen dialogen;
    // A braced list evaluates its elements left to right, so the handlers run in the listed order.
    // Each must return Niets with no message.
    for (const Resultaat& r :
         {VariabeleVerwijderen(editor, model), VariabeleHernoemen(editor, model, dialogen),
          InputGekozen(editor, model), OutputGekozen(editor, model),
          LabelToevoegen(editor, model, dialogen), LabelVerwijderen(editor, model),
          LabelHernoemen(editor, model, dialogen), MinimumGewijzigd(editor, model, 7),
          PuntGewijzigd(editor, model, TLabelPunt::C, 33)}) {
        EXPECT_EQ(r.uitkomst, Uitkomst::Niets);
        EXPECT_TRUE(r.meldingen.empty());
    }
    EXPECT_TRUE(model == voor);
    // The model is untouched, yet the Min spin edit shows 7 and point C's spin edit shows 33. The
    // axis count stays at the 1 from opening.
    EXPECT_EQ(editor.Min, 7);
    EXPECT_EQ(editor.Punten[2], 33);
    EXPECT_EQ(editor.As.Gezet, 1);
    EXPECT_TRUE(dialogen.vragen.empty() && dialogen.naamVragen.empty());
}
