/*
 * A fixed-size dialog for picking crisp values for the model's inputs and choosing the implication
 * and defuzzification methods, which are written straight into the model. The model is then
 * evaluated with the reference engine's steps on the dialog's own Toestand_. FormActivate binds
 * the input rows and shows one spin box per row, and each spin box writes into its row. Every
 * change hides the results and clears ErIsGevuurd. OutputButtonClick evaluates, lists the fired
 * rules, and draws the selected rule's implied set and the total output.
 */
#include "inference/InferentieForm.h"

#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValueAxis>

#include "analysis/Rapport.h"
#include "analysis/Uitleg.h"
#include "inference/Verslag.h"
#include "platform/Grafiek.h"
#include "platform/Keuzerondje.h"
#include "platform/SpinEdit.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"

namespace {

// Height in pixels of each item in the fired-rules list; the width comes from the item's text.
constexpr int RegelHoogte = 16;

// Green draws the membership functions and red fills the implied sets.
const QColor Groen(0, 128, 0);
const QColor Rood(255, 0, 0);
// A pure yellow line all but vanishes on the pale yellow back wall; this dark yellow stands out
// from it at more than 3 : 1.
const QColor Geel(184, 134, 11);

// The window's captions, lists and choices are bold; their widths follow their texts, as the
// window's labels always did.
QFont Vet() { return Lettertype(Letter::Groot, true); }

// adjustSize makes the label's width follow its new text.
void ZetLabelTekst(QLabel* label, const QString& tekst) {
    label->setText(tekst);
    label->adjustSize();
}

// A plain line of width 2 with its points hidden, used for a label's trapezium.
QLineSeries* MaakLijn(const QString& naam, const QColor& kleur) {
    auto* lijn = new QLineSeries();
    lijn->setObjectName(naam);
    lijn->setPen(QPen(kleur, 2));
    lijn->setPointsVisible(false);
    return lijn;
}

// An area with only an upper series, parented to the area, so it fills down to the zero baseline.
// The single-rule chart gets a darker outline; the total chart's per-rule areas get none.
QAreaSeries* MaakVlak(const QString& naam, bool bovenlijn) {
    auto* vlak = new QAreaSeries();
    vlak->setUpperSeries(new QLineSeries(vlak));
    vlak->setObjectName(naam);
    vlak->setBrush(Rood);
    vlak->setPen(bovenlijn ? QPen(Rood.darker(150), 1) : QPen(Qt::NoPen));
    vlak->setPointsVisible(false);
    return vlak;
}

// Drawn in fractions: 0 at A and D and 1 from B to C. With A=0, B=10, C=20 and D=30, the plateau
// runs from 10 to 20.
void ZetTrapezium(QLineSeries* lijn, const TFuzzyLabel& l) {
    lijn->replace(QList<QPointF>{
        {double(l.A), 0.0}, {double(l.B), 1.0}, {double(l.C), 1.0}, {double(l.D), 0.0}});
}

void ZetPunten(QAreaSeries* vlak, const TRegelResultaat& resultaat) {
    QList<QPointF> punten;
    for (const TPunt& p : resultaat.Punten) punten.append(QPointF(p.X, p.Y));
    vlak->upperSeries()->replace(punten);
}

}  // namespace

TInferentieForm::TInferentieForm(TFuzzyModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("InferentieForm"));
    setWindowTitle(QStringLiteral("Output"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(817, 603);
    setFont(Lettertype(Letter::Klein));

    // One caption and one spin box per possible input, 24 pixels apart from y = 16. They stay
    // hidden until FormActivate binds a row to them.
    for (int k = 0; k < MaxInputs; ++k) {
        const int y = 16 + 24 * k;
        const QString naam = QStringLiteral("Variabele%1Label").arg(k + 1);
        VariabeleLabel[k] = MaakLabel(this, naam, naam, QPoint(8, y), Vet());
        VariabeleLabel[k]->hide();
        CSpinEditVariabele[k] = Maak<TSpinEdit>(
            this, QStringLiteral("CSpinEditVariabele%1").arg(k + 1), {448, y, 49, 22});
        CSpinEditVariabele[k]->hide();
    }

    ImplicatieLabel =
        MaakLabel(this, "ImplicatieLabel", QStringLiteral("Kies een implicatiemethode :"),
                  QPoint(520, 16), Vet());
    ImplicatieComboBox = MaakKeuzelijst(this, "ImplicatieComboBox", {744, 16, 65, 21});
    ImplicatieComboBox->addItems(
        {QStringLiteral("Ra"), QStringLiteral("Rm"), QStringLiteral("Rc")});
    DefuzzificzatieLabel =
        MaakLabel(this, "DefuzzificzatieLabel", QStringLiteral("Kies de defuzzificatiemethode :"),
                  QPoint(520, 72), Vet());
    MOMRadioButton = MaakKeuzerondje(this, "MOMRadioButton",
                                     QStringLiteral("Gemiddelde van maxima"), {520, 96, 201, 17});
    COGRadioButton =
        MaakKeuzerondje(this, "COGRadioButton", QStringLiteral("Zwaartepunt"), {520, 120, 113, 17});
    // Both methods are shown in bold, like the window's other choices.
    for (QRadioButton* knop : {MOMRadioButton, COGRadioButton}) knop->setFont(Vet());
    OutputButton =
        MaakKnop(this, "OutputButton", QStringLiteral("EVALUEER !!!!"), {696, 120, 115, 33});

    RegelsDieVurenLabel = MaakLabel(this, "RegelsDieVurenLabel",
                                    QStringLiteral("Regels die vuren :"), QPoint(8, 144), Vet());
    // One selected rule at a time, since the per-rule chart shows one rule.
    OutputRegelsListBox = Maak<QListWidget>(this, "OutputRegelsListBox", {8, 160, 801, 169});
    OutputRegelsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    OutputRegelsListBox->setFont(Vet());
    OutputRegelsListBox->setUniformItemSizes(true);

    RegelOutputChart = Maak<TGrafiekView>(this, "RegelOutputChart", {8, 336, 393, 241});
    RegelOutputChart->chart()->setTitle(QStringLiteral("Output van gekozen regel"));
    LineSeries1 = MaakLijn(QStringLiteral("LineSeries1"), Groen);
    LineSeries1->setName(QStringLiteral("Lidmaatschap van outputvariabele"));
    RegelOutputChart->VoegSerieToe(LineSeries1);
    Series1 = MaakVlak(QStringLiteral("Series1"), true);
    Series1->setName(QStringLiteral("Output na regelevaluatie"));
    RegelOutputChart->VoegSerieToe(Series1);

    TotaleOutputChart = Maak<TGrafiekView>(this, "TotaleOutputChart", {408, 336, 401, 241});
    TotaleOutputChart->chart()->setTitle(QStringLiteral("Totale Output"));
    TotaleOutputChart->ZetTitelKader(true);
    // The output's labels, then one area per rule; the names are the ones the charts always had.
    static_assert(MaxLabels == 3);
    LabelSeries[0] = MaakLijn(QStringLiteral("LineSeries2"), Groen);
    LabelSeries[1] = MaakLijn(QStringLiteral("Series2"), Qt::black);
    LabelSeries[2] = MaakLijn(QStringLiteral("Series3"), Geel);
    for (QLineSeries* lijn : LabelSeries) TotaleOutputChart->VoegSerieToe(lijn);
    for (int r = 0; r < MaxRegels; ++r) {
        // Per-rule areas are named Series4 onward and indexed by rule number, not by list row.
        RegelSeries[r] = MaakVlak(QStringLiteral("Series%1").arg(r + 4), false);
        TotaleOutputChart->VoegSerieToe(RegelSeries[r]);
    }

    OutputLabel = MaakLabel(this, "OutputLabel", QString(), QPoint(408, 584), Vet());
    UitkomstEdit = Maak<QLineEdit>(this, "UitkomstEdit", {752, 580, 57, 21});
    UitkomstEdit->setText(QStringLiteral("0"));

    // Results stay hidden until the first evaluation.
    for (QWidget* w :
         {static_cast<QWidget*>(RegelsDieVurenLabel), static_cast<QWidget*>(OutputRegelsListBox),
          static_cast<QWidget*>(RegelOutputChart), static_cast<QWidget*>(TotaleOutputChart),
          static_cast<QWidget*>(OutputLabel), static_cast<QWidget*>(UitkomstEdit)})
        w->hide();

    QWidget* tabVolgorde[] = {ImplicatieComboBox,    OutputButton,          OutputRegelsListBox,
                              RegelOutputChart,      TotaleOutputChart,     COGRadioButton,
                              MOMRadioButton,        UitkomstEdit,          CSpinEditVariabele[0],
                              CSpinEditVariabele[1], CSpinEditVariabele[2], CSpinEditVariabele[3],
                              CSpinEditVariabele[4]};
    // Chains each widget to the next, in the order of the array.
    for (std::size_t i = 1; i < std::size(tabVolgorde); ++i)
        setTabOrder(tabVolgorde[i - 1], tabVolgorde[i]);

    // activated is raised only by the user, so FormActivate's setCurrentIndex does not write back
    // into the model.
    connect(ImplicatieComboBox, &QComboBox::activated, this,
            &TInferentieForm::ImplicatieComboBoxChange);
    // clicked is raised only by a user's click, not by checking the button from code.
    connect(MOMRadioButton, &QRadioButton::clicked, this, &TInferentieForm::MOMRadioButtonClick);
    connect(COGRadioButton, &QRadioButton::clicked, this, &TInferentieForm::COGRadioButtonClick);
    // valueChanged is raised by setValue, setMinimum and setMaximum too, which FormActivate relies
    // on to store each row's value.
    connect(CSpinEditVariabele[0], &QSpinBox::valueChanged, this,
            &TInferentieForm::CSpinEditVariabele1Change);
    connect(CSpinEditVariabele[1], &QSpinBox::valueChanged, this,
            &TInferentieForm::CSpinEditVariabele2Change);
    connect(CSpinEditVariabele[2], &QSpinBox::valueChanged, this,
            &TInferentieForm::CSpinEditVariabele3Change);
    connect(CSpinEditVariabele[3], &QSpinBox::valueChanged, this,
            &TInferentieForm::CSpinEditVariabele4Change);
    connect(CSpinEditVariabele[4], &QSpinBox::valueChanged, this,
            &TInferentieForm::CSpinEditVariabele5Change);
    connect(OutputButton, &QPushButton::clicked, this, &TInferentieForm::OutputButtonClick);
    // Mouse and arrow keys alike; the window's own selection is made with signals blocked.
    connect(OutputRegelsListBox, &QListWidget::currentRowChanged, this,
            &TInferentieForm::OutputRegelsListBoxClick);
}

TInferentieForm::~TInferentieForm() = default;

// Each non-spontaneous show recentres the window and resets it from the model.
void TInferentieForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored by the window system is not opened anew.
    if (event->spontaneous()) return;
    Centreer(this);
    FormActivate();
}

// Rebuilds the view from the model's current settings. The results are hidden, the method choices
// are shown, and the input rows are bound afresh with each row at its variable's Min.
void TInferentieForm::FormActivate() {
    VerbergResultaten();

    // Checking a button from here raises no click; the end state is what the click handlers would
    // leave, and a code that is neither 0 nor 1 leaves both unchecked.
    ZetAangevinkt(MOMRadioButton, model_.DefuzzificatieMethode == MethodeMaxima);
    ZetAangevinkt(COGRadioButton, model_.DefuzzificatieMethode == MethodeZwaartepunt);

    // An index outside the items leaves the box without a selection.
    ImplicatieComboBox->setCurrentIndex(model_.ImplicatieMethode);

    // Row k is bound to spin box k. There are at most MaxInputs rows, so the five spin boxes cover
    // them all.
    const int rijen = KoppelInputs(model_, Toestand_);
    for (int k = 0; k < rijen; ++k) {
        const TVariabele& v = model_.VariabeleLijst[Toestand_.InputRijen[k].Variabele];
        ZetLabelTekst(VariabeleLabel[k], QStringLiteral("Kies een gefuzzificeerde waarde voor ") +
                                             NaarQString(v.Naam) + QStringLiteral(" :"));
        VariabeleLabel[k]->show();
        CSpinEditVariabele[k]->show();
        // Each of these may move the shown value and so run the change handler, which stores the
        // shown value in row k: the row ends at Min either way.
        CSpinEditVariabele[k]->setMaximum(v.Max);
        CSpinEditVariabele[k]->setMinimum(v.Min);
        CSpinEditVariabele[k]->setValue(v.Min);
    }
    // Slots with no bound row are hidden, so no stale caption from an earlier model remains.
    for (int k = rijen; k < MaxInputs; ++k) {
        VariabeleLabel[k]->hide();
        CSpinEditVariabele[k]->hide();
    }
}

// The index goes straight into the model. Results shown before this are out of date, so they are
// hidden.
void TInferentieForm::ImplicatieComboBoxChange() {
    model_.ImplicatieMethode = ImplicatieComboBox->currentIndex();
    VerbergResultaten();
}

// Keeps exactly one of the two buttons checked, and the model's method matches the checked one.
void TInferentieForm::MOMRadioButtonClick() {
    ZetAangevinkt(MOMRadioButton, true);
    model_.DefuzzificatieMethode = MethodeMaxima;
    ZetAangevinkt(COGRadioButton, false);
    VerbergResultaten();
}

void TInferentieForm::COGRadioButtonClick() {
    ZetAangevinkt(COGRadioButton, true);
    model_.DefuzzificatieMethode = MethodeZwaartepunt;
    ZetAangevinkt(MOMRadioButton, false);
    VerbergResultaten();
}

// rij is fixed at 0..4 by the five wrappers below and matches the row that FormActivate bound to
// that spin box.
void TInferentieForm::SpinEditChange(int rij) {
    ZetInputWaarde(Toestand_, rij, CSpinEditVariabele[rij]->value());
    VerbergResultaten();
}

void TInferentieForm::CSpinEditVariabele1Change() { SpinEditChange(0); }
void TInferentieForm::CSpinEditVariabele2Change() { SpinEditChange(1); }
void TInferentieForm::CSpinEditVariabele3Change() { SpinEditChange(2); }
void TInferentieForm::CSpinEditVariabele4Change() { SpinEditChange(3); }
void TInferentieForm::CSpinEditVariabele5Change() { SpinEditChange(4); }

// Uses whatever values the spin boxes last stored. Fuzzifying must come first, because the rule
// step reads the rows' degrees.
void TInferentieForm::OutputButtonClick() {
    FuzzificeerInputs(model_, Toestand_);
    EvalueerRegels(model_, Toestand_);
    TSommen sommen;
    const std::int32_t uitkomst = BerekenUitkomst(model_, Toestand_, sommen);
    // Hovering explains what was evaluated: a fired rule's strength and what set it, or, when
    // nothing fired, per rule a condition that is 0. Only tooltips: what is shown stays as it is.
    const TUitleg uitleg = LegUit(model_, Toestand_, sommen, uitkomst);
    if (Toestand_.ErIsGevuurd) {
        ZetLabelTekst(RegelsDieVurenLabel, NaarQString(RegelsGevuurdTekst));
        RegelsDieVurenLabel->setToolTip(QString());
        RegelsDieVurenLabel->show();
        OutputRegelsListBox->show();
        VulRegelsLijst();
        // List row k shows rule GevuurdeRegels[k]; a tooltip is set only when the explanation
        // covers that rule.
        for (int k = 0; k < AantalGevuurd_; ++k)
            if (GevuurdeRegels[k] < uitleg.AantalRegels)
                OutputRegelsListBox->item(k)->setToolTip(
                    NaarQString(RegelUitlegTekst(model_, uitleg.Regels[GevuurdeRegels[k]])));
        {
            // Blocks currentRowChanged, which would otherwise call ToonRegelOutput, called
            // explicitly just below.
            const QSignalBlocker stil(OutputRegelsListBox);
            OutputRegelsListBox->setCurrentRow(0);
        }
        // Must come before ToonTotaleOutput, which copies its axis range from the per-rule chart.
        ToonRegelOutput(0);
        TotaleOutputChart->show();
        ToonTotaleOutput(uitkomst);
    } else {
        ZetLabelTekst(RegelsDieVurenLabel, NaarQString(GeenRegelGevuurdTekst));
        QStringList waarom;
        // One line per rule, each naming what kept it from firing.
        for (int r = 0; r < uitleg.AantalRegels; ++r)
            waarom << NaarQString(RegelUitlegTekst(model_, uitleg.Regels[r]));
        RegelsDieVurenLabel->setToolTip(waarom.join(QLatin1Char('\n')));
        RegelsDieVurenLabel->show();
    }
}

// currentRow is -1 when the list has no current item; ToonRegelOutput ignores it.
void TInferentieForm::OutputRegelsListBoxClick() {
    ToonRegelOutput(OutputRegelsListBox->currentRow());
}

// The engine only ever sets ErIsGevuurd, so clearing it here lets the next evaluation report that
// nothing fired.
void TInferentieForm::VerbergResultaten() {
    RegelsDieVurenLabel->hide();
    OutputRegelsListBox->hide();
    RegelOutputChart->hide();
    TotaleOutputChart->hide();
    OutputLabel->hide();
    UitkomstEdit->hide();
    Toestand_.ErIsGevuurd = false;
}

// Fills the list with the fired rules in rule order and records each one's rule index in
// GevuurdeRegels. Signals are blocked so that clearing does not reach the selection handler.
// Drawing is paused during the rebuild.
void TInferentieForm::VulRegelsLijst() {
    const QSignalBlocker stil(OutputRegelsListBox);
    OutputRegelsListBox->setUpdatesEnabled(false);
    OutputRegelsListBox->clear();
    int k = 0;
    // Bounded by both the model's count and the result array's size.
    for (int r = 0; r < model_.AantalRegels && r < MaxRegels; ++r) {
        if (!Toestand_.RegelResultaten[r].Gevuurd) continue;
        auto* regel = new QListWidgetItem(NaarQString(GevuurdeRegelTekst(model_, r)));
        regel->setSizeHint(QSize(
            OutputRegelsListBox->fontMetrics().horizontalAdvance(regel->text()) + 8, RegelHoogte));
        OutputRegelsListBox->addItem(regel);
        GevuurdeRegels[k++] = r;
    }
    AantalGevuurd_ = k;
    OutputRegelsListBox->setUpdatesEnabled(true);
}

// k is a list row, not a rule index; rows outside the list are ignored.
void TInferentieForm::ToonRegelOutput(int k) {
    if (k < 0 || k >= AantalGevuurd_) return;
    const int r = GevuurdeRegels[k];
    RegelOutputChart->show();
    const TRegel& regel = model_.RegelLijst[r];
    // A rule fires only with a conclusion that names a variable and one of its labels.
    const TRegelTerm& conclusie = *Conclusie(regel);
    const TVariabele& v = model_.VariabeleLijst[conclusie.Variabele];
    // The axis spans the conclusion variable's full Min..Max.
    ZetAsBereik(RegelOutputChart->OnderAs(), v.Min, v.Max);

    // The green trapezium is the conclusion label, and the red area is the part that this rule's
    // strength implies.
    ZetTrapezium(LineSeries1, v.Labels[conclusie.Label]);
    ZetPunten(Series1, Toestand_.RegelResultaten[r]);
    RegelOutputChart->chart()->setTitle(
        QStringLiteral("Bijdrage van regel ") + QString::number(r + 1) +
        QStringLiteral(" aan outputvariabele ") + NaarQString(v.Naam));
}

// Every series is hidden first, so labels and areas from an earlier evaluation do not linger.
void TInferentieForm::ToonTotaleOutput(std::int32_t uitkomst) {
    for (QLineSeries* lijn : LabelSeries) lijn->setVisible(false);
    for (QAreaSeries* vlak : RegelSeries) vlak->setVisible(false);

    // Takes the range that ToonRegelOutput set from the conclusion variable, so both charts share
    // one scale.
    const int lo = static_cast<int>(RegelOutputChart->OnderAs()->min());
    const int hi = static_cast<int>(RegelOutputChart->OnderAs()->max());
    ZetAsBereik(TotaleOutputChart->OnderAs(), lo, hi);

    const int o = OutputVariabele(model_);
    // A model whose rules conclude on an input only has no output variable to draw or name.
    const TVariabele* uit = o >= 0 ? &model_.VariabeleLijst[o] : nullptr;
    // With no output variable, uit is null and no label is drawn.
    for (int j = 0; uit && j < uit->AantalLabels && j < MaxLabels; ++j) {
        LabelSeries[j]->setVisible(true);
        ZetTrapezium(LabelSeries[j], uit->Labels[j]);
    }
    // Each fired rule shows its own area; the areas overlap where the sets overlap.
    for (int r = 0; r < model_.AantalRegels && r < MaxRegels; ++r) {
        if (!Toestand_.RegelResultaten[r].Gevuurd) continue;
        RegelSeries[r]->setVisible(true);
        ZetPunten(RegelSeries[r], Toestand_.RegelResultaten[r]);
    }

    // UitkomstTekst is passed o even when it is -1.
    ZetLabelTekst(OutputLabel, NaarQString(UitkomstTekst(model_, o)));
    OutputLabel->show();
    UitkomstEdit->setText(QString::number(uitkomst));
    UitkomstEdit->show();
}
