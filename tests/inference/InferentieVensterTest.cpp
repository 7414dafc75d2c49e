// The window "Output" driven through its widgets on small models: activation, the three states,
// the fired-rule list, both charts and the outcome.
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>
#include <cstring>
#include <memory>

#include "inference/Evaluatie.h"
#include "inference/InferentieForm.h"
#include "platform/Grafiek.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"

namespace {

// Temp (0) and Vocht (2) are inputs around the output Kachel (1), so binding must skip it.
// At the minimum of both inputs rules 2 and 5 fire, at Temp 15 rules 2, 4 and 5, at Temp 40 rule 4.
MaakModel Basis(int kachelLabels = 3) {
    MaakModel m;
    m.Input("Temp", 0, 40).Label("Koud", -10, 0, 10, 20).Label("Warm", 10, 20, 40, 50);
    m.Output("Kachel", 0, 100);
    // With kachelLabels below 3 the higher output labels are left out. A rule concluding on Midden
    // or Hoog then names a label that does not exist, and the engine does not fire such a rule.
    // The rules stay in the model, so rule numbers do not shift.
    if (kachelLabels > 0) m.Label("Laag", 0, 0, 20, 50);
    if (kachelLabels > 1) m.Label("Midden", 20, 50, 50, 80);
    if (kachelLabels > 2) m.Label("Hoog", 50, 80, 100, 100);
    m.Input("Vocht", 0, 100).Label("Droog", -10, 0, 30, 60).Label("Nat", 40, 70, 100, 110);
    return m;
}

MaakModel MetRegels(MaakModel m) {
    // Each term is {variable, label, connector}, and the KoppelGeen term is the conclusion. Rule 1
    // reads Temp IS Warm EN Vocht IS Nat DAN Kachel IS Laag. Rule 2 is Temp IS Koud DAN Kachel IS
    // Hoog, and rule 3 is Vocht IS Nat DAN Kachel IS Midden. Rule 4 is Temp IS Warm DAN Kachel IS
    // Laag, and rule 5 is Temp IS Koud EN Vocht IS Droog DAN Kachel IS Midden.
    return m.Regel({{0, 1, KoppelEN}, {2, 1, KoppelDAN}, {1, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelDAN}, {1, 2, KoppelGeen}})
        .Regel({{2, 1, KoppelDAN}, {1, 1, KoppelGeen}})
        .Regel({{0, 1, KoppelDAN}, {1, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelEN}, {2, 0, KoppelDAN}, {1, 1, KoppelGeen}});
}

// Only rules that need Vocht IS Nat: nothing fires at the minimum.
TFuzzyModel AlleenNat() {
    // These are rules 1 and 3 of MetRegels, renumbered 1 and 2. Both need Nat, whose degree is 0
    // at Vocht 0.
    return Basis()
        .Regel({{0, 1, KoppelEN}, {2, 1, KoppelDAN}, {1, 0, KoppelGeen}})
        .Regel({{2, 1, KoppelDAN}, {1, 1, KoppelGeen}});
}

// The engine's own evaluation of the model at the given inputs, for comparison.
TEvaluatie Motor(const TFuzzyModel& model, const QList<int>& waarden) {
    // Values are taken by row, not by variable. In Basis the second value goes to Vocht, which is
    // variable 2 but the second bound row.
    const std::vector<std::int32_t> rij(waarden.begin(), waarden.end());
    return Evalueer(model, rij);
}

QList<QPointF> Trapezium(const TFuzzyLabel& l) {
    // A label is drawn as its four corners at heights 0, 1, 1, 0. The chart series are compared
    // point for point against this list.
    return {{double(l.A), 0.0}, {double(l.B), 1.0}, {double(l.C), 1.0}, {double(l.D), 0.0}};
}

QList<QPointF> Punten(const TRegelResultaat& res) {
    // The five points come in the order the engine stores them, which is the order the rule
    // chart's clipped series must follow.
    QList<QPointF> p;
    for (const TPunt& punt : res.Punten) p.append({punt.X, punt.Y});
    return p;
}

QList<QPointF> PuntenVan(QAbstractSeries* serie) {
    // An area series is compared by its upper line. Any other series is read as a line series.
    if (auto* vlak = qobject_cast<QAreaSeries*>(serie)) return vlak->upperSeries()->points();
    return static_cast<QLineSeries*>(serie)->points();
}

// The model outlives the window that holds a reference to it.
struct Venster {
    // The form is built in the body, after the copy in model exists. It is handed that member
    // rather than m, so a test can assign v.model between hide and show and the next visit sees
    // the new model.
    explicit Venster(const TFuzzyModel& m) : model(m) {
        form = std::make_unique<TInferentieForm>(model, nullptr);
    }
    template <typename T>
    T* W(QAnyStringView naam, std::source_location waar = std::source_location::current()) const {
        return Element<T>(form.get(), naam, waar);
    }
    QLabel* Label(const QString& n) const { return W<QLabel>(n); }
    QSpinBox* Spin(int n) const {
        // The spin boxes are numbered from 1, so bound row k is spin box k + 1.
        return W<QSpinBox>(QStringLiteral("CSpinEditVariabele%1").arg(n));
    }
    QListWidget* Lijst() const { return W<QListWidget>(QStringLiteral("OutputRegelsListBox")); }
    QChart* Grafiek(const char* n) const { return W<QChartView>(n)->chart(); }
    QLineEdit* Uitkomst() const { return W<QLineEdit>(QStringLiteral("UitkomstEdit")); }
    QRadioButton* Mom() const { return W<QRadioButton>(QStringLiteral("MOMRadioButton")); }
    QRadioButton* Cog() const { return W<QRadioButton>(QStringLiteral("COGRadioButton")); }
    QComboBox* Implicatie() const { return W<QComboBox>(QStringLiteral("ImplicatieComboBox")); }

    // A real mouse click on OutputButton, so the evaluation goes through the button's click
    // handling as a user's would.
    void Evalueer() const { QTest::mouseClick(W<QPushButton>("OutputButton"), Qt::LeftButton); }
    void KlikRegel(int regel) const {
        QListWidget* lijst = Lijst();
        // Item rectangles are in viewport coordinates, so the click is sent to the viewport at the
        // item's centre.
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(lijst->item(regel)).center());
    }
    QStringList Regels() const {
        QStringList r;
        for (int i = 0; i < Lijst()->count(); ++i) r << Lijst()->item(i)->text();
        return r;
    }
    // The results that every change must hide.
    QList<QWidget*> Resultaten() const {
        // The order here fixes the order of ZichtbareResultaten, which AlleResultaten must match
        // name for name.
        return {Label("RegelsDieVurenLabel"),
                Lijst(),
                W<QChartView>("RegelOutputChart"),
                W<QChartView>("TotaleOutputChart"),
                Label("OutputLabel"),
                Uitkomst()};
    }
    QStringList ZichtbareResultaten() const {
        QStringList r;
        // Only visible widgets are kept, in the order of Resultaten. An evaluation that shows
        // everything therefore yields exactly AlleResultaten, and a change that hides everything
        // yields an empty list.
        for (QWidget* w : Resultaten())
            if (w->isVisible()) r << w->objectName();
        return r;
    }
    QStringList ZichtbareSeries() const {
        QStringList r;
        // Only the total chart is inspected. Its hidden series stay in the chart and are simply
        // left out here.
        for (QAbstractSeries* s : Grafiek("TotaleOutputChart")->series())
            if (s->isVisible()) r << s->objectName();
        return r;
    }

    // This is the copy the form reads. Replacing it while the form is hidden is how tests give a
    // second visit another model.
    TFuzzyModel model;
    std::unique_ptr<TInferentieForm> form;
};

// The degree of a condition "Var IS Label" named in an explanation, at the given input values.
int GraadVan(const TFuzzyModel& m, const QString& term, const QList<int>& waarden) {
    // A term not of the form "Var IS Label" gives -1. A degree is never negative, so -1 fails any
    // comparison with one.
    const QStringList delen = term.split(QStringLiteral(" IS "));
    if (delen.size() != 2) return -1;
    TInferentieToestand t{};
    // Rows are bound afresh so that the value for a variable is looked up by its row index, as the
    // window's spin boxes are. For Vocht in Basis that is waarden[1], not waarden[2].
    const int rijen = KoppelInputs(m, t);
    for (int k = 0; k < rijen; ++k) {
        const TVariabele& v = m.VariabeleLijst[t.InputRijen[k].Variabele];
        if (QString::fromLatin1(v.Naam) != delen[0]) continue;
        for (int l = 0; l < v.AantalLabels; ++l)
            if (QString::fromLatin1(v.Labels[l].Naam) == delen[1])
                return Lidmaatschapsgraad(m, t.InputRijen[k].Variabele, l, waarden.value(k));
    }
    // Outputs have no row, so a term naming Kachel, or an unknown variable or label, ends here.
    return -1;
}

// The conditions an explanation names after `na`, up to `tot`: "A IS x en B IS y".
QStringList Genoemd(const QString& tekst, const QString& na, const QString& tot = QString()) {
    // If na is absent, the list is empty, and callers check for that. Otherwise the text after na
    // is cut at " en ". For example, "vuurt niet: Temp IS Warm en Vocht IS Nat zijn 0" with tot "
    // zijn 0" gives "Temp IS Warm" and "Vocht IS Nat".
    const int van = tekst.indexOf(na);
    if (van < 0) return {};
    QString deel = tekst.mid(van + na.size());
    // tot is only removed when the text ends with it. Otherwise the last condition keeps whatever
    // follows it.
    if (!tot.isEmpty() && deel.endsWith(tot)) deel.chop(tot.size());
    return deel.split(QStringLiteral(" en "));
}

// Shows the tooltip the widget gives at a place, as hovering does.
QString ToolTipBij(QWidget* w, QPoint plek) {
    // The event carries the local position and its global counterpart. sendEvent delivers it at
    // once, so the widget's tooltip handling has run before QToolTip::text is read.
    QHelpEvent hulp(QEvent::ToolTip, plek, w->mapToGlobal(plek));
    QApplication::sendEvent(w, &hulp);
    const QString tekst = QToolTip::text();
    // The tooltip is hidden again so the next call does not read text left from this one.
    QToolTip::hideText();
    return tekst;
}

// Same names and order as Resultaten, because ZichtbareResultaten keeps that order.
const QStringList AlleResultaten = {"RegelsDieVurenLabel", "OutputRegelsListBox",
                                    "RegelOutputChart",    "TotaleOutputChart",
                                    "OutputLabel",         "UitkomstEdit"};

// The model's method codes, and what the window shows for them: the implication's index in the box
// (-1 none) and the two method buttons.
struct TMethodegeval {
    int implicatie;
    int defuzzificatie;
    // gekozen is compared with the combo box's currentIndex, and mom and cog with the buttons'
    // checked state.
    int gekozen;
    bool mom;
    bool cog;
};

}  // namespace

// This registers the struct with the meta-type system so QTest::addColumn and QFETCH can carry it.
// The macro must stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(TMethodegeval)

class InferentieVensterTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    void activatieBindtAlleenDeInputs() {
        TFuzzyModel m = MetRegels(Basis());
        m.VariabeleLijst[0].Min = 5;  // a Min other than a spin box's own start value
        Venster v(m);
        // This is checked before the first show, so the rule chart's title is already set when the
        // form is built.
        QCOMPARE(v.Grafiek("RegelOutputChart")->title(),
                 QStringLiteral("Output van gekozen regel"));
        v.form->show();

        QCOMPARE(v.Label("Variabele1Label")->text(),
                 QStringLiteral("Kies een gefuzzificeerde waarde voor Temp :"));
        QCOMPARE(v.Label("Variabele2Label")->text(),
                 QStringLiteral("Kies een gefuzzificeerde waarde voor Vocht :"));
        for (int n = 1; n <= 5; ++n) {
            // Basis has two inputs around the output, so only the first two label and spin pairs
            // may be visible.
            const bool gebonden = n <= 2;
            QCOMPARE(v.Label(QStringLiteral("Variabele%1Label").arg(n))->isVisible(), gebonden);
            QCOMPARE(v.Spin(n)->isVisible(), gebonden);
        }
        // Each spin box takes its range from the variable's Min and Max and starts at Min.
        QCOMPARE(v.Spin(1)->minimum(), 5);
        QCOMPARE(v.Spin(1)->maximum(), 40);
        QCOMPARE(v.Spin(1)->value(), 5);
        QCOMPARE(v.Spin(2)->minimum(), 0);
        QCOMPARE(v.Spin(2)->maximum(), 100);
        // Before any evaluation none of the six result widgets is shown.
        QCOMPARE(v.ZichtbareResultaten(), QStringList());

        // Another value during this visit; the next visit starts at Min again, in the spin edit
        // and in the evaluation (Temp 30 would fire rule 4, Temp 5 fires rules 2 and 5).
        v.Spin(1)->setValue(30);
        v.Spin(2)->setValue(80);
        v.form->hide();
        v.form->show();
        QCOMPARE(v.Spin(1)->value(), 5);
        QCOMPARE(v.Spin(2)->value(), 0);
        v.Evalueer();
        // Two lines mean the evaluation used 5 and 0, the values restored on showing, not the 30
        // and 80 set before hiding.
        QCOMPARE(v.Regels().size(), 2);
        QVERIFY(v.Regels()[0].startsWith(QStringLiteral("Regel 2 : ")));

        // One input removed between visits: only row 1 is left.
        v.form->hide();
        // The model is swapped while the form is hidden. The form holds a reference to v.model, so
        // the next show binds the one input Druk.
        v.model = MaakModel()
                      .Input("Druk", -10, 10)
                      .Label("Laag", -10, -10, 0, 5)
                      .Output("Klep", 0, 10)
                      .Label("Dicht", 0, 0, 2, 4)
                      .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
        v.form->show();
        QCOMPARE(v.Label("Variabele1Label")->text(),
                 QStringLiteral("Kies een gefuzzificeerde waarde voor Druk :"));
        // Druk runs from -10 to 10, so the single spin box starts at -10.
        QCOMPARE(v.Spin(1)->value(), -10);
        QVERIFY(v.Spin(1)->isVisible());
        for (int n = 2; n <= 5; ++n) QVERIFY(!v.Spin(n)->isVisible());
        QVERIFY(!v.Label("Variabele2Label")->isVisible());
    }

    void activatieToontDeMethodenEnSchrijftNiets_data() {
        QTest::addColumn<TMethodegeval>("geval");
        // Method code 7 is neither method, so neither button is checked. Implication 5 lies beyond
        // the box's entries, so no entry is chosen, while its method 1 still checks the
        // centre-of-gravity button.
        QTest::newRow("Ra, maxima") << TMethodegeval{
            .implicatie = 0, .defuzzificatie = 0, .gekozen = 0, .mom = true, .cog = false};
        QTest::newRow("Rc, zwaartepunt") << TMethodegeval{
            .implicatie = 2, .defuzzificatie = 1, .gekozen = 2, .mom = false, .cog = true};
        QTest::newRow("geen keuze, onbekende methode") << TMethodegeval{
            .implicatie = -1, .defuzzificatie = 7, .gekozen = -1, .mom = false, .cog = false};
        QTest::newRow("implicatie buiten de lijst") << TMethodegeval{
            .implicatie = 5, .defuzzificatie = 1, .gekozen = -1, .mom = false, .cog = true};
    }
    void activatieToontDeMethodenEnSchrijftNiets() {
        QFETCH(TMethodegeval, geval);
        const auto [implicatie, defuzzificatie, gekozen, mom, cog] = geval;
        const TFuzzyModel voor = MetRegels(Basis()).Methoden(implicatie, defuzzificatie);
        Venster v(voor);
        // Two visits: the second must show the same marks after the first visit's changes were
        // undone in the model alone. This shows the window reads the model on each show and keeps
        // no mark of its own.
        for (int bezoek = 0; bezoek < 2; ++bezoek) {
            v.form->show();
            QCOMPARE(v.Implicatie()->currentIndex(), gekozen);
            QCOMPARE(v.Mom()->isChecked(), mom);
            QCOMPARE(v.Cog()->isChecked(), cog);
            // Showing alone must write nothing into the model.
            QVERIFY(v.model == voor);
            // Other marks and another choice during this visit must not survive into the next.
            QTest::mouseClick(mom ? v.Cog() : v.Mom(), Qt::LeftButton);
            Kies(v.Implicatie(), gekozen == 2 ? 1 : gekozen + 1);
            QVERIFY(!(v.model == voor));
            v.form->hide();
            // The model is restored while the form is hidden, so the widgets still carry the other
            // marks when the next show starts.
            v.model = voor;
        }
    }

    // A screen reader hears radio buttons, checked or not, also while neither is checked.
    void methodeKnoppenZijnKeuzerondjesVoorHulptechniek() {
        Venster v(MetRegels(Basis()).Methoden(0, 7));
        // The sequence 7, 1, 7 checks that a button checked on one visit is unchecked again when
        // the model names no method.
        for (int methode : {7, 1, 7}) {
            v.model.DefuzzificatieMethode = methode;
            v.form->show();
            for (QRadioButton* knop : {v.Mom(), v.Cog()}) {
                QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(knop);
                QVERIFY(toegang);
                QCOMPARE(toegang->role(), QAccessible::RadioButton);
                // The accessible checked state must follow the widget's own state, including when
                // it is unchecked.
                QCOMPARE(bool(toegang->state().checked), knop->isChecked());
            }
            QCOMPARE(v.Cog()->isChecked(), methode == 1);
            QVERIFY(!v.Mom()->isChecked());
            v.form->hide();
        }
    }

    // The third label's line stands out from the pale yellow back wall (3 : 1 at least, the
    // contrast asked of graphics) and is still a yellow; the first two were readable already.
    void labelLijnenLeesbaarOpDeAchterwand() {
        Venster v(MetRegels(Basis(3)));
        v.form->show();
        v.Evalueer();
        QChart* grafiek = v.Grafiek("TotaleOutputChart");
        const QColor wand = grafiek->plotAreaBackgroundBrush().color();
        // Relative luminance: each channel is made linear and then weighted. The ratio below is
        // (lighter + 0.05) / (darker + 0.05), so white on black gives 1.05 / 0.05 = 21.
        auto helderheid = [](const QColor& k) {
            auto lineair = [](double c) {
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * lineair(k.redF()) + 0.7152 * lineair(k.greenF()) +
                   0.0722 * lineair(k.blueF());
        };
        for (int j = 0; j < 3; ++j) {
            // The first three series of the total chart are the label lines, one per Kachel label.
            auto* lijn = qobject_cast<QLineSeries*>(grafiek->series()[j]);
            QVERIFY(lijn);
            QVERIFY(lijn->isVisible());
            const double a = helderheid(lijn->pen().color()), b = helderheid(wand);
            const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            QVERIFY2(contrast >= 3.0,
                     qPrintable(QStringLiteral("series %1: contrast %2").arg(j).arg(contrast)));
        }
        // hsvHue is in degrees, and 40 to 65 is taken as yellow. A grey line has hue -1 and fails
        // the check.
        const int tint = qobject_cast<QLineSeries*>(grafiek->series()[2])->pen().color().hsvHue();
        QVERIFY2(tint >= 40 && tint <= 65, qPrintable(QString::number(tint)));
    }

    void methodeKnoppenZijnExclusief() {
        // Method code 7 starts with neither button checked.
        Venster v(MetRegels(Basis()).Methoden(0, 7));
        v.form->show();
        QVERIFY(!v.Mom()->isChecked() && !v.Cog()->isChecked());

        QTest::mouseClick(v.Mom(), Qt::LeftButton);
        // A click writes the button's code into the model at once: maxima is 0 and centre of
        // gravity is 1.
        QCOMPARE(v.model.DefuzzificatieMethode, 0);
        QVERIFY(v.Mom()->isChecked() && !v.Cog()->isChecked());
        // A click on the checked button keeps its mark.
        QTest::mouseClick(v.Mom(), Qt::LeftButton);
        QCOMPARE(v.model.DefuzzificatieMethode, 0);
        QVERIFY(v.Mom()->isChecked() && !v.Cog()->isChecked());

        QTest::mouseClick(v.Cog(), Qt::LeftButton);
        QCOMPARE(v.model.DefuzzificatieMethode, 1);
        QVERIFY(!v.Mom()->isChecked() && v.Cog()->isChecked());

        // The implication: the user's choice goes into the model at once.
        Kies(v.Implicatie(), 1);
        QCOMPARE(v.Implicatie()->currentIndex(), 1);
        // The combo box index is written into the model unchanged as the implication code, and the
        // defuzzification method is left as it was.
        QCOMPARE(v.model.ImplicatieMethode, 1);
        Kies(v.Implicatie(), 2);
        QCOMPARE(v.model.ImplicatieMethode, 2);
        QCOMPARE(v.model.DefuzzificatieMethode, 1);
    }

    void evaluatieToontDeGevuurdeRegels() {
        Venster v(MetRegels(Basis()));
        v.form->show();
        // Both inputs start at their minimum of 0. There Koud and Droog have degree 100, so rules
        // 2 and 5 fire.
        v.Evalueer();

        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);
        QCOMPARE(v.Label("RegelsDieVurenLabel")->text(),
                 QStringLiteral("De volgende regels hebben gevuurd :"));
        QCOMPARE(
            v.Regels(),
            QStringList({"Regel 2 : ALS Temp IS Koud DAN Kachel IS Hoog",
                         "Regel 5 : ALS Temp IS Koud EN Vocht IS Droog DAN Kachel IS Midden"}));
        // The first fired rule is selected on evaluation, so the rule chart has something to show
        // straight away.
        QCOMPARE(v.Lijst()->currentRow(), 0);
        QVERIFY(v.Lijst()->item(0)->isSelected());

        const TInferentieToestand motor = Motor(v.model, {0, 0}).Toestand;
        QChart* regel = v.Grafiek("RegelOutputChart");
        QCOMPARE(regel->title(), QStringLiteral("Bijdrage van regel 2 aan outputvariabele Kachel"));
        // For rule 2, series 0 is its conclusion label Hoog, index 2 of Kachel. Series 1 is the
        // engine's clipped result at index 1.
        QCOMPARE(PuntenVan(regel->series()[0]), Trapezium(v.model.VariabeleLijst[1].Labels[2]));
        QCOMPARE(PuntenVan(regel->series()[1]), Punten(motor.RegelResultaten[1]));

        const QString uitkomst = v.Uitkomst()->text();
        QList<QList<QPointF>> totaal;
        for (QAbstractSeries* s : v.Grafiek("TotaleOutputChart")->series()) totaal << PuntenVan(s);

        // The second line is rule 5: label Midden, index 1, and result index 4.
        v.KlikRegel(1);
        QCOMPARE(regel->title(), QStringLiteral("Bijdrage van regel 5 aan outputvariabele Kachel"));
        QCOMPARE(PuntenVan(regel->series()[0]), Trapezium(v.model.VariabeleLijst[1].Labels[1]));
        QCOMPARE(PuntenVan(regel->series()[1]), Punten(motor.RegelResultaten[4]));
        // Only the rule chart is redrawn.
        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);
        // The outcome and every total-chart series must equal what they were before the click.
        QCOMPARE(v.Uitkomst()->text(), uitkomst);
        for (int i = 0; i < totaal.size(); ++i)
            QCOMPARE(PuntenVan(v.Grafiek("TotaleOutputChart")->series()[i]), totaal[i]);

        // The arrow keys choose a line as well.
        QTest::keyClick(v.Lijst(), Qt::Key_Up);
        QCOMPARE(regel->title(), QStringLiteral("Bijdrage van regel 2 aan outputvariabele Kachel"));
    }

    void wijzigingVerbergtDeResultaten_data() {
        QTest::addColumn<QString>("wijziging");
        QTest::newRow("spin edit 1 een stap omhoog") << "spin1";
        QTest::newRow("spin edit 2 met de muis omhoog") << "spin2";
        QTest::newRow("andere implicatie") << "implicatie";
        QTest::newRow("andere methode") << "methode";
    }
    void wijzigingVerbergtDeResultaten() {
        QFETCH(QString, wijziging);
        // The method starts at maxima, so clicking the centre-of-gravity button is a real change
        // to 1.
        Venster v(MetRegels(Basis()).Methoden(0, 0));
        v.form->show();
        v.Evalueer();
        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);

        if (wijziging == "spin1") {
            // The spin step is one, so one key press moves Temp from 0 to 1.
            QTest::keyClick(v.Spin(1), Qt::Key_Up);
            QCOMPARE(v.Spin(1)->value(), 1);
        } else if (wijziging == "spin2") {
            QSpinBox* spin = v.Spin(2);
            // The up button sits in the upper right corner.
            QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - 4, 4));
            QCOMPARE(spin->value(), 1);
        } else if (wijziging == "implicatie") {
            Kies(v.Implicatie(), 1);
            QCOMPARE(v.model.ImplicatieMethode, 1);
        } else {
            QTest::mouseClick(v.Cog(), Qt::LeftButton);
            QCOMPARE(v.model.DefuzzificatieMethode, 1);
        }
        // Any of the four changes hides all six result widgets. A further evaluation brings them
        // back.
        QCOMPARE(v.ZichtbareResultaten(), QStringList());

        v.Evalueer();
        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);
    }

    void uitkomstIsDieVanDeMotor_data() {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("temp");
        QTest::addColumn<int>("vocht");
        // These are ten rows: two methods times five input pairs, each pair chosen so that some
        // rule fires.
        for (int methode : {0, 1})
            for (auto [temp, vocht] : {std::pair{0, 0}, {15, 0}, {15, 90}, {40, 100}, {7, 35}})
                QTest::addRow("methode %d, Temp %d, Vocht %d", methode, temp, vocht)
                    << methode << temp << vocht;
    }
    void uitkomstIsDieVanDeMotor() {
        QFETCH(int, methode);
        QFETCH(int, temp);
        QFETCH(int, vocht);
        // Implication code 1 is set. The engine gives the same rule results for every implication
        // code.
        Venster v(MetRegels(Basis()).Methoden(1, methode));
        v.form->show();
        v.Spin(1)->setValue(temp);
        v.Spin(2)->setValue(vocht);
        v.Evalueer();

        const TInferentieToestand motor = Motor(v.model, {temp, vocht}).Toestand;
        QVERIFY(motor.ErIsGevuurd);
        QCOMPARE(v.Uitkomst()->text(), QString::number(BerekenUitkomst(v.model, motor)));
        QCOMPARE(v.Label("OutputLabel")->text(), QStringLiteral("Uitkomst van variabele Kachel :"));
        // The expected prefixes are those of the fired rules in rule order. Shown lines are cut to
        // the length of the first prefix, which works because every rule number here has one
        // digit.
        QStringList verwacht;
        for (int r = 0; r < v.model.AantalRegels; ++r)
            if (motor.RegelResultaten[r].Gevuurd)
                verwacht << QStringLiteral("Regel %1 : ").arg(r + 1);
        QStringList getoond;
        for (const QString& regel : v.Regels()) getoond << regel.left(verwacht.value(0).size());
        QCOMPARE(getoond, verwacht);
    }

    void methodeBereiktDeUitkomst() {
        // At the minimum both methods give different numbers; the radio buttons must reach them.
        Venster v(MetRegels(Basis()).Methoden(0, 0));
        v.form->show();
        v.Evalueer();
        const QString maxima = v.Uitkomst()->text();
        QTest::mouseClick(v.Cog(), Qt::LeftButton);
        v.Evalueer();
        QCOMPARE(maxima, QStringLiteral("75"));
        QVERIFY(v.Uitkomst()->text() != maxima);
        // The window's number must be the engine's own outcome under the method now in the model.
        QCOMPARE(v.Uitkomst()->text(), QString::number(Motor(v.model, {0, 0}).Uitkomst));
    }

    void totaleGrafiekToontAlleenDezeEvaluatie_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("temp");
        QTest::addColumn<QStringList>("series");
        // At Temp 40 only Warm is non-zero, so rule 4 fires. At Temp 15 rules 2, 4 and 5 fire.
        // With two labels rule 2 concludes on a missing Hoog, so at Temp 0 only rule 5 fires.
        QTest::newRow("drie labels, Temp 40")
            << 3 << 40 << QStringList{"LineSeries2", "Series2", "Series3", "Series7"};
        QTest::newRow("drie labels, Temp 15")
            << 3 << 15
            << QStringList{"LineSeries2", "Series2", "Series3", "Series5", "Series7", "Series8"};
        QTest::newRow("twee labels, Temp 0")
            << 2 << 0 << QStringList{"LineSeries2", "Series2", "Series8"};
        QTest::newRow("een label, Temp 40") << 1 << 40 << QStringList{"LineSeries2", "Series7"};
    }
    void totaleGrafiekToontAlleenDezeEvaluatie() {
        QFETCH(int, labels);
        QFETCH(int, temp);
        QFETCH(QStringList, series);
        Venster v(MetRegels(Basis(labels)));
        v.form->show();
        // A previous evaluation at other values: rules 2 and 5 as far as their labels exist.
        v.Spin(1)->setValue(temp == 0 ? 40 : 0);
        v.Evalueer();
        v.Spin(1)->setValue(temp);
        v.Evalueer();

        QCOMPARE(v.ZichtbareSeries(), series);
        const QList<QAbstractSeries*> alle = v.Grafiek("TotaleOutputChart")->series();
        // Indices 0 to 2 hold the label lines and index r + 3 the result of rule r, whatever the
        // label count.
        QCOMPARE(alle.size(), 13);
        const TVariabele& kachel = v.model.VariabeleLijst[1];
        for (int j = 0; j < labels; ++j) QCOMPARE(PuntenVan(alle[j]), Trapezium(kachel.Labels[j]));
        const TInferentieToestand motor = Motor(v.model, {temp, 0}).Toestand;
        for (int r = 0; r < v.model.AantalRegels; ++r)
            if (motor.RegelResultaten[r].Gevuurd)
                QCOMPARE(PuntenVan(alle[r + 3]), Punten(motor.RegelResultaten[r]));
    }

    void onderAsVolgtHetBereikVanDeOutput_data() {
        QTest::addColumn<int>("eerstLo");
        QTest::addColumn<int>("eerstHi");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        // The rows move the output range, or flip its sign, between the two visits.
        QTest::newRow("0..100 dan -50..50") << 0 << 100 << -50 << 50;
        QTest::newRow("0..100 dan 200..300") << 0 << 100 << 200 << 300;
        QTest::newRow("200..300 dan 0..100") << 200 << 300 << 0 << 100;
        QTest::newRow("-50..50 dan -300..-200") << -50 << 50 << -300 << -200;
    }
    void onderAsVolgtHetBereikVanDeOutput() {
        QFETCH(int, eerstLo);
        QFETCH(int, eerstHi);
        QFETCH(int, lo);
        QFETCH(int, hi);
        auto metBereik = [](int a, int b) {
            // Labels follow the range: with d = b - a, Laag is a, a, a + d/5, a + d/2. For
            // -300..-200 that is -300, -300, -280, -250. Both rules conclude on Koud, which is 100
            // at Temp 0, so both fire.
            const int d = b - a;
            return MaakModel()
                .Input("Temp", 0, 40)
                .Label("Koud", -10, 0, 10, 20)
                .Output("Kachel", a, b)
                .Label("Laag", a, a, a + d / 5, a + d / 2)
                .Label("Hoog", a + d / 2, a + 4 * d / 5, b, b)
                .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
                .Regel({{0, 0, KoppelDAN}, {1, 1, KoppelGeen}})
                .Model();
        };
        Venster v(metBereik(eerstLo, eerstHi));
        v.form->show();
        v.Evalueer();
        v.form->hide();
        v.model = metBereik(lo, hi);
        v.form->show();
        v.Evalueer();

        // Both charts' bottom axis must span the second model's output range exactly, with nothing
        // kept from the first.
        for (const char* naam : {"RegelOutputChart", "TotaleOutputChart"}) {
            auto* as = qobject_cast<QValueAxis*>(v.Grafiek(naam)->axes(Qt::Horizontal).value(0));
            QVERIFY(as);
            QCOMPARE(as->min(), double(lo));
            QCOMPARE(as->max(), double(hi));
        }
    }

    void geenRegelGevuurd() {
        Venster v(AlleenNat());
        v.form->show();
        v.Evalueer();
        // When no rule fires, only the heading label shows, with the none-fired text.
        QCOMPARE(v.ZichtbareResultaten(), QStringList{"RegelsDieVurenLabel"});
        QCOMPARE(v.Label("RegelsDieVurenLabel")->text(),
                 QStringLiteral("Er heeft geen regel gevuurd"));

        // Fired, then back to an input where nothing fires: nothing of the fired state stays.
        v.Spin(2)->setValue(100);
        v.Evalueer();
        QCOMPARE(v.Regels(), QStringList{"Regel 2 : ALS Vocht IS Nat DAN Kachel IS Midden"});
        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);
        // Setting the spin box is a change, so everything is hidden before the next evaluation.
        v.Spin(2)->setValue(0);
        QCOMPARE(v.ZichtbareResultaten(), QStringList());
        // The evaluation runs twice, so a repeated none-fired evaluation shows the same single
        // label.
        for (int keer = 0; keer < 2; ++keer) {
            v.Evalueer();
            QCOMPARE(v.ZichtbareResultaten(), QStringList{"RegelsDieVurenLabel"});
            QCOMPARE(v.Label("RegelsDieVurenLabel")->text(),
                     QStringLiteral("Er heeft geen regel gevuurd"));
        }
    }

    void regelZonderOutputvariabele() {
        // A file may hold a rule that concludes on an input; the model then has no output to draw.
        Venster v(MaakModel()
                      .Input("Temp", 0, 40)
                      .Label("Koud", -10, 0, 10, 20)
                      .Input("Klep", 0, 10)
                      .Label("Dicht", 0, 0, 2, 4)
                      .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}}));
        v.form->show();
        v.Evalueer();
        QCOMPARE(v.ZichtbareResultaten(), AlleResultaten);
        QCOMPARE(v.Grafiek("RegelOutputChart")->title(),
                 QStringLiteral("Bijdrage van regel 1 aan outputvariabele Klep"));
        // No variable is flagged as output, so the outcome label shows an empty name. The rule
        // chart still names the variable of the rule's conclusion.
        QCOMPARE(v.ZichtbareSeries(), QStringList{"Series4"});
        QCOMPARE(v.Label("OutputLabel")->text(), QStringLiteral("Uitkomst van variabele  :"));
        QCOMPARE(v.Uitkomst()->text(), QString::number(Motor(v.model, {0, 0}).Uitkomst));
    }

    void bijschriftenPassen() {
        // The widest names the model holds, in every caption that shows one.
        const std::string breed(MaxNaamLengte, 'W');
        TFuzzyModel m = MaakModel()
                            .Input(breed, 0, 10)
                            .Label(breed, -1, 0, 5, 10)
                            .Output(breed.substr(0, 9) + "M", 0, 10)
                            .Label(breed, 0, 0, 5, 10)
                            .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
        Venster v(m);
        v.form->show();
        v.Evalueer();
        // Minimum and maximum are equal, so the window has one fixed size.
        QCOMPARE(v.form->minimumSize(), QSize(817, 603));
        QCOMPARE(v.form->maximumSize(), QSize(817, 603));

        // Each caption keeps left of the control beside it and inside its own box.
        const struct {
            const char* naam;
            int rechts;
        } labels[] = {{"Variabele1Label", 448},
                      {"ImplicatieLabel", 744},
                      {"DefuzzificzatieLabel", 817},
                      {"RegelsDieVurenLabel", 817},
                      {"OutputLabel", 752}};
        // Each caption must end left of the given edge, and its size hint must fit inside its own
        // geometry.
        for (const auto& l : labels) {
            QLabel* label = v.Label(QString::fromLatin1(l.naam));
            QVERIFY2(label->geometry().right() < l.rechts, l.naam);
            QVERIFY2(label->sizeHint().width() <= label->width(), l.naam);
            QVERIFY2(label->sizeHint().height() <= label->height(), l.naam);
        }
        QVERIFY(v.Label("RegelsDieVurenLabel")->geometry().bottom() < 160);
        QVERIFY(v.Label("OutputLabel")->geometry().bottom() < 603);
        for (const char* naam : {"MOMRadioButton", "COGRadioButton", "OutputButton"}) {
            auto* knop = v.W<QAbstractButton>(naam);
            QVERIFY2(knop->sizeHint().width() <= knop->width(), naam);
        }
        // List items are 16 pixels high, and the list's font must fit within that height.
        QCOMPARE(v.Lijst()->visualItemRect(v.Lijst()->item(0)).height(), 16);
        QVERIFY(v.Lijst()->fontMetrics().height() <= 16);
    }

    // Enter in a spin edit evaluates, as the window's default button; Page Up moves an input by
    // ten as one change; the crisp outcome is marked on "Totale Output" by a line at its value;
    // the implication box says that its three choices give the same sets.
    void enterPaginaEnDeUitkomstInDeGrafiek() {
        Venster v(MetRegels(Basis()));
        v.form->show();
        // Default-button handling of Return needs the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(v.form.get()));
        QVERIFY(v.W<QPushButton>("OutputButton")->isDefault());
        QVERIFY(v.Implicatie()->toolTip().contains(QStringLiteral("dezelfde")));
        v.Spin(1)->setFocus();
        // Page Up moves the value by ten, as one change, so the results are hidden.
        QTest::keyClick(v.Spin(1), Qt::Key_PageUp);
        QCOMPARE(v.Spin(1)->value(), 10);
        QVERIFY(v.ZichtbareResultaten().isEmpty());
        QTest::keyClick(v.Spin(1), Qt::Key_Return);
        QVERIFY(v.Uitkomst()->isVisible());
        const std::int32_t waarden[] = {10, 0};
        // Inside the test class this is the engine's free Evalueer, not the Venster member of the
        // same name.
        const int u = Evalueer(v.model, waarden).Uitkomst;
        QCOMPARE(v.Uitkomst()->text(), QString::number(u));

        auto* totaal = v.W<TGrafiekView>("TotaleOutputChart");
        QCOMPARE(totaal->Markering(), std::optional<double>(u));
        const QLineF lijn = totaal->MarkeringLijn();
        QVERIFY(std::abs(lijn.x1() - lijn.x2()) < 0.5);
        QVERIFY(lijn.length() > 100);
        // At the value on the axis, between the axis' own ends.
        const QValueAxis* as = totaal->OnderAs();
        const QRectF vlak = totaal->chart()->plotArea();
        // The line's x must be the axis mapping of u. For an axis 0..100, a plot area starting at
        // 50 and 400 wide, and u = 75, that is 50 + 0.75 × 400 = 350.
        QVERIFY(std::abs(lijn.x1() - (vlak.left() + (u - as->min()) / (as->max() - as->min()) *
                                                        vlak.width())) < 1.5);
        const QImage beeld = totaal->grab().toImage();
        int blauw = 0;
        // The count covers three pixel columns around the line, each row from top to bottom. More
        // than a third of the line's length in exact blue means it is really drawn.
        for (int y = static_cast<int>(lijn.y1()); y < static_cast<int>(lijn.y2()); ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (beeld.pixelColor(static_cast<int>(lijn.x1()) + dx, y) == QColor(0, 0, 160))
                    ++blauw;
        QVERIFY2(blauw > lijn.length() / 3, qPrintable(QString::number(blauw)));
    }

    // Hovering a fired rule tells its strength and the condition(s) that set it, as the engine
    // formed them; the lines themselves stay as they were.
    void gevuurdeRegelLegtZichUit() {
        Venster v(MetRegels(Basis()));
        v.form->show();
        // At Temp 15 Koud and Warm are both 50, and Droog is 100 at Vocht 0. So rules 2, 4 and 5
        // fire at strength 50, and rule 5's strength is set by Temp IS Koud, not Vocht IS Droog.
        v.Spin(1)->setValue(15);
        v.Evalueer();
        const QList<int> waarden{15, 0};
        const TInferentieToestand t = Motor(v.model, waarden).Toestand;
        QCOMPARE(v.Regels().size(), 3);
        for (int i = 0; i < v.Lijst()->count(); ++i) {
            QListWidgetItem* regel = v.Lijst()->item(i);
            const QString tip =
                ToolTipBij(v.Lijst()->viewport(), v.Lijst()->visualItemRect(regel).center());
            QCOMPARE(tip, regel->toolTip());
            QVERIFY2(tip.startsWith(regel->text().section(QStringLiteral(" : "), 0, 0) + " : "),
                     qPrintable(tip));
            // The rule number is the second word of "Regel n : …", minus one for the result index.
            const int r = regel->text().section(' ', 1, 1).toInt() - 1;
            // The height is stored as degree × 0.01, so a degree of 50 gives 0.5 and rounds back
            // to 50.
            const int sterkte = qRound(t.RegelResultaten[r].Punten[2].Y * 100);
            QVERIFY2(tip.contains(QStringLiteral("sterkte %1").arg(sterkte)), qPrintable(tip));
            const QStringList bepalend = Genoemd(tip, QStringLiteral("bepaald door "));
            QVERIFY2(!bepalend.isEmpty(), qPrintable(tip));
            for (const QString& term : bepalend)
                QCOMPARE(GraadVan(v.model, term, waarden), sterkte);
        }
        // In the fired state the heading label carries no tooltip.
        QVERIFY(v.Label("RegelsDieVurenLabel")->toolTip().isEmpty());
    }

    void geenGevuurdeRegelNoemtPerRegelEenVoorwaardeVanNul() {
        Venster v(AlleenNat());
        v.form->show();
        v.Evalueer();
        QLabel* label = v.Label("RegelsDieVurenLabel");
        QCOMPARE(label->text(), QStringLiteral("Er heeft geen regel gevuurd"));
        const QString tip = ToolTipBij(label, label->rect().center());
        QCOMPARE(tip, label->toolTip());
        // There is one tooltip line per rule, in rule order.
        const QStringList regels = tip.split('\n');
        QCOMPARE(regels.size(), v.model.AantalRegels);
        for (int r = 0; r < regels.size(); ++r) {
            QVERIFY2(regels[r].startsWith(QStringLiteral("Regel %1 : ").arg(r + 1)),
                     qPrintable(regels[r]));
            // The suffix is plural when several conditions are named and singular for one. It is
            // only chopped when the line ends with it.
            const QString nul = regels[r].endsWith(QStringLiteral(" zijn 0"))
                                    ? QStringLiteral(" zijn 0")
                                    : QStringLiteral(" is 0");
            const QStringList genoemd = Genoemd(regels[r], QStringLiteral("vuurt niet: "), nul);
            QVERIFY2(!genoemd.isEmpty(), qPrintable(regels[r]));
            for (const QString& term : genoemd) QCOMPARE(GraadVan(v.model, term, {0, 0}), 0);
        }
        // A later evaluation where rules fire does not keep the explanation of none.
        v.Spin(2)->setValue(90);
        v.Evalueer();
        QCOMPARE(label->text(), QStringLiteral("De volgende regels hebben gevuurd :"));
        QVERIFY(label->toolTip().isEmpty());
    }
};

// This supplies main, which builds the application object and runs each private slot as a test.
// The class declares Q_OBJECT inside this source file, so the moc output is included below.
QTEST_MAIN(InferentieVensterTest)
#include "InferentieVensterTest.moc"
