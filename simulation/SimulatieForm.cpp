/*
 * Sets up a closed-loop run of a copy of the fuzzy model against a chosen process, runs it on a
 * worker thread, and charts y, the set point and u, with hatched bands where no rule fired.
 * SimuleerKnopClick turns the widgets into a TSimulatieInstelling and checks it with LeesDecimaal
 * and ControleerInstelling. It then starts a thread that runs Draai into a fresh TBeeld. A 30 ms
 * timer calls KijkNaarWerker to show progress, join the finished thread and pass the picture to
 * Teken. A click on a chart replays the run up to that step in ToonStap and explains it. Parameter
 * texts are kept per process in parameterTekst_ and coupling choices per input name in koppeling_,
 * so they outlast a change of process or a reopened window.
 */
#include "simulation/SimulatieForm.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "analysis/Rapport.h"
#include "inference/Evaluatie.h"
#include "inference/Uitleg.h"
#include "model/Decimaal.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "platform/Warmtekaart.h"

namespace {

// Points per series: beyond this the steps are drawn per stretch, lowest and highest.
constexpr std::int64_t MaxPunten = 2500;

// Listed in TSignaal order, because a combo box index is cast straight to TSignaal; index 1 is e
// and index 2 is de, which FormActivate uses as defaults.
const char* const SignaalUitleg[AantalSignalen] = {"y (proceswaarde, afgerond)", "e (doel min y)",
                                                   "de (verandering van e)", "w (doel)"};

// Writes the shortest text that reads back to the same double, with a point and without locale, so
// 0.5 gives "0.5" and 60 gives "60"; if to_chars fails, the length is taken as 0 and the text is
// empty.
QString Getal(double d) {
    char tekst[32];
    const auto [einde, fout] = std::to_chars(tekst, tekst + sizeof tekst, d);
    return NaarQString(std::string_view(tekst, fout == std::errc{} ? einde - tekst : 0));
}

QString Naam(const TVariabele& v) { return NaarQString(v.Naam); }

// Builds a chart view with its own titled chart and small margins; Teken later fills the chart
// with axes and series.
QChartView* MaakGrafiek(const char* naam, const QString& titel) {
    auto* view = Maak<QChartView>(nullptr, naam);
    auto* chart = new QChart;
    chart->setTitle(titel);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // QChartView made a chart of its own and gives up ownership of it when another is set.
    QChart* eigen = view->chart();
    view->setChart(chart);
    // After setChart the view no longer owns its first chart, so it is deleted here or it would
    // stay allocated.
    delete eigen;
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(160);
    view->setAccessibleName(titel);
    return view;
}

// The run, off the window's thread: the steps are kept only as the charts need them.
void Draai(const TFuzzyModel& model, const TSimulatieInstelling& in, std::atomic<bool>& stop,
           std::atomic<std::int64_t>& voortgang, TSimulatieForm::TBeeld& b) {
    TSimulatie sim(model, in);
    b.Stappen = sim.Stappen();
    // The time per step: the typed dt, or its default; step k is drawn at time k * Dt.
    b.Dt = ParameterWaarde(in, ParameterIndex(in.Proces, "dt"));
    // Ceiling division so no run gives more than MaxPunten stretches: 1000 steps gives per = 1
    // (every step), and 10,000,000 steps gives per = 4000, so 2500 stretches of at most two points
    // each.
    const std::int64_t per = std::max<std::int64_t>(1, (b.Stappen + MaxPunten - 1) / MaxPunten);
    // The y range starts from the set point (and the jump target), so the target line fits even
    // when y never reaches it.
    b.YMin = b.YMax = in.Doel;
    if (in.Sprong) {
        b.YMin = std::min<double>(b.YMin, in.SprongDoel);
        b.YMax = std::max<double>(b.YMax, in.SprongDoel);
    }
    // UMin and UMax have no starting value, so the first u sets both.
    bool eersteU = true;
    TSimulatieStap s{};
    // Per stretch of `per` steps: the lowest and highest y and u, in the order they came.
    std::int64_t yLaagK = 0, yHoogK = 0, uLaagK = 0, uHoogK = 0;
    double yLaag = 0, yHoog = 0, uLaag = 0, uHoog = 0;
    // True while the current stretch has no step yet; the first step of a stretch seeds all four
    // extremes.
    bool leeg = true;
    // Ends the current stretch by adding its low and high points to b.Y and b.U; when the stretch
    // is empty it does nothing.
    const auto Sluit = [&] {
        if (leeg) return;
        const auto Punten = [&](std::vector<std::pair<double, double>>& v, std::int64_t k1,
                                double w1, std::int64_t k2, double w2) {
            // Ordered by step so the points run left to right in time; when low and high fall on
            // the same step, only one point is added.
            if (k1 > k2) std::swap(k1, k2), std::swap(w1, w2);
            v.emplace_back(static_cast<double>(k1) * b.Dt, w1);
            if (k2 != k1) v.emplace_back(static_cast<double>(k2) * b.Dt, w2);
        };
        // A stretch whose y never became finite adds no y point; u is a whole number, so it is
        // always added.
        if (std::isfinite(yLaag) && std::isfinite(yHoog)) Punten(b.Y, yLaagK, yLaag, yHoogK, yHoog);
        Punten(b.U, uLaagK, uLaag, uHoogK, uHoog);
        leeg = true;
    };
    while (!sim.Klaar()) {
        // Every 65536 steps (when the last step's number has its low 16 bits all set) the progress
        // is published and the stop flag read. A stop returns without figures and sets Afgebroken
        // for the window. Before the first step s.Stap is 0, so the check does not fire then.
        if ((s.Stap & 0xFFFF) == 0xFFFF) {
            voortgang.store(s.Stap, std::memory_order_relaxed);
            if (stop.load(std::memory_order_relaxed)) {
                b.Afgebroken = true;
                return;
            }
        }
        sim.Stap(s);
        const double y = s.Y, u = s.U;
        if (leeg) {
            yLaag = yHoog = y, uLaag = uHoog = u;
            yLaagK = yHoogK = uLaagK = uHoogK = s.Stap;
            leeg = false;
        } else {
            // The !isfinite tests let a finite y replace a stretch that began with NaN or
            // infinity, since a comparison with NaN is always false.
            if (y < yLaag || !std::isfinite(yLaag)) yLaag = y, yLaagK = s.Stap;
            if (y > yHoog || !std::isfinite(yHoog)) yHoog = y, yHoogK = s.Stap;
            if (u < uLaag) uLaag = u, uLaagK = s.Stap;
            if (u > uHoog) uHoog = u, uHoogK = s.Stap;
        }
        // Only finite values widen the y range, so one NaN or infinity cannot break the axis.
        if (std::isfinite(y)) b.YMin = std::min(b.YMin, y), b.YMax = std::max(b.YMax, y);
        if (eersteU) b.UMin = b.UMax = u, eersteU = false;
        b.UMin = std::min(b.UMin, u), b.UMax = std::max(b.UMax, u);
        if (!s.Gevuurd) {
            // Stretches closer than one drawn stretch of steps become one band.
            if (!b.ZonderRegel.empty() && s.Stap - b.ZonderRegel.back().second <= per)
                b.ZonderRegel.back().second = s.Stap;
            else
                b.ZonderRegel.emplace_back(s.Stap, s.Stap);
        }
        // With per = 4 the stretch closes after steps 3, 7, 11 and so on, so it is always per
        // steps long.
        if ((s.Stap + 1) % per == 0) Sluit();
    }
    // Closes the last, possibly shorter, stretch.
    Sluit();
    // Figuren is called only when the run went to the end.
    b.Figuren = sim.Figuren();
}

// A series of the chart bound to its two axes.
void Voeg(QChart* chart, QAbstractSeries* serie, QValueAxis* x, QValueAxis* y) {
    // The series is added to the chart before its axes are attached, as Qt charts require.
    chart->addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
}

// The hatched bands between lo and hi where no rule fired, as one area: its top line rises to hi
// over each band and lies on lo elsewhere.
QAreaSeries* Banden(const TSimulatieForm::TBeeld& b, double lo, double hi) {
    auto* boven = new QLineSeries;
    auto* onder = new QLineSeries;
    const double eind = static_cast<double>(b.Stappen) * b.Dt;
    // The top line starts and ends on lo, and the bottom line lies flat on lo, so the area is zero
    // outside the bands.
    boven->append(0, lo);
    for (const auto& [van, tot] : b.ZonderRegel) {
        // tot + 1 makes the band cover the whole last step: steps 10 to 13 with dt 0.5 give a band
        // from 5 to 7.
        const double a = static_cast<double>(van) * b.Dt, z = static_cast<double>(tot + 1) * b.Dt;
        boven->append(a, lo);
        boven->append(a, hi);
        boven->append(z, hi);
        boven->append(z, lo);
    }
    boven->append(eind, lo);
    onder->append(0, lo);
    onder->append(eind, lo);
    auto* band = new QAreaSeries(boven, onder);
    // An area series does not own its lines; as its children they go when the chart deletes it.
    boven->setParent(band);
    onder->setParent(band);
    band->setName(TWarmtekaart::GeenRegelTekst());
    band->setBrush(TWarmtekaart::GeenRegelBorstel());
    band->setPen(Qt::NoPen);
    return band;
}

// Lo..hi widened by a twentieth each side, and by 1 when it is a single value.
std::pair<double, double> Marge(double lo, double hi) {
    // Also catches hi == lo: 5..5 gives 4..6, while 0..100 gives -5..105.
    if (!(hi > lo)) return {lo - 1, hi + 1};
    const double m = (hi - lo) / 20;
    return {lo - m, hi + m};
}

}  // namespace

// Seeds every process's parameter texts with their defaults and builds the three groups of
// settings, the charts and the figure panel. It connects the widgets, then calls
// SprongCheckBoxClick and BouwParameters so the enabled state and the parameter rows match the
// start values.
TSimulatieForm::TSimulatieForm(TFuzzyModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("SimulatieForm"));
    setWindowTitle(QStringLiteral("Simulatie"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setFont(Lettertype(Letter::Groot));
    setMinimumSize(1000, 640);
    resize(1260, 780);

    // One text per process and parameter, so typing for one process is not lost when another is
    // chosen.
    for (int p = 0; p < AantalProcessen; ++p) {
        const TProcesBeschrijving& b = Beschrijving(static_cast<TProces>(p));
        for (int i = 0; i < b.AantalParameters; ++i)
            parameterTekst_[p][i] = Getal(b.Parameters[i].Standaard);
    }
    // The first-order start follows the ambient value unless one is typed.
    parameterTekst_[0][ParameterIndex(TProces::EersteOrde, "start")].clear();

    // The process and its parameters.
    ProcesComboBox = Maak<QComboBox>(nullptr, "ProcesComboBox");
    for (int p = 0; p < AantalProcessen; ++p)
        ProcesComboBox->addItem(NaarQString(Beschrijving(static_cast<TProces>(p)).Naam));
    ProcesComboBox->setAccessibleName(QStringLiteral("Proces"));
    ProcesLabel = Maak<QLabel>(nullptr, "ProcesLabel");
    ProcesLabel->setWordWrap(true);
    auto* procesVak = new QGroupBox(QStringLiteral("Proces"));
    auto* procesRaster = new QGridLayout(procesVak);
    procesRaster->addWidget(ProcesComboBox, 0, 0, 1, 3);
    procesRaster->addWidget(ProcesLabel, 1, 0, 1, 3);
    static const char* const parNamen[MaxProcesParameters][3] = {
        {"Parameter1Label", "Parameter1Edit", "Parameter1Uitleg"},
        {"Parameter2Label", "Parameter2Edit", "Parameter2Uitleg"},
        {"Parameter3Label", "Parameter3Edit", "Parameter3Uitleg"},
        {"Parameter4Label", "Parameter4Edit", "Parameter4Uitleg"},
        {"Parameter5Label", "Parameter5Edit", "Parameter5Uitleg"},
        {"Parameter6Label", "Parameter6Edit", "Parameter6Uitleg"}};
    // All six rows are made once; BouwParameters shows only as many as the current process has.
    for (int i = 0; i < MaxProcesParameters; ++i) {
        ParameterLabel[i] = Maak<QLabel>(nullptr, parNamen[i][0]);
        ParameterEdit[i] = Maak<QLineEdit>(nullptr, parNamen[i][1]);
        ParameterEdit[i]->setMaximumWidth(110);
        ParameterUitleg[i] = Maak<QLabel>(nullptr, parNamen[i][2]);
        ParameterUitleg[i]->setWordWrap(true);
        ParameterLabel[i]->setBuddy(ParameterEdit[i]);
        procesRaster->addWidget(ParameterLabel[i], i + 2, 0);
        procesRaster->addWidget(ParameterEdit[i], i + 2, 1);
        procesRaster->addWidget(ParameterUitleg[i], i + 2, 2);
    }
    procesRaster->setColumnStretch(2, 1);

    // One coupling per input.
    auto* koppelVak = new QGroupBox(QStringLiteral("Koppeling van de inputs"));
    auto* koppelRaster = new QGridLayout(koppelVak);
    static const char* const koppelNamen[MaxInputs][2] = {
        {"Koppeling1Label", "Koppeling1ComboBox"},
        {"Koppeling2Label", "Koppeling2ComboBox"},
        {"Koppeling3Label", "Koppeling3ComboBox"},
        {"Koppeling4Label", "Koppeling4ComboBox"},
        {"Koppeling5Label", "Koppeling5ComboBox"}};
    for (int k = 0; k < MaxInputs; ++k) {
        KoppelingLabel[k] = Maak<QLabel>(nullptr, koppelNamen[k][0]);
        KoppelingComboBox[k] = Maak<QComboBox>(nullptr, koppelNamen[k][1]);
        // Each coupling box lists the four signals in TSignaal order.
        for (const char* s : SignaalUitleg) KoppelingComboBox[k]->addItem(NaarQString(s));
        KoppelingLabel[k]->setBuddy(KoppelingComboBox[k]);
        koppelRaster->addWidget(KoppelingLabel[k], k, 0);
        koppelRaster->addWidget(KoppelingComboBox[k], k, 1);
    }
    // Shown by FormActivate only when the model binds no input rows.
    GeenInputsLabel = MetTekst<QLabel>("GeenInputsLabel",
                                       QStringLiteral("Het model heeft geen inputvariabelen."));
    koppelRaster->addWidget(GeenInputsLabel, MaxInputs, 0, 1, 2);
    koppelRaster->setColumnStretch(1, 1);

    // The set point, the run and the controller's settings.
    auto* regelVak = new QGroupBox(QStringLiteral("Doel en regeling"));
    auto* regelVorm = new QFormLayout(regelVak);
    DoelSpinBox = Maak<QSpinBox>(nullptr, "DoelSpinBox");
    SprongCheckBox = MetTekst<QCheckBox>("SprongCheckBox", QStringLiteral("S&prong naar"));
    SprongDoelSpinBox = Maak<QSpinBox>(nullptr, "SprongDoelSpinBox");
    SprongStapSpinBox = Maak<QSpinBox>(nullptr, "SprongStapSpinBox");
    StappenSpinBox = Maak<QSpinBox>(nullptr, "StappenSpinBox");
    // The full int range, since the set points are int32 in TSimulatieInstelling.
    for (QSpinBox* s : {DoelSpinBox, SprongDoelSpinBox})
        s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The jump step lies strictly inside the largest run, while the number of steps may reach
    // MaxStappen.
    SprongStapSpinBox->setRange(1, static_cast<int>(MaxStappen) - 1);
    StappenSpinBox->setRange(1, static_cast<int>(MaxStappen));
    StappenSpinBox->setValue(1000);
    SprongStapSpinBox->setValue(100);
    SprongDoelSpinBox->setAccessibleName(QStringLiteral("Doel na de sprong"));
    SprongStapSpinBox->setAccessibleName(QStringLiteral("Stap van de sprong"));
    auto* sprongRij = new QHBoxLayout;
    sprongRij->addWidget(SprongDoelSpinBox, 1);
    sprongRij->addWidget(MetTekst<QLabel>("SprongStapLabel", QStringLiteral("vanaf stap")));
    sprongRij->addWidget(SprongStapSpinBox, 1);
    MethodeComboBox = Maak<QComboBox>(nullptr, "MethodeComboBox");
    MethodeComboBox->addItem(QStringLiteral("Zwaartepunt"));
    MethodeComboBox->addItem(QStringLiteral("Gemiddelde van maxima"));
    StuursignaalComboBox = Maak<QComboBox>(nullptr, "StuursignaalComboBox");
    StuursignaalComboBox->addItem(QStringLiteral("absoluut: de uitkomst is u"));
    StuursignaalComboBox->addItem(QStringLiteral("toename: u plus de uitkomst"));
    regelVorm->addRow(QStringLiteral("&Doel :"), DoelSpinBox);
    regelVorm->addRow(SprongCheckBox, sprongRij);
    regelVorm->addRow(QStringLiteral("S&tappen :"), StappenSpinBox);
    regelVorm->addRow(QStringLiteral("&Methode :"), MethodeComboBox);
    regelVorm->addRow(QStringLiteral("St&uursignaal :"), StuursignaalComboBox);

    SimuleerKnop = MetTekst<QPushButton>("SimuleerKnop", QStringLiteral("&Simuleer"));
    SimuleerKnop->setDefault(true);
    StopKnop = MetTekst<QPushButton>("StopKnop", QStringLiteral("St&op"));
    StopKnop->setEnabled(false);
    Voortgang = Maak<QProgressBar>(nullptr, "Voortgang");
    // Per mille of the steps done, as KijkNaarWerker sets it.
    Voortgang->setRange(0, 1000);
    Voortgang->setValue(0);
    Voortgang->setAccessibleName(QStringLiteral("Voortgang"));
    MeldingLabel = Maak<QLabel>(nullptr, "MeldingLabel");
    MeldingLabel->setWordWrap(true);
    MeldingLabel->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(SimuleerKnop);
    knoppen->addWidget(StopKnop);
    knoppen->addWidget(Voortgang, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(procesVak);
    links->addWidget(koppelVak);
    links->addWidget(regelVak);
    links->addLayout(knoppen);
    links->addWidget(MeldingLabel);
    links->addStretch(1);

    // The charts and, beside them, the figures and the chosen step.
    YGrafiek = MaakGrafiek("YGrafiek", QStringLiteral("Proceswaarde y en doel"));
    UGrafiek = MaakGrafiek("UGrafiek", QStringLiteral("Stuursignaal u"));
    // eventFilter turns presses on either plot into the choice of a step.
    YGrafiek->viewport()->installEventFilter(this);
    UGrafiek->viewport()->installEventFilter(this);
    auto* grafieken = new QVBoxLayout;
    grafieken->addWidget(YGrafiek, 3);
    grafieken->addWidget(UGrafiek, 2);
    grafieken->addWidget(MetTekst<QLabel>(
        "KlikLabel", QStringLiteral("Klik op een tijd voor de invoer van die stap en waarom.")));

    FigurenLabel = Maak<QLabel>(nullptr, "FigurenLabel");
    FigurenLabel->setWordWrap(true);
    FigurenLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FigurenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StapLabel = Maak<QLabel>(nullptr, "StapLabel");
    StapLabel->setWordWrap(true);
    StapLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    UitlegTextEdit = Maak<QPlainTextEdit>(nullptr, "UitlegTextEdit");
    UitlegTextEdit->setReadOnly(true);
    UitlegTextEdit->setAccessibleName(QStringLiteral("Waarom"));
    auto* rechts = new QVBoxLayout;
    auto* figurenKop = MetTekst<QLabel>("FigurenKop", QStringLiteral("Cijfers"));
    auto* stapKop = MetTekst<QLabel>("StapKop", QStringLiteral("Gekozen stap"));
    for (QLabel* kop : {figurenKop, stapKop}) kop->setFont(Lettertype(Letter::Kop, true));
    rechts->addWidget(figurenKop);
    rechts->addWidget(FigurenLabel);
    rechts->addWidget(stapKop);
    rechts->addWidget(StapLabel);
    rechts->addWidget(UitlegTextEdit, 1);

    auto* rechtsVak = new QWidget;
    rechtsVak->setLayout(rechts);
    rechtsVak->setMinimumWidth(340);
    rechts->setContentsMargins(0, 0, 0, 0);
    auto* hoofd = new QHBoxLayout(this);
    hoofd->addLayout(links, 0);
    hoofd->addLayout(grafieken, 5);
    hoofd->addWidget(rechtsVak, 3);

    // Started only while a run goes; KijkNaarWerker polls the worker on it.
    klok_ = new QTimer(this);
    klok_->setInterval(30);
    connect(klok_, &QTimer::timeout, this, &TSimulatieForm::KijkNaarWerker);
    // activated fires only on a user's choice, not when the index is set in code.
    connect(ProcesComboBox, &QComboBox::activated, this, &TSimulatieForm::ProcesComboBoxChange);
    connect(SprongCheckBox, &QCheckBox::clicked, this, &TSimulatieForm::SprongCheckBoxClick);
    connect(SimuleerKnop, &QPushButton::clicked, this, &TSimulatieForm::SimuleerKnopClick);
    connect(StopKnop, &QPushButton::clicked, this, &TSimulatieForm::StopKnopClick);
    SprongCheckBoxClick();
    BouwParameters();
}

// The thread must be joined before members it writes to (nieuw_, the atomics) are destroyed.
TSimulatieForm::~TSimulatieForm() { StopWerker(); }

// Sets stop_ and waits for the worker. That can take up to 65536 steps, since Draai reads the flag
// only that often. The partial picture in nieuw_ is dropped, while uitkomst_ and its charts stay.
void TSimulatieForm::StopWerker() {
    if (!werker_.joinable()) return;
    stop_ = true;
    werker_.join();
    klok_->stop();
    nieuw_.reset();
    SimuleerKnop->setEnabled(true);
    StopKnop->setEnabled(false);
}

void TSimulatieForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore; only a show from code
    // refreshes method and couplings.
    if (event->spontaneous()) return;
    FormActivate();
}

void TSimulatieForm::reject() {
    // Closing ends a run that is still going; its settings stay.
    StopWerker();
    // Keeps the texts in the edit fields so a reopened window shows them again.
    BewaarParameters();
    QDialog::reject();
}

void TSimulatieForm::FormActivate() {
    // The method is taken from the model only on the first show; after that the user's choice
    // stands.
    if (!methodeGekozen_) {
        MethodeComboBox->setCurrentIndex(model_.DefuzzificatieMethode == MethodeZwaartepunt ? 0
                                                                                            : 1);
        methodeGekozen_ = true;
    }
    TInferentieToestand binding{};
    // KoppelInputs gives the number of input rows and, per row, the variable it reads; the rows
    // are rebuilt each show, since the model may have changed.
    const int rijen = KoppelInputs(model_, binding);
    for (int k = 0; k < MaxInputs; ++k) {
        const bool gebonden = k < rijen;
        KoppelingLabel[k]->setVisible(gebonden);
        KoppelingComboBox[k]->setVisible(gebonden);
        if (!gebonden) continue;
        const TVariabele& v = model_.VariabeleLijst[binding.InputRijen[k].Variabele];
        KoppelingLabel[k]->setText(Naam(v) + QStringLiteral(" :"));
        KoppelingComboBox[k]->setAccessibleName(Naam(v));
        // An input met before keeps its signal; a new one reads the error, the second the
        // change of the error, as a PI controller does.
        const auto gevonden = koppeling_.find(std::string(NaamTekst(v.Naam)));
        // Row 0 defaults to index 1 (e), row 1 to index 2 (de) and any other row to index 0 (y); a
        // remembered choice is found by the variable's name, not its row.
        const int standaard = k == 0 ? 1 : k == 1 ? 2 : 0;
        KoppelingComboBox[k]->setCurrentIndex(gevonden != koppeling_.end() ? gevonden->second
                                                                           : standaard);
    }
    GeenInputsLabel->setVisible(rijen == 0);
}

// Saves only the rows of the current proces_, so it must run before proces_ changes, as
// ProcesComboBoxChange does.
void TSimulatieForm::BewaarParameters() {
    const TProcesBeschrijving& b = Beschrijving(static_cast<TProces>(proces_));
    for (int i = 0; i < b.AantalParameters; ++i)
        parameterTekst_[proces_][i] = ParameterEdit[i]->text();
}

// Shows the rows of proces_ and fills them from parameterTekst_.
void TSimulatieForm::BouwParameters() {
    const TProcesBeschrijving& b = Beschrijving(static_cast<TProces>(proces_));
    ProcesLabel->setText(NaarQString(b.Omschrijving));
    for (int i = 0; i < MaxProcesParameters; ++i) {
        const bool er = i < b.AantalParameters;
        ParameterLabel[i]->setVisible(er);
        ParameterEdit[i]->setVisible(er);
        ParameterUitleg[i]->setVisible(er);
        if (!er) continue;
        const TProcesParameter& p = b.Parameters[i];
        ParameterLabel[i]->setText(NaarQString(p.Naam) + QStringLiteral(" :"));
        ParameterEdit[i]->setText(parameterTekst_[proces_][i]);
        ParameterEdit[i]->setAccessibleName(NaarQString(p.Naam));
        // An empty first-order start follows the ambient value, so its placeholder says so instead
        // of showing a number.
        const bool volgt = proces_ == 0 && std::string_view(p.Naam) == "start";
        ParameterEdit[i]->setPlaceholderText(volgt ? QStringLiteral("als omgeving")
                                                   : Getal(p.Standaard));
        ParameterUitleg[i]->setText(NaarQString(p.Betekenis));
    }
}

void TSimulatieForm::ProcesComboBoxChange() {
    const int p = ProcesComboBox->currentIndex();
    // p < 0 means an empty box; choosing the same process again leaves the typed texts as they
    // are.
    if (p < 0 || p == proces_) return;
    BewaarParameters();
    proces_ = p;
    BouwParameters();
}

void TSimulatieForm::SprongCheckBoxClick() {
    SprongDoelSpinBox->setEnabled(SprongCheckBox->isChecked());
    SprongStapSpinBox->setEnabled(SprongCheckBox->isChecked());
}

void TSimulatieForm::SimuleerKnopClick() {
    if (Bezig()) return;
    MeldingLabel->clear();
    BewaarParameters();
    // The run uses a copy carrying the chosen method, so model_ itself is not changed by the
    // choice.
    auto kopie = std::make_unique<TFuzzyModel>(model_);
    kopie->DefuzzificatieMethode =
        MethodeComboBox->currentIndex() == 0 ? MethodeZwaartepunt : MethodeMaxima;
    TSimulatieInstelling in;
    in.Proces = static_cast<TProces>(proces_);
    QStringList fouten;
    const TProcesBeschrijving& b = Beschrijving(in.Proces);
    for (int i = 0; i < b.AantalParameters; ++i) {
        // Reads parameterTekst_ after BewaarParameters, so it holds what is in the fields now.
        const QString tekst = parameterTekst_[proces_][i].trimmed();
        if (tekst.isEmpty()) continue;  // its default
        double w = 0;
        // LeesDecimaal returns a reason on failure; each bad field becomes a line "name: reason".
        if (const auto fout = LeesDecimaal(tekst.toStdString(), w))
            fouten << NaarQString(b.Parameters[i].Naam) + QStringLiteral(": ") + NaarQString(*fout);
        else
            in.Parameter[i] = w;
    }
    TInferentieToestand binding{};
    const int rijen = KoppelInputs(*kopie, binding);
    for (int k = 0; k < rijen; ++k) {
        const int s = KoppelingComboBox[k]->currentIndex();
        in.Koppeling[k] = static_cast<TSignaal>(s);
        // Remembered by variable name, so FormActivate can restore the choice even if the rows
        // move.
        koppeling_[std::string(
            NaamTekst(kopie->VariabeleLijst[binding.InputRijen[k].Variabele].Naam))] = s;
    }
    in.Doel = DoelSpinBox->value();
    in.Sprong = SprongCheckBox->isChecked();
    in.SprongDoel = SprongDoelSpinBox->value();
    in.SprongStap = SprongStapSpinBox->value();
    in.Stappen = StappenSpinBox->value();
    in.Stuursignaal = StuursignaalComboBox->currentIndex() == 1 ? TStuursignaal::Toename
                                                                : TStuursignaal::Absoluut;
    // ControleerInstelling runs only when every parameter parsed, so its messages never judge
    // half-filled settings.
    if (fouten.isEmpty())
        for (const std::string& f : ControleerInstelling(*kopie, in)) fouten << NaarQString(f);
    if (!fouten.isEmpty()) {
        MeldingLabel->setText(fouten.join(QLatin1Char('\n')));
        return;
    }
    // The worker's inputs are set before the thread starts, and the window thread leaves them
    // alone until klaar_ is true.
    kopie_ = std::move(kopie);
    instelling_ = in;
    stop_ = false;
    klaar_ = false;
    voortgang_ = 0;
    nieuw_ = std::make_unique<TBeeld>();
    Voortgang->setValue(0);
    SimuleerKnop->setEnabled(false);
    StopKnop->setEnabled(true);
    // The release store of klaar_ pairs with the acquire load in KijkNaarWerker, so everything
    // written into *nieuw_ is visible once klaar_ is seen.
    werker_ = std::thread([this] {
        Draai(*kopie_, instelling_, stop_, voortgang_, *nieuw_);
        klaar_.store(true, std::memory_order_release);
    });
    klok_->start();
}

// Only raises the flag; the worker sees it at its next check, and KijkNaarWerker then reports the
// abort.
void TSimulatieForm::StopKnopClick() { stop_ = true; }

void TSimulatieForm::KijkNaarWerker() {
    if (!klaar_.load(std::memory_order_acquire)) {
        // Progress 65535 of 1,000,000 steps gives 0.0655, shown as 65 of 1000; max with 1 guards
        // against dividing by zero.
        const double deel = static_cast<double>(voortgang_.load(std::memory_order_relaxed)) /
                            static_cast<double>(std::max<std::int64_t>(1, instelling_.Stappen));
        Voortgang->setValue(static_cast<int>(deel * 1000));
        return;
    }
    // klaar_ is stored as the thread's last act, so this join does not wait.
    werker_.join();
    klok_->stop();
    SimuleerKnop->setEnabled(true);
    StopKnop->setEnabled(false);
    std::unique_ptr<TBeeld> b = std::move(nieuw_);
    // An aborted run leaves uitkomst_, getekend_ and the charts of the previous run.
    if (b->Afgebroken) {
        Voortgang->setValue(0);
        MeldingLabel->setText(QStringLiteral("Afgebroken; de vorige uitkomst blijft staan."));
        return;
    }
    Voortgang->setValue(1000);
    uitkomst_ = std::move(b);
    // The drawn run keeps its own model and settings, because the next run replaces kopie_ and
    // instelling_, and ToonStap must replay exactly what is drawn.
    getekendModel_ = std::make_unique<TFuzzyModel>(*kopie_);
    getekend_ = instelling_;
    // No step is chosen in the new picture.
    gekozen_ = -1;
    Teken();
}

// Replaces both charts' series and axes with those of uitkomst_ and writes the figures; the step
// panel is cleared since no step is chosen yet.
void TSimulatieForm::Teken() {
    const TBeeld& b = *uitkomst_;
    const double eind = static_cast<double>(b.Stappen) * b.Dt;
    const auto [yLo, yHi] = Marge(b.YMin, b.YMax);
    const auto [uLo, uHi] = Marge(b.UMin, b.UMax);

    const auto Opnieuw = [&](QChartView* view, double lo, double hi, const QString& naam) {
        QChart* chart = view->chart();
        chart->removeAllSeries();
        // removeAllSeries deletes the series, but removed axes are not deleted, hence the explicit
        // delete.
        for (QAbstractAxis* as : chart->axes()) chart->removeAxis(as), delete as;
        auto* x = new QValueAxis;
        x->setTitleText(QStringLiteral("tijd"));
        x->setRange(0, eind);
        // applyNiceNumbers may widen the range, so the bands use the axis's own min and max and
        // fill its full height.
        x->applyNiceNumbers();
        x->setLabelFormat(QStringLiteral("%g"));
        auto* y = new QValueAxis;
        y->setTitleText(naam);
        y->setRange(lo, hi);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%g"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        if (!b.ZonderRegel.empty()) Voeg(chart, Banden(b, y->min(), y->max()), x, y);
        return std::pair{x, y};
    };

    auto [yx, yy] = Opnieuw(YGrafiek, yLo, yHi, QStringLiteral("y"));
    auto* doel = new QLineSeries;
    doel->setName(QStringLiteral("doel"));
    const TSimulatieInstelling& in = getekend_;
    // With a jump the set-point line has a vertical edge at SprongStap * Dt.
    doel->append(0, in.Doel);
    if (in.Sprong) {
        const double t = static_cast<double>(in.SprongStap) * b.Dt;
        doel->append(t, in.Doel);
        doel->append(t, in.SprongDoel);
        doel->append(eind, in.SprongDoel);
    } else {
        doel->append(eind, in.Doel);
    }
    doel->setPen(QPen(QColor(200, 60, 40), 1.5, Qt::DashLine));
    Voeg(YGrafiek->chart(), doel, yx, yy);
    auto* y = new QLineSeries;
    y->setName(QStringLiteral("y"));
    for (const auto& [t, w] : b.Y) y->append(t, w);
    y->setPen(QPen(QColor(30, 80, 170), 2));
    Voeg(YGrafiek->chart(), y, yx, yy);

    auto [ux, uy] = Opnieuw(UGrafiek, uLo, uHi, QStringLiteral("u"));
    auto* u = new QLineSeries;
    u->setName(QStringLiteral("u"));
    for (const auto& [t, w] : b.U) u->append(t, w);
    u->setPen(QPen(QColor(40, 130, 60), 2));
    Voeg(UGrafiek->chart(), u, ux, uy);

    // The figures, as the evaluator prints them.
    FigurenLabel->setText(NaarQString(SimulatieRapport(*getekendModel_, b.Figuren)).trimmed());
    const QString samenvatting =
        b.Figuren.StappenZonderRegel == 0
            ? QStringLiteral("bij elke stap vuurde een regel")
            : QStringLiteral("bij %1 stappen vuurde geen regel (gearceerd)")
                  .arg(b.Figuren.StappenZonderRegel);
    YGrafiek->setAccessibleDescription(QStringLiteral("y en doel over de tijd; ") + samenvatting);
    StapLabel->clear();
    UitlegTextEdit->clear();
}

void TSimulatieForm::ToonStap(std::int64_t k) {
    if (!uitkomst_ || Bezig()) return;
    // A click left or right of the data picks the first or last step: -3 becomes 0.
    k = std::clamp<std::int64_t>(k, 0, uitkomst_->Stappen - 1);
    gekozen_ = k;
    // The run is the same to the bit each time: made again up to the step rather than kept.
    TSimulatie sim(*getekendModel_, getekend_);
    TSimulatieStap s;
    // At least one step is taken, and the loop ends with s describing step k; the time this takes
    // grows with k.
    do sim.Stap(s);
    while (s.Stap < k);
    TInferentieToestand binding{};
    const int rijen = KoppelInputs(*getekendModel_, binding);
    QString tekst =
        QStringLiteral("Stap %1, tijd %2: ").arg(k).arg(NaarQString(DecimaalKort(s.Tijd, 4)));
    for (int r = 0; r < rijen; ++r)
        tekst += Naam(getekendModel_->VariabeleLijst[binding.InputRijen[r].Variabele]) +
                 QStringLiteral("=%1 ").arg(s.Invoer[r]);
    tekst += QStringLiteral("— y %1, doel %2, u %3")
                 .arg(NaarQString(DecimaalKort(s.Y, 4)))
                 .arg(s.Doel)
                 .arg(s.U);
    if (!s.Gevuurd) tekst += QStringLiteral(" (geen regel vuurde: u bleef staan)");
    StapLabel->setText(tekst);
    // A plain array of the inputs as the model read them, for Evalueer.
    std::int32_t waarden[MaxInputs] = {};
    for (int r = 0; r < MaxInputs; ++r) waarden[r] = s.Invoer[r];
    QStringList regels;
    // The model is evaluated again on these inputs so LegUit and UitlegRapport can explain the
    // step.
    for (const std::string& r : UitlegRapport(
             *getekendModel_, LegUit(*getekendModel_, Evalueer(*getekendModel_, waarden))))
        regels << NaarQString(r);
    UitlegTextEdit->setPlainText(regels.join(QLatin1Char('\n')));

    // A mark at the chosen time in both charts.
    const double t = static_cast<double>(k) * uitkomst_->Dt;
    for (QChartView* view : {YGrafiek, UGrafiek}) {
        QChart* chart = view->chart();
        // series() returns a copy of the list, so removing while looping is allowed; removeSeries
        // does not delete, hence delete.
        for (QAbstractSeries* serie : chart->series())
            if (serie->objectName() == QStringLiteral("Gekozen"))
                chart->removeSeries(serie), delete serie;
        const auto assen = chart->axes(Qt::Vertical);
        const auto xassen = chart->axes(Qt::Horizontal);
        // A chart Teken has not yet filled has no axes and gets no mark.
        if (assen.isEmpty() || xassen.isEmpty()) continue;
        // Teken makes only QValueAxis axes, which this cast relies on.
        auto* as = static_cast<QValueAxis*>(assen.first());
        auto* streep = new QLineSeries;
        streep->setObjectName(QStringLiteral("Gekozen"));
        streep->setName(QStringLiteral("stap %1").arg(k));
        streep->append(t, as->min());
        streep->append(t, as->max());
        streep->setPen(QPen(Qt::black, 1, Qt::DotLine));
        Voeg(chart, streep, static_cast<QValueAxis*>(xassen.first()), as);
    }
}

// Swallows every mouse press, release and double click on the two plots; a press on a drawn result
// picks the step under the cursor.
bool TSimulatieForm::eventFilter(QObject* object, QEvent* event) {
    const QEvent::Type soort = event->type();
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonRelease &&
        soort != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(object, event);
    for (QChartView* view : {YGrafiek, UGrafiek}) {
        if (object != view->viewport()) continue;
        // The charts only show: every click is the window's, none reaches the chart's items.
        if (soort != QEvent::MouseButtonPress || !uitkomst_) return true;
        const auto* muis = static_cast<QMouseEvent*>(event);
        QChart* chart = view->chart();
        // From viewport to scene to chart coordinates, so plotArea and mapToValue can be used.
        const QPointF plek = chart->mapFromScene(view->mapToScene(muis->position().toPoint()));
        if (chart->plotArea().contains(plek) && !chart->series().isEmpty()) {
            // All series of a chart share its two axes, so the last one serves; time 12.7 with Dt
            // 0.5 gives step 25.
            const QPointF waarde = chart->mapToValue(plek, chart->series().last());
            ToonStap(static_cast<std::int64_t>(std::floor(waarde.x() / uitkomst_->Dt)));
        }
        return true;
    }
    return QDialog::eventFilter(object, event);
}
