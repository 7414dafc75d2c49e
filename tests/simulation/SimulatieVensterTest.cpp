// The window "Simulatie" driven through its widgets: the charts are the core's run, stretches
// without a rule are hatched bands as in the analysis window, a clicked time explains its step,
// refusals are the core's, a long run stops on request, settings stay while the program runs, and
// the model is never touched. Also opened through the main window's menu.
#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <memory>

#include "analysis/Rapport.h"
#include "app/BasisForm.h"
#include "bestand/Bestandsbeheer.h"
#include "inference/Uitleg.h"
#include "platform/Tekens.h"
#include "platform/Warmtekaart.h"
#include "simulation/Simulatie.h"
#include "simulation/SimulatieForm.h"
#include "support/GescripteDialogen.h"
#include "support/Hoofdvenster.h"
#include "support/MaakModel.h"
#include "support/Simulatieloop.h"
#include "support/VensterTest.h"
#include "support/Voorbeelden.h"
#include "support/Werkmap.h"

namespace {

// y follows the previous u exactly (dt = tau, K = 1, ambient 0); 5 more for an error of 1..5,
// 5 less for -4..-1, nothing fires at 0.
void Typ(QWidget* in, const char* naam, const QString& tekst) {
    // Selecting all first makes the typed text replace the old value instead of being added to it.
    auto* edit = Element<QLineEdit>(in, naam);
    edit->selectAll();
    QTest::keyClicks(edit, tekst);
    QCOMPARE(edit->text(), tekst);
}

// Returns the first series in the chart with this name and type, or nullptr if there is none.
template <typename T>
T* Serie(QChartView* view, const QString& naam) {
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == naam)
            if (auto* t = qobject_cast<T*>(s)) return t;
    return nullptr;
}

// Compares the model's bytes, so any write the window makes into the model object shows up as a
// difference.
bool ZelfdeModel(const TFuzzyModel& a, const TFuzzyModel& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

class SimulatieVensterTest : public TVensterTest {
    Q_OBJECT

    // The hand-worked run of the stepper: to 10, then to 20 from step 5, 11 steps of 0.5.
    void ZetStapper(TSimulatieForm& f) {
        // The edits are numbered from 1, so Parameter4Edit is parameter index 3 (omgeving) and
        // Parameter6Edit is index 5 (dt).
        Typ(&f, "Parameter1Edit", QStringLiteral("1"));    // K
        Typ(&f, "Parameter2Edit", QStringLiteral("0.5"));  // tau
        Typ(&f, "Parameter4Edit", QStringLiteral("0"));    // omgeving
        Typ(&f, "Parameter6Edit", QStringLiteral("0.5"));  // dt
        // Index 1 is the velocity form, as TStuursignaal::Toename in HandInstelling; the expected
        // counts below hold only for that form.
        Kies(&f, "StuursignaalComboBox", 1);
        Element<QSpinBox>(&f, "DoelSpinBox")->setValue(10);
        // A click toggles the box, so it is clicked only while unchecked; that keeps ZetStapper
        // usable on a form that already has the jump on.
        if (!Element<QCheckBox>(&f, "SprongCheckBox")->isChecked())
            QTest::mouseClick(Element<QCheckBox>(&f, "SprongCheckBox"), Qt::LeftButton);
        Element<QSpinBox>(&f, "SprongDoelSpinBox")->setValue(20);
        Element<QSpinBox>(&f, "SprongStapSpinBox")->setValue(5);
        Element<QSpinBox>(&f, "StappenSpinBox")->setValue(11);
    }

    // Waits up to 20 seconds for the run to end and returns false if it is still busy by then.
    static bool Simuleer(TSimulatieForm& f) {
        QTest::mouseClick(Element<QPushButton>(&f, "SimuleerKnop"), Qt::LeftButton);
        return QTest::qWaitFor([&] { return !f.Bezig(); }, 20000);
    }

  private Q_SLOTS:
    void kamerTekentDeRunVanDeKern() {
        TFuzzyModel model = Voorbeeld("kamer.FLB");
        // A copy taken before the run, for the byte comparison at the end.
        const TFuzzyModel voor = model;
        TSimulatieForm f(model, nullptr);
        f.show();
        QCOMPARE(Element<QLabel>(&f, "Koppeling1Label")->text(), QStringLiteral("Fout :"));
        QCOMPARE(Element<QComboBox>(&f, "Koppeling1ComboBox")->currentIndex(), 1);  // e
        QCOMPARE(Element<QComboBox>(&f, "Koppeling2ComboBox")->currentIndex(), 2);  // de
        QVERIFY(!Element<QComboBox>(&f, "Koppeling3ComboBox")->isVisible());
        // These choices, with kamer's defaults, must equal KamerInstelling, because the charts are
        // compared with a core run on those settings.
        Kies(&f, "StuursignaalComboBox", 1);
        Element<QSpinBox>(&f, "DoelSpinBox")->setValue(10);
        QTest::mouseClick(Element<QCheckBox>(&f, "SprongCheckBox"), Qt::LeftButton);
        Element<QSpinBox>(&f, "SprongDoelSpinBox")->setValue(20);
        Element<QSpinBox>(&f, "SprongStapSpinBox")->setValue(100);
        QVERIFY(Simuleer(f));
        QVERIFY(f.Figuren());

        const TSimulatieRun kern = DraaiSimulatie(model, KamerInstelling());
        const std::vector<TSimulatieStap>& stappen = kern.stappen;
        QCOMPARE(Element<QLabel>(&f, "FigurenLabel")->text(),
                 NaarQString(SimulatieRapport(model, kern.figuren)).trimmed());
        auto* y = Serie<QLineSeries>(Element<QChartView>(&f, "YGrafiek"), QStringLiteral("y"));
        auto* u = Serie<QLineSeries>(Element<QChartView>(&f, "UGrafiek"), QStringLiteral("u"));
        QVERIFY(y && u);
        QCOMPARE(y->count(), static_cast<int>(stappen.size()));
        QCOMPARE(u->count(), static_cast<int>(stappen.size()));
        for (std::size_t k = 0; k < stappen.size(); ++k) {
            const int i = static_cast<int>(k);
            QCOMPARE(y->at(i).x(), stappen[k].Tijd);
            // QCOMPARE compares doubles fuzzily, so == is used to demand the exact value of the
            // core.
            QVERIFY(y->at(i).y() == stappen[k].Y);
            QCOMPARE(u->at(i).y(), static_cast<double>(stappen[k].U));
        }
        // Every step fired: no band.
        QVERIFY(!Serie<QAreaSeries>(Element<QChartView>(&f, "YGrafiek"),
                                    TWarmtekaart::GeenRegelTekst()));
        // The run must not have changed any byte of the model.
        QVERIFY(ZelfdeModel(model, voor));
    }

    void bandenEnDeUitlegVanEenGekozenStap() {
        TFuzzyModel model = Stapper();
        TSimulatieForm f(model, nullptr);
        f.show();
        ZetStapper(f);
        QVERIFY(Simuleer(f));
        QVERIFY(f.Figuren());
        QCOMPARE(f.Figuren()->StappenZonderRegel, std::int64_t{7});

        // Steps 2..4 and 7..10 fired nothing: bands over 1..2.5 and 3.5..5.5.
        auto* view = Element<QChartView>(&f, "YGrafiek");
        auto* band = Serie<QAreaSeries>(view, TWarmtekaart::GeenRegelTekst());
        QVERIFY(band);
        QList<double> randen;
        const QList<QPointF> boven = band->upperSeries()->points();
        // A band edge is where two neighbouring upper points share x but differ in y, which is a
        // vertical jump of the hatched area.
        for (int i = 1; i < boven.size(); ++i)
            if (boven[i].x() == boven[i - 1].x() && boven[i].y() != boven[i - 1].y())
                randen << boven[i].x();
        // Step k covers times k * 0.5 to (k + 1) * 0.5, so steps 2..4 give 1..2.5 and steps 7..10
        // give 3.5..5.5.
        QCOMPARE(randen, (QList<double>{1, 2.5, 3.5, 5.5}));
        QCOMPARE(band->brush().textureImage(), TWarmtekaart::GeenRegelBorstel().textureImage());
        QVERIFY(Serie<QAreaSeries>(Element<QChartView>(&f, "UGrafiek"),
                                   TWarmtekaart::GeenRegelTekst()));

        // A click in the middle of step 2 (time 1.25) explains it: nothing fires at an error of 0.
        auto* y = Serie<QLineSeries>(view, QStringLiteral("y"));
        // Maps the data point to chart coordinates against the y series, then to the scene, and
        // below to the viewport that receives the click.
        const QPointF plek = view->chart()->mapToPosition(QPointF(1.25, 5), y);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(view->chart()->mapToScene(plek)));
        QCOMPARE(f.GekozenStap(), std::int64_t{2});
        QVERIFY(Element<QLabel>(&f, "StapLabel")
                    ->text()
                    .startsWith(QStringLiteral("Stap 2, tijd 1: Fout=0 ")));
        QVERIFY(Element<QLabel>(&f, "StapLabel")->text().contains(QStringLiteral("u 10")));
        // The explanation is expected to be the reference evaluation on the step's inputs: the
        // error 0, with the unused inputs at 0.
        const std::int32_t waarden[MaxInputs] = {0, 0, 0, 0, 0};
        QStringList verwacht;
        for (const std::string& r : UitlegRapport(model, LegUit(model, Evalueer(model, waarden))))
            verwacht << NaarQString(r);
        QCOMPARE(Element<QPlainTextEdit>(&f, "UitlegTextEdit")->toPlainText(),
                 verwacht.join(QLatin1Char('\n')));

        // Step 6 (time 3.25) fired: the error of 5 with its rule.
        const QPointF zes = view->chart()->mapToPosition(QPointF(3.25, 5), y);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(view->chart()->mapToScene(zes)));
        QCOMPARE(f.GekozenStap(), std::int64_t{6});
        // Outside the plot area (the chart's corner) chooses nothing.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.GekozenStap(), std::int64_t{6});
        const std::int32_t vijf[MaxInputs] = {5, 0, 0, 0, 0};
        verwacht.clear();
        for (const std::string& r : UitlegRapport(model, LegUit(model, Evalueer(model, vijf))))
            verwacht << NaarQString(r);
        QCOMPARE(Element<QPlainTextEdit>(&f, "UitlegTextEdit")->toPlainText(),
                 verwacht.join(QLatin1Char('\n')));
    }

    void weigeringen_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("stappen");
        QTest::addColumn<QString>("melding");
        QTest::newRow("komma")
            << "Parameter1Edit"
            << "0,5" << 11 << "K: een decimaal getal schrijft u met een punt, niet met een komma";
        QTest::newRow("tau 0") << "Parameter2Edit"
                               << "0" << 11 << "tau moet groter zijn dan 0";
        QTest::newRow("dode tijd")
            << "Parameter3Edit"
            << "1.5" << 11 << "dode_tijd moet een geheel getal van 0 of meer zijn";
        // K is set to 1 unchanged; the refusal comes from the step count of 5, which with the jump
        // at step 5 allows only steps 1 to 4.
        QTest::newRow("sprong na de laatste stap")
            << "Parameter1Edit"
            << "1" << 5
            << "de stap van de sprong moet van 1 tot en met 4 zijn (minder dan het aantal stappen)";
    }

    void weigeringen() {
        QFETCH(QString, edit);
        QFETCH(QString, tekst);
        QFETCH(int, stappen);
        QFETCH(QString, melding);
        TFuzzyModel model = Stapper();
        TSimulatieForm f(model, nullptr);
        f.show();
        ZetStapper(f);
        // Element takes the object name as a char string, hence the conversion to Latin-1.
        Typ(&f, edit.toLatin1().constData(), tekst);
        Element<QSpinBox>(&f, "StappenSpinBox")->setValue(stappen);
        QTest::mouseClick(Element<QPushButton>(&f, "SimuleerKnop"), Qt::LeftButton);
        // A refused setting starts no run, so the form is not busy even right after the click, and
        // there are no figures.
        QVERIFY(!f.Bezig());
        QVERIFY(!f.Figuren());
        QCOMPARE(Element<QLabel>(&f, "MeldingLabel")->text(), melding);
    }

    void instellingenBlijvenEnHetModelNiet() {
        TFuzzyModel model = Voorbeeld("kamer.FLB");
        TSimulatieForm f(model, nullptr);
        f.show();
        Kies(&f, "ProcesComboBox", 1);  // tank
        QCOMPARE(Element<QLabel>(&f, "Parameter1Label")->text(), QStringLiteral("A :"));
        QVERIFY(!Element<QLineEdit>(&f, "Parameter6Edit")->isVisible());
        Typ(&f, "Parameter1Edit", QStringLiteral("2.5"));
        // Index 0 couples the input to y.
        Kies(&f, "Koppeling1ComboBox", 0);  // Fout reads y
        Kies(&f, "MethodeComboBox", 1);
        QVERIFY(Simuleer(f));
        f.hide();

        // Between two openings the model changes: another method, its inputs the other way round
        // and a third one. Each input keeps its signal by name; the new one reads y.
        model = MaakModel()
                    .Input("Delta", -10, 10)
                    .Input("Fout", -30, 30)
                    .Input("Buiten", -20, 40)
                    .Output("Vermogen", -12, 100)
                    .Methoden(ImplicatieRa, MethodeZwaartepunt);
        const TFuzzyModel voor = model;
        f.show();
        QCOMPARE(Element<QComboBox>(&f, "ProcesComboBox")->currentIndex(), 1);
        QCOMPARE(Element<QLineEdit>(&f, "Parameter1Edit")->text(), QStringLiteral("2.5"));
        QCOMPARE(Element<QLabel>(&f, "Koppeling1Label")->text(), QStringLiteral("Delta :"));
        // Delta keeps its de (index 2) and Fout its y (index 0); the new input Buiten starts at y.
        QCOMPARE(Element<QComboBox>(&f, "Koppeling1ComboBox")->currentIndex(), 2);
        QCOMPARE(Element<QComboBox>(&f, "Koppeling2ComboBox")->currentIndex(), 0);
        QCOMPARE(Element<QComboBox>(&f, "Koppeling3ComboBox")->currentIndex(), 0);
        QCOMPARE(Element<QComboBox>(&f, "MethodeComboBox")->currentIndex(), 1);
        // Another process and back: what was typed for each stays.
        Kies(&f, "ProcesComboBox", 0);
        // The first-order fields were never typed in this test, so they show K's default of 0.5
        // and an empty start.
        QCOMPARE(Element<QLineEdit>(&f, "Parameter1Edit")->text(), QStringLiteral("0.5"));
        QVERIFY(Element<QLineEdit>(&f, "Parameter5Edit")->text().isEmpty());  // start: as omgeving
        Kies(&f, "ProcesComboBox", 1);
        QCOMPARE(Element<QLineEdit>(&f, "Parameter1Edit")->text(), QStringLiteral("2.5"));
        // A run with no rules at all: every step holds u, and the model stays as it was.
        QVERIFY(Simuleer(f));
        QVERIFY(f.Figuren());
        // The new model has no labels or rules, so every one of the 1000 steps holds u.
        QCOMPARE(f.Figuren()->StappenZonderRegel, std::int64_t{1000});
        QVERIFY(ZelfdeModel(model, voor));
    }

    void stopBreektEenLangeRunAf() {
        TFuzzyModel model = Voorbeeld("kamer.FLB");
        TSimulatieForm f(model, nullptr);
        f.show();
        // The largest step count allowed, so the run is still busy when Stop is clicked.
        Element<QSpinBox>(&f, "StappenSpinBox")->setValue(10000000);
        QTest::mouseClick(Element<QPushButton>(&f, "SimuleerKnop"), Qt::LeftButton);
        // The run goes on in the background: right after the click the form is busy, Stop is
        // enabled and Simuleer is not.
        QVERIFY(f.Bezig());
        QVERIFY(Element<QPushButton>(&f, "StopKnop")->isEnabled());
        QVERIFY(!Element<QPushButton>(&f, "SimuleerKnop")->isEnabled());
        QTest::mouseClick(Element<QPushButton>(&f, "StopKnop"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !f.Bezig(); }, 20000));
        QVERIFY(!f.Figuren());
        QCOMPARE(Element<QLabel>(&f, "MeldingLabel")->text(),
                 QStringLiteral("Afgebroken; de vorige uitkomst blijft staan."));
        QVERIFY(Element<QPushButton>(&f, "SimuleerKnop")->isEnabled());
        // Closing during a run ends it as well.
        QTest::mouseClick(Element<QPushButton>(&f, "SimuleerKnop"), Qt::LeftButton);
        QVERIFY(f.Bezig());
        // Escape closes the window and the run is over at once, without waiting.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.Bezig());
        QVERIFY(!f.isVisible());
    }

    void menuExtraOpentHetVenster() {
        THoofdvenster<TGescripteDialogen> h;
        const std::string kamer = h.map.Bestand("kamer.FLB");
        // Writes the sample model into the working folder so the open dialog can load it.
        TWerkmap::Schrijf(kamer, VoorbeeldTekst("kamer.FLB"));
        TGescripteDialogen& dialogen = h.dialogen;
        TBasisForm& basis = *h.venster;
        QVERIFY(basis.FormCreate());
        basis.MaakVensters();
        // Without variables (the empty template) the window does not open.
        QVERIFY(!MetModaal([&] { Element<QAction>(&basis, "SimulatieMenukeuze")->trigger(); },
                           [](QWidget*) {}));
        QCOMPARE(dialogen.meldingen,
                 (std::vector<std::string>{"Er zijn nog geen lidmaatschapsfuncties gedefinieerd"}));
        // The scripted open dialog returns this file at the next Open.
        dialogen.teOpenen.push_back(kamer);
        Element<QAction>(&basis, "Open1")->trigger();
        QVERIFY(MetModaal([&] { Element<QAction>(&basis, "SimulatieMenukeuze")->trigger(); },
                          [](QWidget* w) {
                              QCOMPARE(w->objectName(), QStringLiteral("SimulatieForm"));
                              // The window opened on kamer, whose second input is named Delta.
                              QCOMPARE(Element<QLabel>(w, "Koppeling2Label")->text(),
                                       QStringLiteral("Delta :"));
                          }));
    }
};

int main(int argc, char** argv) { return VensterTestOp1280<SimulatieVensterTest>(argc, argv); }
#include "SimulatieVensterTest.moc"
