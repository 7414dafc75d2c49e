/*
 * A fixed-size dialog for editing membership functions. It lays out its widgets at set pixel
 * positions and wires each user action to one core function that takes the editor state editor_
 * and the model. That call's Resultaat goes to Toon, which shows the messages and then runs
 * Spiegel. Spiegel copies editor_ one way into every control and chart series, so the widgets hold
 * no state of their own. Spin values written during mirroring go through ZetStil, and the combo
 * boxes and radio buttons are wired to activated and clicked, which Qt emits only for user
 * interaction. A show the program asks for centres the window and reloads editor_ from the model.
 */
#include "membership/LidmaatschapForm.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "platform/Grafiek.h"
#include "platform/Keuzerondje.h"
#include "platform/Spiegel.h"
#include "platform/SpinEdit.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"

namespace {

// Pen colour of each chart series by index: colour j draws the trapezoid of Series[j], which
// Spiegel fills from the editor's Series[j].
const QColor SerieKleuren[MaxLabels] = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 255)};

// The caption and spin edit of each trapezoid point, one below the other.
struct TPuntBesturing {
    const char* label;
    const char* tekst;
    // Width in pixels of the caption; the four rows differ only in this and in their vertical
    // position.
    int breedte;
    const char* spin;
};
// One entry per point row, in A..D order. Row p sits at y = 56 + 32·p inside LabelPanel, so D (p =
// 3) lands at y 152. The same index p selects PuntLabels, PuntCSpinEdits and the editor's Punten
// in Spiegel.
const TPuntBesturing PuntBesturingen[AantalPunten] = {{"A_Label", "A:", 12, "A_CSpinEdit"},
                                                      {"B_Label", "B:", 12, "B_CSpinEdit"},
                                                      {"C_Label", "C:", 12, "C_CSpinEdit"},
                                                      {"D_Label", "D:", 13, "D_CSpinEdit"}};

}  // namespace

// Builds the chart first, then the controls beneath it, then the connections, and mirrors editor_
// last. Spiegel dereferences every widget pointer and series, so it may only run once all of them
// exist.
TLidmaatschapForm::TLidmaatschapForm(TFuzzyModel& model, TBestandsbeheer& bestanden,
                                     TDialogen& dialogen, QWidget* parent)
    : TSluitvraagDialoog(parent), model_(model), bestanden_(bestanden), dialogen_(dialogen) {
    setObjectName(QStringLiteral("LidmaatschapForm"));
    setWindowTitle(QStringLiteral("Lidmaatschapsfuncties"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Every child geometry is an absolute pixel rectangle, so the window keeps the one size those
    // positions were laid out for.
    setFixedSize(688, 545);
    setFont(Lettertype(Letter::Klein));

    // The chart takes the top 337 pixels; every other control starts at y 344 or below.
    MaakGrafiek();

    VariabeleLabel = MaakLabel(this, "VariabeleLabel", QStringLiteral("VARIABELE"),
                               {120, 352, 74, 16}, Lettertype(Letter::Groot));
    VariabeleComboBox = MaakKeuzelijst(this, "VariabeleComboBox", {120, 376, 145, 21});
    NieuweVariabeleButton = MaakKnop(this, "NieuweVariabeleButton",
                                     QStringLiteral("Nieuwe variabele"), {8, 376, 105, 25});
    VerwijderVariabeleButton = MaakKnop(this, "VerwijderVariabeleButton",
                                        QStringLiteral("Verwijder variabele"), {8, 408, 105, 25});
    HernoemVariabeleButton = MaakKnop(this, "HernoemVariabeleButton",
                                      QStringLiteral("Hernoem variabele"), {8, 440, 105, 25});

    MinLabel = MaakLabel(this, "MinLabel", QStringLiteral("MIN :"), {168, 408, 26, 13},
                         Lettertype(Letter::Klein));
    MinCSpinEdit = Maak<TSpinEdit>(this, "MinCSpinEdit", {208, 400, 57, 22});
    MaxLabel = MaakLabel(this, "MaxLabel", QStringLiteral("MAX:"), {168, 432, 26, 13},
                         Lettertype(Letter::Klein));
    MaxCSpinEdit = Maak<TSpinEdit>(this, "MaxCSpinEdit", {208, 424, 57, 22});
    TypeLabel = MaakLabel(this, "TypeLabel", QStringLiteral("TYPE"), {168, 456, 36, 16},
                          Lettertype(Letter::Groot));
    InputRadioButton =
        MaakKeuzerondje(this, "InputRadioButton", QStringLiteral("Input"), {208, 456, 57, 17});
    OutputRadioButton =
        MaakKeuzerondje(this, "OutputRadioButton", QStringLiteral("Output"), {208, 480, 57, 17});

    LabelPanel = Maak<QFrame>(this, "LabelPanel", {288, 344, 321, 193});
    LabelPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LabelLabel = MaakLabel(LabelPanel, "LabelLabel", QStringLiteral("LABEL"), {24, 8, 41, 16},
                           Lettertype(Letter::Groot));
    LabelComboBox = MaakKeuzelijst(LabelPanel, "LabelComboBox", {24, 28, 145, 21});
    // Captions and spin edits are made in two loops but share the row formula, so caption p and
    // spin edit p line up. The spin edits start at x 48, right of the widest caption (24 + 13).
    for (int p = 0; p < AantalPunten; ++p)
        PuntLabels[p] =
            MaakLabel(LabelPanel, PuntBesturingen[p].label, NaarQString(PuntBesturingen[p].tekst),
                      {24, 56 + 32 * p, PuntBesturingen[p].breedte, 16}, Lettertype(Letter::Groot));
    for (int p = 0; p < AantalPunten; ++p)
        PuntCSpinEdits[p] =
            Maak<TSpinEdit>(LabelPanel, PuntBesturingen[p].spin, {48, 56 + 32 * p, 121, 22});
    NieuweLabelButton = MaakKnop(LabelPanel, "NieuweLabelButton", QStringLiteral("Nieuw label"),
                                 {184, 32, 105, 25});
    VerwijderLabelButton = MaakKnop(LabelPanel, "VerwijderLabelButton",
                                    QStringLiteral("Verwijder label"), {184, 72, 105, 25});
    HernoemLabelButton = MaakKnop(LabelPanel, "HernoemLabelButton", QStringLiteral("Hernoem label"),
                                  {184, 112, 105, 25});

    OKEnAfsluitenButton =
        MaakKnop(this, "OKEnAfsluitenButton", QStringLiteral("OK"), {16, 512, 145, 25});

    // activated is emitted only on a user choice, so setting a combo box's index from code does
    // not call these handlers.
    connect(VariabeleComboBox, &QComboBox::activated, this,
            &TLidmaatschapForm::VariabeleComboBoxChange);
    connect(NieuweVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::NieuweVariabeleButtonClick);
    connect(VerwijderVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::VerwijderVariabeleButtonClick);
    connect(HernoemVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::HernoemVariabeleButtonClick);
    // valueChanged fires for changes made from code too, which is why Spiegel writes these spin
    // edits only through ZetStil.
    connect(MinCSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::MinCSpinEditChange);
    connect(MaxCSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::MaxCSpinEditChange);
    // clicked is not emitted by setChecked, so checking a radio button while mirroring raises no
    // handler.
    connect(InputRadioButton, &QRadioButton::clicked, this,
            &TLidmaatschapForm::InputRadioButtonClick);
    connect(OutputRadioButton, &QRadioButton::clicked, this,
            &TLidmaatschapForm::OutputRadioButtonClick);
    connect(NieuweLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::NieuweLabelButtonClick);
    connect(LabelComboBox, &QComboBox::activated, this, &TLidmaatschapForm::LabelComboBoxChange);
    connect(VerwijderLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::VerwijderLabelButtonClick);
    connect(HernoemLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::HernoemLabelButtonClick);
    // Each point spin edit has its own slot passing the matching TLabelPunt, so PuntCSpinEdits
    // must stay in A..D order for these indices to match.
    connect(PuntCSpinEdits[0], &QSpinBox::valueChanged, this,
            &TLidmaatschapForm::A_CSpinEditChange);
    connect(PuntCSpinEdits[1], &QSpinBox::valueChanged, this,
            &TLidmaatschapForm::B_CSpinEditChange);
    connect(PuntCSpinEdits[2], &QSpinBox::valueChanged, this,
            &TLidmaatschapForm::C_CSpinEditChange);
    connect(PuntCSpinEdits[3], &QSpinBox::valueChanged, this,
            &TLidmaatschapForm::D_CSpinEditChange);
    connect(OKEnAfsluitenButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::OKEnAfsluitenButtonClick);

    // The controls as the window is built: its editor state's defaults.
    Spiegel();
}

// Creates one line series per possible label up front, named Series1 onward and hidden. Spiegel
// later only shows, hides, fills and renames them; it never adds or removes a series.
void TLidmaatschapForm::MaakGrafiek() {
    MembershipChart = Maak<TGrafiekView>(this, "MembershipChart", {0, 0, 688, 337},
                                         TGrafiekView::Soort::Lidmaatschap);
    MembershipChart->chart()->setTitle(QStringLiteral("Lidmaatschapsfuncties"));
    for (int j = 0; j < MaxLabels; ++j) {
        QLineSeries* s = new QLineSeries();
        s->setObjectName(QStringLiteral("Series%1").arg(j + 1));
        QPen pen(SerieKleuren[j]);
        pen.setWidth(2);
        s->setPen(pen);
        // Only the line is drawn: the four corner points carry no markers or labels.
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        MembershipChart->VoegSerieToe(s);
        s->setVisible(false);
        Series[j] = s;
    }
}

// Spontaneous show events come from the window system, such as restoring a minimised window. Only
// a show the program asks for re-centres the window and reloads editor_ through FormActivate, so
// un-minimising keeps the current selection.
void TLidmaatschapForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    Centreer(this);
    FormActivate();
}

// Spiegel runs after every handler, refused or not, so a control the user changed shows again
// whatever editor_ now holds. If the core left editor_ unchanged, a refused spin value is
// overwritten by the stored one.
void TLidmaatschapForm::Toon(const Resultaat& r) {
    for (const std::string& melding : r.meldingen) dialogen_.Meld(melding);
    Spiegel();
}

// Rebuilds editor_ from the model's current content before mirroring; the show handler calls it on
// each show the program asks for.
void TLidmaatschapForm::FormActivate() {
    LidmaatschapActiveren(editor_, model_);
    Spiegel();
}

// Selects variable i from outside the window, through a core step and Spiegel like a user action.
// No Resultaat passes through Toon here, so no message box appears.
void TLidmaatschapForm::ToonVariabele(int i) {
    VariabeleTonen(editor_, model_, i);
    Spiegel();
}

void TLidmaatschapForm::ToonLabel(int k) {
    LabelTonen(editor_, model_, k);
    Spiegel();
}

// Every slot below has the same shape: pass editor_, the model and the control's new value to one
// core function, and hand its Resultaat to Toon. Operations that ask for a name also get
// dialogen_.
void TLidmaatschapForm::VariabeleComboBoxChange(int index) {
    Toon(VariabeleKiezen(editor_, model_, index));
}
void TLidmaatschapForm::NieuweVariabeleButtonClick() {
    Toon(VariabeleToevoegen(editor_, model_, dialogen_));
}
void TLidmaatschapForm::VerwijderVariabeleButtonClick() {
    Toon(VariabeleVerwijderen(editor_, model_));
}
void TLidmaatschapForm::HernoemVariabeleButtonClick() {
    Toon(VariabeleHernoemen(editor_, model_, dialogen_));
}
void TLidmaatschapForm::MinCSpinEditChange(int waarde) {
    Toon(MinimumGewijzigd(editor_, model_, waarde));
}
void TLidmaatschapForm::MaxCSpinEditChange(int waarde) {
    Toon(MaximumGewijzigd(editor_, model_, waarde));
}
void TLidmaatschapForm::InputRadioButtonClick() { Toon(InputGekozen(editor_, model_)); }
void TLidmaatschapForm::OutputRadioButtonClick() { Toon(OutputGekozen(editor_, model_)); }
void TLidmaatschapForm::NieuweLabelButtonClick() {
    Toon(LabelToevoegen(editor_, model_, dialogen_));
}
void TLidmaatschapForm::LabelComboBoxChange(int index) {
    Toon(LabelKiezen(editor_, model_, index));
}
void TLidmaatschapForm::VerwijderLabelButtonClick() { Toon(LabelVerwijderen(editor_, model_)); }
void TLidmaatschapForm::HernoemLabelButtonClick() {
    Toon(LabelHernoemen(editor_, model_, dialogen_));
}
void TLidmaatschapForm::A_CSpinEditChange(int waarde) {
    Toon(PuntGewijzigd(editor_, model_, TLabelPunt::A, waarde));
}
void TLidmaatschapForm::B_CSpinEditChange(int waarde) {
    Toon(PuntGewijzigd(editor_, model_, TLabelPunt::B, waarde));
}
void TLidmaatschapForm::C_CSpinEditChange(int waarde) {
    Toon(PuntGewijzigd(editor_, model_, TLabelPunt::C, waarde));
}
void TLidmaatschapForm::D_CSpinEditChange(int waarde) {
    Toon(PuntGewijzigd(editor_, model_, TLabelPunt::D, waarde));
}

void TLidmaatschapForm::OKEnAfsluitenButtonClick() { close(); }

// The decision rests entirely with bestanden_; this window keeps no record of unsaved changes
// itself.
bool TLidmaatschapForm::FormCloseQuery() { return bestanden_.MagEditorSluiten(); }

// Copies editor_ one way into the widgets in three groups: the variable section, the label panel
// and the chart. It reads nothing back from the controls.
void TLidmaatschapForm::Spiegel() {
    const TLidmaatschapEditor& e = editor_;
    SpiegelKeuzeBox(VariabeleComboBox, e.Variabelen);
    NieuweVariabeleButton->setEnabled(e.NieuweVariabeleAan);
    VerwijderVariabeleButton->setEnabled(e.VerwijderVariabeleAan);
    HernoemVariabeleButton->setEnabled(e.HernoemVariabeleAan);
    // The bounds and the input/output choice are shown or hidden together by GrenzenGetoond; their
    // values are still written while hidden.
    for (QWidget* w :
         std::initializer_list<QWidget*>{MinLabel, MinCSpinEdit, MaxLabel, MaxCSpinEdit, TypeLabel,
                                         InputRadioButton, OutputRadioButton})
        w->setVisible(e.GrenzenGetoond);
    ZetStil(MinCSpinEdit, e.Min);
    ZetStil(MaxCSpinEdit, e.Max);
    ZetAangevinkt(InputRadioButton, e.InputAan);
    ZetAangevinkt(OutputRadioButton, e.OutputAan);

    LabelPanel->setVisible(e.LabelPanelGetoond);
    SpiegelKeuzeBox(LabelComboBox, e.Labels);
    // The point rows follow Labels.Getoond, not LabelPanelGetoond, so the panel can be visible
    // with its point rows hidden; the spin values are written either way.
    for (int p = 0; p < AantalPunten; ++p) {
        PuntLabels[p]->setVisible(e.Labels.Getoond);
        PuntCSpinEdits[p]->setVisible(e.Labels.Getoond);
        ZetStil(PuntCSpinEdits[p], e.Punten[p]);
    }
    NieuweLabelButton->setEnabled(e.NieuwLabelAan);
    VerwijderLabelButton->setEnabled(e.VerwijderLabelAan);
    HernoemLabelButton->setEnabled(e.HernoemLabelAan);

    // As.Gezet acts as a stamp: the axis range is set only when it differs from the one last
    // applied, not on every mirror. asGezet_ starts at 0, so with Gezet 3 the first call sets the
    // range and stores 3, and later calls with 3 skip it. An editor whose stamp stays 0 leaves the
    // axis as built.
    if (e.As.Gezet != asGezet_) {
        ZetAsBereik(MembershipChart->OnderAs(), e.As.Min, e.As.Max);
        asGezet_ = e.As.Gezet;
    }
    for (int j = 0; j < MaxLabels; ++j) {
        const TSerie& staat = e.Series[j];
        QLineSeries* s = Series[j];
        s->setVisible(staat.Getoond);
        // Without points, the series keeps whatever it last drew; its visibility still follows
        // Getoond.
        if (staat.Punten) {
            // Example: A 14, B 19, C 22, D 27 gives (14,0), (19,1), (22,1), (27,0), a trapezoid at
            // full membership between B and C.
            const TTrapezium& t = *staat.Punten;
            // In this order also where points coincide, so a flank at one X is a vertical stroke.
            const QList<QPointF> punten{
                {double(t.A), 0.0}, {double(t.B), 1.0}, {double(t.C), 1.0}, {double(t.D), 0.0}};
            // Replaces the points only when they differ, so a mirror that changes nothing leaves
            // the series untouched.
            if (s->points() != punten) s->replace(punten);
        }
        // The series name is the text the chart's legend shows for it.
        s->setName(NaarQString(staat.Titel));
    }
}

// QSignalBlocker blocks every signal of spin until it leaves scope at return, then restores the
// previous blocked state. The value is still set; only its valueChanged is not delivered.
void TLidmaatschapForm::ZetStil(TSpinEdit* spin, int waarde) {
    const QSignalBlocker stil(spin);
    spin->setValue(waarde);
}
