// The window "Analyse" driven through its widgets: the findings are the core's, the picture's
// cells are the engine's outcomes in the scale's colours, a chosen hole is marked where nothing
// fires, and "Waarom" explains the point. Also through the main window: the model edited in an
// editor shows its new findings when the window opens again.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <functional>
#include <memory>

#include "analysis/Analyse.h"
#include "analysis/AnalyseEditor.h"
#include "analysis/AnalyseForm.h"
#include "analysis/Rapport.h"
#include "app/BasisForm.h"
#include "bestand/Bestandsbeheer.h"
#include "inference/Evaluatie.h"
#include "inference/Uitleg.h"
#include "model/Bestand.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "platform/Warmtekaart.h"
#include "support/GescripteDialogen.h"
#include "support/Hoofdvenster.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"
#include "support/Voorbeelden.h"
#include "support/Werkmap.h"

Q_DECLARE_METATYPE(TFuzzyModel)

namespace {

TFuzzyModel Lees(const std::string& pad) {
    TFuzzyModel m{};
    if (!LeesBestand(m, LeesAlles(pad))) qFatal("cannot read %s", pad.c_str());
    return m;
}

// One input whose single label holds its whole range: every point fires.
TFuzzyModel ZonderGaten() {
    return MaakModel()
        .Input("Druk", 0, 10)
        .Label("Alles", -10, 0, 10, 20)
        .Output("Klep", 0, 100)
        .Label("Half", 20, 40, 60, 80)
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
        .Methoden(0, 1);
}

// Two rules alike, one against them, and a label that is nowhere above 0.
TFuzzyModel MetBevindingen() {
    return MaakModel()
        .Input("A", 0, 20)
        .Label("Laag", 0, 0, 5, 15)
        .Label("Hoog", 5, 15, 20, 20)
        .Label("Dood", 7, 7, 7, 7)
        .Output("U", 0, 10)
        .Label("Klein", 0, 0, 2, 5)
        .Label("Groot", 5, 8, 10, 10)
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelDAN}, {1, 1, KoppelGeen}})
        .Regel({{0, 2, KoppelDAN}, {1, 1, KoppelGeen}});
}

// The engine's outcome at a point, with a method; nullopt where no rule fires.
std::optional<int> Motor(TFuzzyModel m, const QList<int>& waarden, int methode) {
    m.DefuzzificatieMethode = methode;
    const std::vector<std::int32_t> rij(waarden.begin(), waarden.end());
    const TEvaluatie e = Evalueer(m, rij);
    if (!e.Toestand.ErIsGevuurd) return std::nullopt;
    return e.Uitkomst;
}

QPoint Pixel(QPointF p) { return QPoint(qFloor(p.x()), qFloor(p.y())); }

bool IsGeenRegelKleur(QRgb kleur) {
    const QColor c(kleur);
    return c == TWarmtekaart::GeenRegelKleur() || c == TWarmtekaart::ArceringKleur();
}

// Clicks the first line of the list that holds `deel`, as a person does.
void KlikRegel(QListWidget* lijst, const QString& deel) {
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->text().contains(deel)) {
            lijst->scrollToItem(lijst->item(i));
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                              lijst->visualItemRect(lijst->item(i)).center());
            return;
        }
    QFAIL(qPrintable("no line " + deel));
}

struct Venster {
    explicit Venster(const TFuzzyModel& m) : model(m) {
        form = std::make_unique<TAnalyseForm>(model, dialogen, schrijf, nullptr);
        form->show();
    }
    template <typename T>
    T* W(QAnyStringView naam, std::source_location waar = std::source_location::current()) const {
        return Element<T>(form.get(), naam, waar);
    }
    QListWidget* Lijst() const { return W<QListWidget>(QStringLiteral("BevindingenListBox")); }
    TWarmtekaart* Kaart() const { return W<TWarmtekaart>(QStringLiteral("AnalyseKaart")); }
    QSpinBox* Spin(int n) const { return W<QSpinBox>(QStringLiteral("Invoer%1SpinBox").arg(n)); }
    QString Waarom() const {
        return W<QPlainTextEdit>(QStringLiteral("WaaromTextEdit"))->toPlainText();
    }
    QComboBox* Horizontaal() const { return W<QComboBox>(QStringLiteral("HorizontaalComboBox")); }
    QComboBox* Verticaal() const { return W<QComboBox>(QStringLiteral("VerticaalComboBox")); }

    // The lines a person reads, headers left out.
    QStringList Bevindingen() const {
        QStringList r;
        for (int i = 0; i < Lijst()->count(); ++i)
            if (Lijst()->item(i)->flags() & Qt::ItemIsSelectable) r << Lijst()->item(i)->text();
        return r;
    }
    QStringList Koppen() const {
        QStringList r;
        for (int i = 0; i < Lijst()->count(); ++i)
            if (!(Lijst()->item(i)->flags() & Qt::ItemIsSelectable)) r << Lijst()->item(i)->text();
        return r;
    }
    void KlikBevinding(const QString& deel) const { KlikRegel(Lijst(), deel); }
    // Types a value as a person does: select what is there, type, Enter.
    void Typ(int n, int waarde) const {
        QSpinBox* spin = Spin(n);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(waarde));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    QList<int> Punt() const {
        QList<int> p;
        for (int k = 0; k < form->Editor().AantalInvoer; ++k) p << form->Editor().Punt[k];
        return p;
    }

    TFuzzyModel model;
    TGescripteDialogen dialogen;
    TSchrijfFunctie schrijf = [](int fd, const void* data, std::size_t lengte) {
        return ::write(fd, data, lengte);
    };
    std::unique_ptr<TAnalyseForm> form;
};

QStringList KernRapport(const TFuzzyModel& m) {
    QStringList r;
    for (const std::string& regel : AnalyseRapport(m, Analyseer(m))) r << NaarQString(regel);
    return r;
}

// Every cell of the picture against the engine at that point, with the other inputs at the
// window's point; returns the number of cells compared.
int VergelijkCellen(const Venster& v, int methode, int stap = 1) {
    TWarmtekaart* kaart = v.Kaart();
    const QImage beeld = kaart->grab().toImage();
    const auto& xs = kaart->XAs().Waarden;
    const QVector<int> ys = kaart->IsCurve() ? QVector<int>{0} : kaart->YAs().Waarden;
    int vergeleken = 0;
    for (int j = 0; j < ys.size(); j += stap)
        for (int i = 0; i < xs.size(); i += stap) {
            QList<int> punt = v.Punt();
            punt[v.form->Editor().AsX] = xs[i];
            if (v.form->Editor().AsY >= 0) punt[v.form->Editor().AsY] = ys[j];
            const auto verwacht = Motor(v.model, punt, methode);
            const auto getoond = kaart->Waarden()[j * xs.size() + i];
            if (getoond != verwacht) {
                QTest::qFail(qPrintable(QStringLiteral("cell %1,%2").arg(xs[i]).arg(ys[j])),
                             __FILE__, __LINE__);
                return vergeleken;
            }
            if (kaart->IsCurve()) continue;
            const QPointF plek = kaart->Positie(xs[i], ys[j]);
            // The ring of the marked point covers what lies near it.
            if (const auto m = kaart->Markering()) {
                const QPointF d = plek - kaart->Positie(m->x(), m->y());
                if (QPointF::dotProduct(d, d) < 12 * 12) continue;
            }
            const QRgb pixel = beeld.pixel(Pixel(plek));
            const bool goed =
                verwacht ? QColor(pixel) == kaart->KleurVoor(*verwacht) : IsGeenRegelKleur(pixel);
            if (!goed) {
                QTest::qFail(
                    qPrintable(QStringLiteral("colour of cell %1,%2").arg(xs[i]).arg(ys[j])),
                    __FILE__, __LINE__);
                return vergeleken;
            }
            ++vergeleken;
        }
    return vergeleken;
}

}  // namespace

class AnalyseVensterTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    void bevindingenZijnDieVanDeKern_data() {
        QTest::addColumn<TFuzzyModel>("model");
        QTest::addColumn<QStringList>("koppen");
        QTest::newRow("kas") << Voorbeeld("kas.FLB")
                             << QStringList{"Waar geen regel vuurt", "De regels"};
        QTest::newRow("zonder gaten") << ZonderGaten() << QStringList{"Invoer", "De regels"};
        QTest::newRow("bevindingen")
            << MetBevindingen()
            << QStringList{"Waar geen regel vuurt", "Regels die nooit vuren",
                           "Labels die nergens boven 0 komen", "Ongebruikt",
                           "Dubbele en tegenstrijdige regels"};
    }
    void bevindingenZijnDieVanDeKern() {
        QFETCH(TFuzzyModel, model);
        QFETCH(QStringList, koppen);
        Venster v(model);
        QCOMPARE(v.Bevindingen(), KernRapport(model));
        QCOMPARE(v.Koppen(), koppen);
        QCOMPARE(v.Lijst()->accessibleName(), QStringLiteral("Bevindingen"));
    }

    void zonderGatenZegtEenRegelDat() {
        Venster v(ZonderGaten());
        QVERIFY(v.Bevindingen().contains(
            QStringLiteral("Bij elke combinatie van inputwaarden vuurt een regel")));
        QCOMPARE(v.Kaart()->accessibleDescription(),
                 QStringLiteral("Klep over Druk; bij elke waarde vuurt een regel"));
    }

    // Without rules the window opens, and both the list and the picture say that nothing fires.
    void zonderRegelsIsAllesEenGat() {
        TFuzzyModel m = Voorbeeld("kas.FLB");
        m.AantalRegels = 0;
        Venster v(m);
        QVERIFY(v.Koppen().contains(QStringLiteral(
            "Het model heeft nog geen regels: bij geen enkele invoer vuurt een regel")));
        QCOMPARE(v.Bevindingen(), KernRapport(m));
        QCOMPARE(v.Kaart()->accessibleDescription(),
                 QStringLiteral("Raam over Temp en Vocht; bij geen enkele combinatie vuurt een "
                                "regel"));
        QVERIFY(v.Waarom().contains(QStringLiteral("Er heeft geen regel gevuurd")));
    }

    void hetGatIsGemarkeerdOpZijnVoorbeeldpunt() {
        Venster v(Voorbeeld("kas.FLB"));
        const TAnalyse kern = Analyseer(v.model);
        const TGat* gat = nullptr;
        for (const TGat& g : kern.Gaten.Gaten)
            if (g.Bereik[0].Van == 18 && g.Bereik[0].Tot == 24 && g.Bereik[1].Van == 80 &&
                g.Bereik[2].Van == 8)
                gat = &g;
        QVERIFY(gat);
        v.KlikBevinding(QStringLiteral("Temp 18..24, Vocht 80..100, Wind 8..12"));
        QCOMPARE(v.Punt(), (QList<int>{gat->Voorbeeld[0], gat->Voorbeeld[1], gat->Voorbeeld[2]}));
        for (int n = 1; n <= 3; ++n) QCOMPARE(v.Spin(n)->value(), v.Punt()[n - 1]);
        QCOMPARE(v.Horizontaal()->currentText(), QStringLiteral("Temp"));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("Vocht"));
        QCOMPARE(v.Kaart()->Markering(), QPoint(v.Punt()[0], v.Punt()[1]));
        QVERIFY(!Motor(v.model, v.Punt(), v.model.DefuzzificatieMethode));
        const QImage beeld = v.Kaart()->grab().toImage();
        QVERIFY(IsGeenRegelKleur(beeld.pixel(Pixel(v.Kaart()->Positie(v.Punt()[0], v.Punt()[1])))));
        // The whole box is a hole in the picture, and a cell beside it is not.
        for (int temp : {18, 24})
            for (int vocht : {80, 100})
                QVERIFY(IsGeenRegelKleur(beeld.pixel(Pixel(v.Kaart()->Positie(temp, vocht)))));
        QVERIFY(!IsGeenRegelKleur(beeld.pixel(Pixel(v.Kaart()->Positie(26, 90)))));
        QVERIFY(VergelijkCellen(v, v.model.DefuzzificatieMethode) > 41 * 101 - 10);
    }

    // Each cell is the engine's outcome in the scale's colour, for either method and for any
    // value of the input that is not on an axis.
    void cellenZijnDeUitkomstVanDeMotor() {
        Venster v(Voorbeeld("kas.FLB"));
        QCOMPARE(v.model.DefuzzificatieMethode, 1);
        QVERIFY(v.W<QRadioButton>("COGRadioButton")->isChecked());
        v.Typ(3, 6);
        QCOMPARE(v.form->Editor().Punt[2], 6);
        QVERIFY(VergelijkCellen(v, 1) > 41 * 101 - 10);
        QTest::mouseClick(v.W<QRadioButton>("MOMRadioButton"), Qt::LeftButton);
        QVERIFY(VergelijkCellen(v, 0) > 41 * 101 - 10);
        // The window's method is its own: the model keeps its setting.
        QCOMPARE(v.model.DefuzzificatieMethode, 1);
        // Vocht along the curve, Wind across.
        Kies(v.Horizontaal(), 2);
        Kies(v.Verticaal(), 2);
        QCOMPARE(v.Horizontaal()->currentText(), QStringLiteral("Wind"));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("Vocht"));
        QVERIFY(VergelijkCellen(v, 0) > 31 * 101 - 10);
        Kies(v.Verticaal(), 0);
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("(geen)"));
        QVERIFY(v.Kaart()->IsCurve());
        QCOMPARE(v.Kaart()->XAs().Naam, QStringLiteral("Wind"));
        VergelijkCellen(v, 0);
    }

    // Ranges wider than 201 values: at most 201 cells a side, each still the engine's outcome
    // at its whole values, and the point a cell of its own.
    void bredeBereikenHoudenHetPuntEenCel() {
        // The benchmark's model with its inputs over 0..1000 and its rules firing near the middle.
        TFuzzyModel m = Lees(std::string(WERKBANK_BRON) + "/bench/maximaal.FLB");
        for (int k = 0; k < 5; ++k) m.VariabeleLijst[k].Max = 1000;
        Venster v(m);
        v.Typ(3, 50);
        v.Typ(4, 50);
        v.Typ(5, 50);
        TWarmtekaart* kaart = v.Kaart();
        QCOMPARE(kaart->XAs().Waarden.size(), 201);
        QCOMPARE(kaart->YAs().Waarden.size(), 201);
        QVERIFY(VergelijkCellen(v, v.model.DefuzzificatieMethode, 7) > 0);
        const int x = v.Spin(1)->minimum() + 1, y = v.Spin(2)->maximum() - 1;
        v.Typ(1, x);
        v.Typ(2, y);
        QVERIFY(kaart->XAs().Waarden.contains(x));
        QVERIFY(kaart->YAs().Waarden.contains(y));
        QCOMPARE(kaart->Markering(), QPoint(x, y));
        QCOMPARE(kaart->XAs().Waarden.size(), 201);
        QCOMPARE(kaart->YAs().Waarden.size(), 201);
        QVERIFY(VergelijkCellen(v, v.model.DefuzzificatieMethode, 7) > 0);
    }

    // At Temp=20 Vocht=90 Wind=10 nothing fires: for every rule "Waarom" names a condition
    // whose degree there is 0.
    void waaromNoemtPerRegelEenVoorwaardeVanNul() {
        Venster v(Voorbeeld("kas.FLB"));
        v.Typ(1, 20);
        v.Typ(2, 90);
        v.Typ(3, 10);
        const QStringList regels = v.Waarom().split('\n');
        int genoemd = 0;
        for (int r = 1; r <= v.model.AantalRegels; ++r) {
            const QString begin = QStringLiteral("Regel %1 : ").arg(r);
            const auto regel = std::find_if(regels.begin(), regels.end(),
                                            [&](const QString& s) { return s.startsWith(begin); });
            QVERIFY2(regel != regels.end(), qPrintable(begin));
            const int van = regel->indexOf(QStringLiteral("vuurt niet: "));
            QVERIFY2(van >= 0, qPrintable(*regel));
            QString deel = regel->mid(van + 12);
            for (const QString& nul : {QStringLiteral(" is 0"), QStringLiteral(" zijn 0")})
                if (deel.endsWith(nul)) deel.chop(nul.size());
            QVERIFY2(!deel.endsWith('0'), qPrintable(*regel));
            for (const QString& term : deel.split(QStringLiteral(" en "))) {
                const QStringList vl = term.split(QStringLiteral(" IS "));
                QCOMPARE(vl.size(), 2);
                bool gevonden = false;
                // Temp, Vocht and Wind are variables 0, 1 and 2, bound in that order.
                for (int k = 0; k < 3; ++k) {
                    const TVariabele& var = v.model.VariabeleLijst[k];
                    if (QString::fromLatin1(var.Naam) != vl[0]) continue;
                    for (int l = 0; l < var.AantalLabels; ++l)
                        if (QString::fromLatin1(var.Labels[l].Naam) == vl[1]) {
                            QCOMPARE(Lidmaatschapsgraad(v.model, k, l, v.Punt()[k]), 0);
                            gevonden = true;
                        }
                }
                QVERIFY2(gevonden, qPrintable(term));
                ++genoemd;
            }
        }
        QVERIFY(genoemd >= v.model.AantalRegels);
        QVERIFY(v.Waarom().contains(QStringLiteral("Er heeft geen regel gevuurd")));
    }

    // Pointing at a cell tells its inputs and outcome; clicking it makes it the explained point.
    void eenCelAanwijzenEnAanklikken() {
        Venster v(Voorbeeld("kas.FLB"));
        TWarmtekaart* kaart = v.Kaart();
        QVERIFY(QTest::qWaitForWindowExposed(v.form.get()));
        v.Typ(3, 6);
        QTest::mouseMove(kaart, Pixel(kaart->Positie(30, 50)));
        const auto u = Motor(v.model, {30, 50, 6}, 1);
        QVERIFY(u);
        QTRY_COMPARE(v.W<QLabel>("AanwijsLabel")->text(),
                     QStringLiteral("Temp=30 Vocht=50 Wind=6 : Raam = %1").arg(*u));
        QTest::mouseMove(kaart, Pixel(kaart->Positie(0, 0)));
        QTRY_COMPARE(v.W<QLabel>("AanwijsLabel")->text(),
                     QStringLiteral("Temp=0 Vocht=0 Wind=6 : geen regel vuurt"));
        QTest::mouseClick(kaart, Qt::LeftButton, {}, Pixel(kaart->Positie(30, 50)));
        QCOMPARE(v.Punt(), (QList<int>{30, 50, 6}));
        QCOMPARE(v.Spin(1)->value(), 30);
        QCOMPARE(v.Spin(2)->value(), 50);
        QCOMPARE(kaart->Markering(), QPoint(30, 50));
        QStringList verwacht;
        const std::int32_t punt[MaxInputs] = {30, 50, 6};
        for (const std::string& r :
             UitlegRapport(v.model, LegUit(v.model, Evalueer(v.model, punt))))
            verwacht << NaarQString(r);
        QCOMPARE(v.Waarom(), verwacht.join('\n'));
        QVERIFY(v.Waarom().contains(QStringLiteral("Uitkomst van variabele Raam : %1").arg(*u)));
    }

    void eenInputNietOpBeideAssen() {
        Venster v(Voorbeeld("kas.FLB"));
        QCOMPARE(v.Verticaal()->itemText(0), QStringLiteral("(geen)"));
        QCOMPARE(v.Verticaal()->count(), 4);
        Kies(v.Horizontaal(), 1);  // Vocht, which was vertical: Temp goes there
        QCOMPARE(v.Horizontaal()->currentText(), QStringLiteral("Vocht"));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("Temp"));
        Kies(v.Verticaal(), 2);  // Vocht again: it leaves the horizontal axis to Temp
        QCOMPARE(v.Horizontaal()->currentText(), QStringLiteral("Temp"));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("Vocht"));
        QCOMPARE(v.Kaart()->XAs().Naam, QStringLiteral("Temp"));
        QCOMPARE(v.Kaart()->YAs().Naam, QStringLiteral("Vocht"));
    }

    // With one input the picture is its curve, whatever the vertical box is asked.
    void eenInputBlijftEenCurve() {
        Venster v(MaakModel()
                      .Input("Druk", 0, 10)
                      .Label("Laag", 0, 0, 3, 6)
                      .Output("Klep", 0, 100)
                      .Label("Dicht", 0, 0, 20, 40)
                      .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}}));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("(geen)"));
        QVERIFY(v.Kaart()->IsCurve());
        Kies(v.Verticaal(), 1);
        QCOMPARE(v.Horizontaal()->currentText(), QStringLiteral("Druk"));
        QCOMPARE(v.Verticaal()->currentText(), QStringLiteral("(geen)"));
        QVERIFY(v.Kaart()->IsCurve());
        QCOMPARE(v.Kaart()->XAs().Naam, QStringLiteral("Druk"));
        VergelijkCellen(v, 0);
    }

    // A new window: resizable down to a sensible size, ordinary spin boxes that take typed values
    // and only within the input's range, each starting at the middle of its range.
    void vergrootbaarMetTypbareSpinBoxen() {
        TFuzzyModel m = Voorbeeld("kas.FLB");
        m.VariabeleLijst[1].Min = 5;
        Venster v(m);
        QVERIFY(v.form->minimumWidth() >= 640 && v.form->minimumWidth() <= 1000);
        QVERIFY(v.form->minimumHeight() >= 480 && v.form->minimumHeight() <= 700);
        QVERIFY(v.form->maximumWidth() > 2000);
        QCOMPARE(v.Spin(2)->value(), 52);
        QCOMPARE(v.Spin(2)->minimum(), 5);
        QVERIFY(!v.Spin(1)->isReadOnly());
        QVERIFY(!v.Spin(4)->isVisible());
        v.Typ(1, 33);
        QCOMPARE(v.Spin(1)->value(), 33);
        v.Typ(1, 55);  // beyond Max 40: not taken
        QVERIFY(v.Spin(1)->value() <= 40);
        const QSize voor = v.Kaart()->size();
        v.form->resize(v.form->size() + QSize(300, 200));
        QApplication::processEvents();
        QVERIFY(v.Kaart()->width() > voor.width() && v.Kaart()->height() > voor.height());
        v.form->resize(v.form->minimumSize());
        QApplication::processEvents();
        const QRect plot = v.Kaart()->Plotvlak();
        QVERIFY(plot.width() >= 201 && plot.height() >= 201);
    }

    // Each input starts at the middle of its range, so the first explanation is not of a corner
    // where nothing fires; the window with its frame, its status line and its buttons fits the
    // screen's free part (here 1280 x 800), and is made smaller where a panel takes room.
    void openInHetMiddenEnPastOpHetScherm() {
        Venster v(Voorbeeld("kas.FLB"));
        QCOMPARE(v.Punt(), (QList<int>{20, 50, 15}));
        for (int n = 1; n <= 3; ++n) QCOMPARE(v.Spin(n)->value(), v.Punt()[n - 1]);
        QVERIFY(v.Waarom().startsWith(QStringLiteral("Invoer: Temp=20 Vocht=50 Wind=15\n")));
        const QRect vrij = v.form->screen()->availableGeometry();
        QCOMPARE(vrij.size(), QSize(1280, 800));
        QVERIFY2(vrij.contains(v.form->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(v.form->frameGeometry().width())
                                .arg(v.form->frameGeometry().height())));
        for (const char* naam : {"AanwijsLabel", "AfbeeldingOpslaanKnop", "RegelVoorGatKnop"}) {
            QWidget* w = v.W<QWidget>(naam);
            QVERIFY2(w->isVisible(), naam);
            const QRect plek(w->mapTo(v.form.get(), QPoint(0, 0)), w->size());
            QVERIFY2(v.form->rect().contains(plek), naam);
        }
        // A panel of 30 pixels and a title bar of 32: the window gives way, down to its minimum.
        const QMargins kader(4, 32, 4, 4);
        QCOMPARE(PasBinnen({1280, 800}, {900, 600}, {1280, 770}, kader), QSize(1272, 734));
        QCOMPARE(PasBinnen({1280, 800}, {900, 600}, {1920, 1050}, kader), QSize(1280, 800));
        QCOMPARE(PasBinnen({1280, 800}, {900, 600}, {800, 600}, kader), QSize(900, 600));
    }

    // The cause follows each hole in the list, and choosing it chooses that hole.
    void deOorzaakVolgtHetGat() {
        Venster v(Voorbeeld("kas.FLB"));
        const QStringList regels = v.Bevindingen();
        const int gat = static_cast<int>(
            regels.indexOf(QStringLiteral("Geen regel vuurt bij Temp 0, Vocht 0..60, Wind 0..30 "
                                          "(1891 combinaties), bijvoorbeeld Temp=0 Vocht=30 "
                                          "Wind=15")));
        QVERIFY(gat >= 0);
        QCOMPARE(regels[gat + 1],
                 QStringLiteral("  Oorzaak: bij Temp = 0 (MIN) is de graad van elk label 0: een "
                                "label dat bij MIN begint, heeft daar graad 0; maak MIN kleiner "
                                "dan A, of laat het label eerder beginnen"));
        v.KlikBevinding(
            QStringLiteral("geen regel dekt Temp IS Goed EN Vocht IS Nat EN Wind IS "
                           "Matig"));
        QCOMPARE(v.Punt(), (QList<int>{21, 90, 10}));
        QVERIFY(v.form->Editor().GekozenGat >= 0);
        QVERIFY(!Motor(v.model, v.Punt(), v.model.DefuzzificatieMethode));
    }

    // "Regel voor dit gat...": the rule editor opens over the analysis with a rule for the hole
    // in its rows (the strongest label of each input at the example point); the user picks the
    // conclusion and adds it. Back in the analysis the hole is gone and the axes, the method and
    // the point are as they were.
    void eenRegelVoorHetGatSluitHet() {
        THoofdvenster<TGescripteDialogen> h;
        const std::string kas = h.map.Bestand("kas.FLB");
        TWerkmap::Schrijf(kas, VoorbeeldTekst("kas.FLB"));
        TFuzzyModel& model = h.model;
        TGescripteDialogen& dialogen = h.dialogen;
        TBasisForm& basis = *h.venster;
        QVERIFY(basis.FormCreate());
        basis.MaakVensters();
        dialogen.teOpenen.push_back(kas);
        Element<QAction>(&basis, "Open1")->trigger();

        TAnalyseEditor voor, na;
        QStringList rijen, bevindingen;
        int labels = 0;
        dialogen.antwoorden.push_back(Antwoord::Ja);  // save when the rule editor closes
        QVERIFY(MetModaal(
            [&] { Element<QAction>(&basis, "AnalyseMenukeuze")->trigger(); },
            [&](QWidget* w) {
                auto* form = qobject_cast<TAnalyseForm*>(w);
                QVERIFY(form);
                auto* knop = Element<QPushButton>(w, "RegelVoorGatKnop");
                QVERIFY(!knop->isEnabled());
                Kies(w, "HorizontaalComboBox", 2);
                QTest::mouseClick(Element<QRadioButton>(w, "MOMRadioButton"), Qt::LeftButton);
                KlikRegel(Element<QListWidget>(w, "BevindingenListBox"),
                          QStringLiteral("Temp 18..24, Vocht 80..100, Wind 8..12"));
                QVERIFY(knop->isEnabled());
                voor = form->Editor();
                QVERIFY(MetModaal(
                    [&] { QTest::mouseClick(knop, Qt::LeftButton); },
                    [&](QWidget* r) {
                        QCOMPARE(r->objectName(), QStringLiteral("RegelsForm"));
                        for (int rij = 1; rij <= 4; ++rij) {
                            auto box = [&](const char* soort) {
                                return Element<QComboBox>(r, QStringLiteral("%1%2ComboBox")
                                                                 .arg(QLatin1String(soort))
                                                                 .arg(rij));
                            };
                            rijen << box("Variabele")->currentText() + QLatin1Char('/') +
                                         box("Label")->currentText() + QLatin1Char('/') +
                                         (rij < 4 ? box("Koppel")->currentText() : QString());
                        }
                        auto* conclusie = Element<QComboBox>(r, "Label4ComboBox");
                        labels = conclusie->count();
                        Kies(conclusie, 1);
                        QTest::mouseClick(Element(r, "VoegToeKnop"), Qt::LeftButton);
                        QTest::mouseClick(Element(r, "OKEnOvernemenButton"), Qt::LeftButton);
                    }));
                na = form->Editor();
                auto* lijst = Element<QListWidget>(w, "BevindingenListBox");
                for (int i = 0; i < lijst->count(); ++i)
                    if (lijst->item(i)->flags() & Qt::ItemIsSelectable)
                        bevindingen << lijst->item(i)->text();
            }));
        QCOMPARE(rijen, (QStringList{"Temp/Goed/EN", "Vocht/Nat/EN", "Wind/Matig/DAN", "Raam//"}));
        QCOMPARE(labels, 3);
        QCOMPARE(model.AantalRegels, 10);
        QCOMPARE(Lees(kas).AantalRegels, 10);
        TAnalyseEditor verwacht = voor;
        verwacht.GekozenGat = -1;
        QCOMPARE(na, verwacht);
        QCOMPARE(na.AsX, 2);
        QCOMPARE(na.Methode, MethodeMaxima);
        QCOMPARE(bevindingen, KernRapport(model));
        QVERIFY(!bevindingen.join('\n').contains(QStringLiteral("Wind 8..12")));
        QVERIFY(dialogen.meldingen.empty());
    }

    // "Afbeelding opslaan...": the picture with its legend as PNG through the safe save, the
    // place in the message; a place that cannot be written says why and leaves nothing.
    void afbeeldingOpslaan() {
        QTemporaryDir map;
        Venster v(Voorbeeld("kas.FLB"));
        const std::string pad = map.filePath(QStringLiteral("kas")).toStdString();
        v.dialogen.teExporteren.push_back(TBestandKeuze{pad, 0});
        QTest::mouseClick(v.W<QPushButton>("AfbeeldingOpslaanKnop"), Qt::LeftButton);
        const QImage beeld(QString::fromStdString(pad + ".png"));
        QVERIFY(!beeld.isNull());
        QCOMPARE(beeld.size(), v.Kaart()->size());
        QCOMPARE(beeld, v.Kaart()->grab().toImage().convertToFormat(beeld.format()));
        QVERIFY(IsGeenRegelKleur(beeld.pixel(Pixel(v.Kaart()->Positie(0, 0)))));
        QCOMPARE(v.dialogen.meldingen,
                 (std::vector<std::string>{"Afbeelding opgeslagen in " + pad + ".png"}));

        const std::string nergens = map.filePath(QStringLiteral("nergens/kas.png")).toStdString();
        v.dialogen.teExporteren.push_back(TBestandKeuze{nergens, 0});
        QTest::mouseClick(v.W<QPushButton>("AfbeeldingOpslaanKnop"), Qt::LeftButton);
        QCOMPARE(v.dialogen.meldingen.size(), 2u);
        QVERIFY(v.dialogen.meldingen[1].starts_with("De afbeelding is niet opgeslagen.\r\n"));
        QVERIFY(v.dialogen.meldingen[1].size() > 40);
        QVERIFY(!QFile::exists(QString::fromStdString(nergens)));

        v.dialogen.teExporteren.push_back(std::nullopt);  // cancelled
        QTest::mouseClick(v.W<QPushButton>("AfbeeldingOpslaanKnop"), Qt::LeftButton);
        QCOMPARE(v.dialogen.meldingen.size(), 2u);
    }

    // The menu opens the window on the model as it is: edited in the rule editor and saved, it
    // shows the new findings.
    void opnieuwGeopendNaBewerkenToontNieuweBevindingen() {
        THoofdvenster<TGescripteDialogen> h;
        const std::string kas = h.map.Bestand("kas.FLB");
        TWerkmap::Schrijf(kas, VoorbeeldTekst("kas.FLB"));
        TFuzzyModel& model = h.model;
        TGescripteDialogen& dialogen = h.dialogen;
        TBasisForm& basis = *h.venster;
        QVERIFY(basis.FormCreate());
        basis.MaakVensters();
        dialogen.teOpenen.push_back(kas);
        Element<QAction>(&basis, "Open1")->trigger();

        auto modaal = [](QAction* actie, const std::function<void(QWidget*)>& stappen) {
            return MetModaal([actie] { actie->trigger(); }, stappen);
        };
        QStringList voor, na;
        auto lees = [](QWidget* w, QStringList& doel) {
            auto* lijst = Element<QListWidget>(w, "BevindingenListBox");
            for (int i = 0; i < lijst->count(); ++i)
                if (lijst->item(i)->flags() & Qt::ItemIsSelectable) doel << lijst->item(i)->text();
        };
        QAction* analyse = Element<QAction>(&basis, "AnalyseMenukeuze");
        QVERIFY(modaal(analyse, [&](QWidget* w) { lees(w, voor); }));
        QCOMPARE(voor, KernRapport(model));

        // The rule editor: the first rule removed, saved on closing.
        dialogen.antwoorden.push_back(Antwoord::Ja);
        QVERIFY(modaal(Element<QAction>(&basis, "RegelsMenukeuze"), [](QWidget* w) {
            auto* lijst = Element<QListWidget>(w, "RegelsListBox");
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                              lijst->visualItemRect(lijst->item(0)).center());
            QTest::mouseClick(Element(w, "VerwijderKnop"), Qt::LeftButton);
            QTest::mouseClick(Element(w, "OKEnOvernemenButton"), Qt::LeftButton);
        }));
        QCOMPARE(model.AantalRegels, 8);
        QCOMPARE(Lees(kas).AantalRegels, 8);

        QVERIFY(modaal(analyse, [&](QWidget* w) { lees(w, na); }));
        QCOMPARE(na, KernRapport(model));
        QVERIFY(na != voor);
        QVERIFY(dialogen.meldingen.empty());
    }
};

int main(int argc, char** argv) { return VensterTestOp1280<AnalyseVensterTest>(argc, argv); }
#include "AnalyseVensterTest.moc"
