// The membership editor under the offscreen platform: its real widgets found by name, the model
// behind them, the chart's series, and every way of closing with the three answers.
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>
#include <memory>
#include <optional>
#include <source_location>

#include "Hulp.h"
#include "bestand/Bestandsbeheer.h"
#include "membership/LidmaatschapForm.h"
#include "model/Bestand.h"
#include "platform/QtDialogen.h"
#include "platform/Tekens.h"
#include "support/GescripteDialogen.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"

namespace {

// Drives the membership-function editor window through its real child widgets, found by object
// name, and checks the widgets, the chart's series and axis, the model and the recorded dialogue
// traffic against expected values. Each test builds a TOpstelling, which owns a temporary folder,
// a model, scripted dialogues, the file commands and the window; the file commands and the window
// are built over that model and those dialogues. A test first loads the dialogue queues (names,
// answers, files to open or save), then clicks, steps or scrolls, and then reads back what was
// asked and reported. Afgelezen rebuilds an editor state from the visible controls, so it can be
// compared whole with the window's own Editor(). The closing tests script the save question and
// check the file on disk and the model afterwards.
const QColor Groen(0, 128, 0);
const QColor Rood(255, 0, 0);
const QColor Blauw(0, 0, 255);

// A window over its own model, dialogues and file commands; the template lives in a fresh folder.
struct TOpstelling {
    // When `andereDialogen` is given, both the file commands and the window use it, and the
    // scripted member `dialogen` is left out of the run; the test with real Qt input boxes relies
    // on this.
    explicit TOpstelling(const TFuzzyModel& begin, TDialogen* andereDialogen = nullptr)
        : model(begin),
          sjabloon(map.filePath(QStringLiteral("sjabloon.fld")).toStdString()),
          bestanden(model, andereDialogen ? *andereDialogen : dialogen, sjabloon),
          venster(model, bestanden, andereDialogen ? *andereDialogen : dialogen, nullptr) {
        // The template is written only after the file commands and the window exist. Tests that
        // need real template content overwrite it later and then call FormCreate.
        SchrijfTekst(sjabloon, "0,0,0,0,0,0,0");
    }

    // The function has to return void because QVERIFY returns from the enclosing function when it
    // fails. WriteOnly truncates an existing file, so a second write replaces the content instead
    // of appending to it.
    static void SchrijfTekst(const std::string& pad, const std::string& tekst) {
        QFile f(QString::fromStdString(pad));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tekst.data(), static_cast<qint64>(tekst.size()));
    }
    // An unreadable or missing file yields a fixed marker text, so a comparison with expected
    // content fails visibly instead of matching an empty string.
    static std::string LeesTekst(const std::string& pad) {
        QFile f(QString::fromStdString(pad));
        if (!f.open(QIODevice::ReadOnly)) return "<ontbreekt>";
        return f.readAll().toStdString();
    }

    // Writes `inhoud` as a project file and opens it through the open dialog, so that it is the
    // current file.
    std::string OpenBestand(const TFuzzyModel& inhoud) {
        // The file name is fixed, so a second call in the same setup overwrites the same file.
        const std::string pad = map.filePath(QStringLiteral("oven.FLB")).toStdString();
        SchrijfTekst(pad, SchrijfBestand(inhoud));
        // The path is queued before BestandOpenen runs, because the open command takes its file
        // from the scripted open dialogue.
        dialogen.teOpenen.push_back(pad);
        // An empty string means opening failed; callers check it with QVERIFY before going on.
        if (!bestanden.BestandOpenen(false)) return "";
        return pad;
    }

    // Passes the caller's source location on to Element, so a failed lookup points at the line of
    // the test that asked for the widget.
    template <typename T>
    T* Kind(const char* naam, std::source_location waar = std::source_location::current()) {
        return Element<T>(&venster, naam, waar);
    }
    QChart* Grafiek() { return Kind<QChartView>("MembershipChart")->chart(); }
    // Series are found by their object name "Series<n>" with n starting at 1, not by their
    // position in the chart. qFatal is used because QVERIFY cannot be used in a function that
    // returns a value, and a missing series ends the whole run.
    QLineSeries* Serie(int nummer) {
        for (QAbstractSeries* s : Grafiek()->series())
            if (s->objectName() == QStringLiteral("Series%1").arg(nummer))
                return qobject_cast<QLineSeries*>(s);
        qFatal("no series %d", nummer);
        return nullptr;
    }
    // Returns null when the chart has no horizontal axis or when its first one is not a
    // QValueAxis.
    QValueAxis* AsX() {
        return qobject_cast<QValueAxis*>(Grafiek()->axes(Qt::Horizontal).value(0));
    }
    // Markers of hidden series stay in the legend but are not visible, so only the labels of
    // visible markers count.
    QStringList ZichtbareLegenda() {
        QStringList namen;
        for (QLegendMarker* m : Grafiek()->legend()->markers())
            if (m->isVisible()) namen << m->label();
        return namen;
    }
    QStringList Items(const char* naam) {
        QStringList items;
        QComboBox* c = Kind<QComboBox>(naam);
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items;
    }
    // The controls read back as an editor state; the axis's setting count is not visible.
    TLidmaatschapEditor Afgelezen() {
        // The window's own state is read only for what the controls cannot show: the axis's Gezet
        // flag and the fallback values for split groups.
        const TLidmaatschapEditor& e = venster.Editor();
        auto box = [this](const char* naam) {
            QComboBox* c = Kind<QComboBox>(naam);
            // `isHidden` rather than `isVisible` is used here, so the flag reflects the widget's
            // own setting even before the window is first shown, as in the "building" check.
            TKeuzeBox b{.Items = {}, .Gekozen = c->currentIndex(), .Getoond = !c->isHidden()};
            for (int i = 0; i < c->count(); ++i)
                b.Items.push_back(NaarCp1252(c->itemText(i)).value_or("?"));
            return b;
        };
        // Like the combo boxes, this uses the widget's own hidden flag, not its effective
        // visibility, so it works before the window is shown.
        auto getoond = [this](const char* naam) { return !Kind<QWidget>(naam)->isHidden(); };
        auto checked = [this](const char* naam) { return Kind<QRadioButton>(naam)->isChecked(); };
        // The axis bounds are truncated to int to match the editor's integer bounds.
        TLidmaatschapEditor a{
            .Variabelen = box("VariabeleComboBox"),
            .NieuweVariabeleAan = Aan("NieuweVariabeleButton"),
            .VerwijderVariabeleAan = Aan("VerwijderVariabeleButton"),
            .HernoemVariabeleAan = Aan("HernoemVariabeleButton"),
            .Min = Waarde("MinCSpinEdit"),
            .Max = Waarde("MaxCSpinEdit"),
            .InputAan = checked("InputRadioButton"),
            .OutputAan = checked("OutputRadioButton"),
            .LabelPanelGetoond = getoond("LabelPanel"),
            .Labels = box("LabelComboBox"),
            .Punten = {Waarde("A_CSpinEdit"), Waarde("B_CSpinEdit"), Waarde("C_CSpinEdit"),
                       Waarde("D_CSpinEdit")},
            .NieuwLabelAan = Aan("NieuweLabelButton"),
            .VerwijderLabelAan = Aan("VerwijderLabelButton"),
            .HernoemLabelAan = Aan("HernoemLabelButton"),
            .As = {.Min = int(AsX()->min()), .Max = int(AsX()->max()), .Gezet = e.As.Gezet},
        };
        // Controls shown together: one that differs from the rest makes the whole group differ
        // from the state.
        auto samen = [&](std::initializer_list<const char*> namen) -> std::optional<bool> {
            // The first name is the reference; `namen` must not be empty, since its first element
            // is read without a check.
            const bool eerste = getoond(*namen.begin());
            for (const char* naam : namen)
                if (getoond(naam) != eerste) return std::nullopt;
            return eerste;
        };
        // For a split group the fallback is the opposite of the editor's flag, so the comparison
        // must fail. For example, if MinLabel is shown but MaxLabel is hidden while the editor
        // says true, the read-back value becomes false.
        a.GrenzenGetoond = samen({"MinLabel", "MinCSpinEdit", "MaxLabel", "MaxCSpinEdit",
                                  "TypeLabel", "InputRadioButton", "OutputRadioButton"})
                               .value_or(!e.GrenzenGetoond);
        // The same rule holds for the point controls: when they are mixed, the label panel's shown
        // flag is set to the opposite of the editor's.
        a.Labels.Getoond =
            samen({"LabelComboBox", "A_Label", "A_CSpinEdit", "B_Label", "B_CSpinEdit", "C_Label",
                   "C_CSpinEdit", "D_Label", "D_CSpinEdit"})
                .value_or(!e.Labels.Getoond);
        // Series j+1 carries label j; the loop covers all MaxLabels series, including hidden ones.
        for (int j = 0; j < MaxLabels; ++j) {
            QLineSeries* s = Serie(j + 1);
            TSerie& serie = a.Series[j];
            serie.Getoond = s->isVisible();
            const QList<QPointF> p = s->points();
            // Only exactly four points are read as a trapezium, taking their x values in order;
            // any other count reads as no points.
            if (p.size() == 4)
                serie.Punten =
                    TTrapezium{int(p[0].x()), int(p[1].x()), int(p[2].x()), int(p[3].x())};
            else
                serie.Punten = std::nullopt;
            serie.Titel = NaarCp1252(s->name()).value_or("?");
        }
        return a;
    }

    // Zichtbaar below uses isVisible, which is true only while the window and every ancestor are
    // shown, unlike the isHidden reads in Afgelezen.
    void Klik(const char* naam) { QTest::mouseClick(Kind<QAbstractButton>(naam), Qt::LeftButton); }
    void Kies(const char* naam, int index) { ::Kies(&venster, naam, index); }
    // One key press on the spin box: an arrow key is one step, Page Up or Page Down a larger jump.
    void Stap(const char* naam, Qt::Key toets) { QTest::keyClick(Kind<QSpinBox>(naam), toets); }
    int Waarde(const char* naam) { return Kind<QSpinBox>(naam)->value(); }
    bool Zichtbaar(const char* naam) { return Kind<QWidget>(naam)->isVisible(); }
    bool Aan(const char* naam) { return Kind<QWidget>(naam)->isEnabled(); }

    // The declaration order matters: `map` must exist before `sjabloon` is built from it, and
    // `dialogen` and `sjabloon` must exist before `bestanden`, which receives both.
    QTemporaryDir map;
    TFuzzyModel model;
    TGescripteDialogen dialogen;
    std::string sjabloon;
    TBestandsbeheer bestanden;
    TLidmaatschapForm venster;
};

// Expected series points: x values a, b, c and d with heights 0, 1, 1 and 0.
QList<QPointF> Trapezium(int a, int b, int c, int d) {
    return {{double(a), 0.0}, {double(b), 1.0}, {double(c), 1.0}, {double(d), 0.0}};
}

// These are the same names that Afgelezen treats as the bounds group.
const char* const BoundControls[] = {"MinLabel",         "MinCSpinEdit", "MaxLabel",
                                     "MaxCSpinEdit",     "TypeLabel",    "InputRadioButton",
                                     "OutputRadioButton"};
// These are the same names that Afgelezen treats as the label points group.
const char* const PuntControls[] = {"LabelComboBox", "A_Label",     "A_CSpinEdit",
                                    "B_Label",       "B_CSpinEdit", "C_Label",
                                    "C_CSpinEdit",   "D_Label",     "D_CSpinEdit"};

}  // namespace

// Qt Test fixture: each private slot is one test case run by QTEST_MAIN, and a slot with a `_data`
// twin runs once per row that the twin adds.
class LidmaatschapVensterTest : public TVensterTest {
    Q_OBJECT
  private Q_SLOTS:
    // Checks the layout before the first showing. Equal minimum and maximum sizes mean the window
    // cannot be resized. The initial axis is 0..24 and the Max spin edit starts at 2, with no
    // variable shown yet.
    void venster() {
        TOpstelling o(MaakModel().Model());
        QCOMPARE(o.venster.windowTitle(), QStringLiteral("Lidmaatschapsfuncties"));
        QCOMPARE(o.venster.size(), QSize(688, 545));
        QCOMPARE(o.venster.minimumSize(), o.venster.maximumSize());
        QCOMPARE(o.Kind<QWidget>("MembershipChart")->geometry(), QRect(0, 0, 688, 337));
        QCOMPARE(o.Grafiek()->title(), QStringLiteral("Lidmaatschapsfuncties"));
        QCOMPARE(o.Kind<QWidget>("LabelPanel")->geometry(), QRect(288, 344, 321, 193));
        QCOMPARE(o.Kind<QWidget>("D_CSpinEdit")->geometry(), QRect(48, 152, 121, 22));
        QCOMPARE(o.Kind<QWidget>("D_CSpinEdit")->parentWidget()->objectName(),
                 QStringLiteral("LabelPanel"));
        QCOMPARE(o.Kind<QPushButton>("OKEnAfsluitenButton")->text(), QStringLiteral("OK"));
        QCOMPARE(o.AsX()->min(), 0.0);
        QCOMPARE(o.AsX()->max(), 24.0);
        QCOMPARE(o.Waarde("MaxCSpinEdit"), 2);
        QVERIFY(!o.Kind<QComboBox>("VariabeleComboBox")->isEditable());
        QVERIFY(!o.Kind<QComboBox>("LabelComboBox")->isEditable());
        for (int n = 1; n <= 3; ++n) QVERIFY(!o.Serie(n)->pointsVisible());
        QCOMPARE(o.Serie(1)->pen().color(), Groen);
        QCOMPARE(o.Serie(2)->pen().color(), Rood);
        QCOMPARE(o.Serie(3)->pen().color(), Blauw);
    }

    // With an empty model only the new-variable button is enabled, and the bounds, the label
    // panel, every series and the legend are hidden, while the chart itself stays visible.
    void openenZonderVariabelen() {
        TOpstelling o(MaakModel().Model());
        o.venster.show();
        QVERIFY(o.Items("VariabeleComboBox").isEmpty());
        QVERIFY(o.Aan("NieuweVariabeleButton"));
        QVERIFY(!o.Aan("VerwijderVariabeleButton"));
        QVERIFY(!o.Aan("HernoemVariabeleButton"));
        for (const char* naam : BoundControls) QVERIFY2(!o.Zichtbaar(naam), naam);
        QVERIFY(!o.Zichtbaar("LabelPanel"));
        for (int n = 1; n <= 3; ++n) QVERIFY(!o.Serie(n)->isVisible());
        QVERIFY(o.ZichtbareLegenda().isEmpty());
        QVERIFY(o.Zichtbaar("MembershipChart"));
    }

    // Every showing starts at the first variable, whatever was selected before, and the axis
    // follows that variable.
    void openenToontEersteVariabeleMetLaatsteLabel() {
        // GekozenVariabele counts from 1: combo index 1 is variable 2, and the first variable
        // reads back as 1.
        TOpstelling o(DrieLabels());
        o.model.GekozenVariabele = 2;
        o.venster.show();
        o.Kies("VariabeleComboBox", 1);
        QCOMPARE(o.model.GekozenVariabele, 2);
        QCOMPARE(o.Waarde("MinCSpinEdit"), -5);
        QVERIFY(o.Kind<QRadioButton>("OutputRadioButton")->isChecked());
        // Hiding and showing again is what resets the choice to the first variable.
        o.venster.hide();
        o.venster.show();

        QCOMPARE(o.model.GekozenVariabele, 1);
        QCOMPARE(o.Items("VariabeleComboBox"), QStringList({"Temp", "Kachel"}));
        QCOMPARE(o.Kind<QComboBox>("VariabeleComboBox")->currentIndex(), 0);
        QCOMPARE(o.Items("LabelComboBox"), QStringList({"Koud", "Lauw", "Heet"}));
        // The label combo box shows the last label, index 2 of three, and its points fill the spin
        // edits.
        QCOMPARE(o.Kind<QComboBox>("LabelComboBox")->currentIndex(), 2);
        QCOMPARE(o.Waarde("A_CSpinEdit"), 23);
        QCOMPARE(o.Waarde("B_CSpinEdit"), 30);
        QCOMPARE(o.Waarde("C_CSpinEdit"), 40);
        QCOMPARE(o.Waarde("D_CSpinEdit"), 40);
        QCOMPARE(o.Waarde("MinCSpinEdit"), 0);
        QCOMPARE(o.Waarde("MaxCSpinEdit"), 40);
        QVERIFY(o.Kind<QRadioButton>("InputRadioButton")->isChecked());
        QVERIFY(!o.Kind<QRadioButton>("OutputRadioButton")->isChecked());
        QCOMPARE(o.AsX()->min(), 0.0);
        QCOMPARE(o.AsX()->max(), 40.0);
        for (const char* naam : BoundControls) QVERIFY2(o.Zichtbaar(naam), naam);
        for (const char* naam : PuntControls) QVERIFY2(o.Zichtbaar(naam), naam);
        QVERIFY(!o.Aan("NieuweLabelButton"));
        QVERIFY(o.Aan("VerwijderLabelButton"));
        QVERIFY(o.Aan("HernoemLabelButton"));
        // Each label has its own series, in label order, whatever label is chosen in the combo
        // box.
        QCOMPARE(o.Serie(1)->points(), Trapezium(0, 0, 10, 18));
        QCOMPARE(o.Serie(2)->points(), Trapezium(14, 19, 22, 27));
        QCOMPARE(o.Serie(3)->points(), Trapezium(23, 30, 40, 40));
        for (int n = 1; n <= 3; ++n) QVERIFY(o.Serie(n)->isVisible());
        QCOMPARE(o.ZichtbareLegenda(), QStringList({"Koud", "Lauw", "Heet"}));
        QVERIFY(o.dialogen.meldingen.empty());
    }

    // The spin edits already show 0 and 2 before the first showing: the axis still moves from
    // its initial 0..24 to the variable's range.
    void asVolgtOokBijOngewijzigdeSpinEdits() {
        // The spin edits already hold 0 and 2, so no value-changed signal fires; the axis still
        // has to be set from the variable when the window is shown.
        TOpstelling o(MaakModel().Input("Klein", 0, 2).Model());
        o.venster.show();
        QCOMPARE(o.AsX()->min(), 0.0);
        QCOMPARE(o.AsX()->max(), 2.0);
    }

    // Points out of order from a file are shown as they are, without a message.
    void puntenUitVolgordeGevenBijTonenGeenMelding() {
        // The variable's bounds are reversed (Min 10, Max 5) and the label's points are out of
        // order, as a file can hold them.
        TOpstelling o(MaakModel().Input("x", 10, 5).Label("rommel", 9, 3, 1, 20).Model());
        o.venster.show();
        QCOMPARE(o.Waarde("B_CSpinEdit"), 3);
        QCOMPARE(o.Serie(1)->points(), Trapezium(9, 3, 1, 20));
        QVERIFY(o.dialogen.meldingen.empty());
        // A real step on such a label gives every message of the failing checks.
        o.Stap("B_CSpinEdit", Qt::Key_Down);
        // Stepping B from 3 to 2 fails three checks at once: 2 is below Min 10, below a = 9 and
        // above c = 1, so there are three messages and B goes back to 3.
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>(
                     {"De waarde kan niet kleiner worden dan de minimum-waarde van de variabele",
                      "De waarde van b kan niet kleiner worden dan de waarde van a",
                      "De waarde van b kan niet groter worden dan de waarde van c"}));
        QCOMPARE(o.Waarde("B_CSpinEdit"), 3);
    }

    void variabeleEnLabelMaken() {
        TOpstelling o(MaakModel().Model());
        o.venster.show();
        // Names are taken in order: the first for the new variable, the second for the new label.
        o.dialogen.namen = {"Temp", "Koud"};

        o.Klik("NieuweVariabeleButton");
        QCOMPARE(o.Items("VariabeleComboBox"), QStringList({"Temp"}));
        QCOMPARE(o.Kind<QComboBox>("VariabeleComboBox")->currentIndex(), 0);
        QCOMPARE(o.Waarde("MinCSpinEdit"), 0);
        // A new variable starts with range 0..1 and the axis follows it.
        QCOMPARE(o.Waarde("MaxCSpinEdit"), 1);
        QCOMPARE(o.AsX()->min(), 0.0);
        QCOMPARE(o.AsX()->max(), 1.0);
        QVERIFY(o.Zichtbaar("LabelPanel"));
        QVERIFY(o.Aan("NieuweLabelButton"));
        QVERIFY(!o.Aan("VerwijderLabelButton"));
        QVERIFY(!o.Aan("HernoemLabelButton"));
        for (const char* naam : PuntControls) QVERIFY2(!o.Zichtbaar(naam), naam);
        QVERIFY(o.Kind<QRadioButton>("InputRadioButton")->isChecked());
        QVERIFY(!o.Kind<QRadioButton>("OutputRadioButton")->isChecked());
        QVERIFY(o.Aan("VerwijderVariabeleButton"));
        QVERIFY(o.Aan("HernoemVariabeleButton"));

        o.Klik("NieuweLabelButton");
        QCOMPARE(o.model.VariabeleLijst[0].AantalLabels, 1);
        QCOMPARE(o.Items("LabelComboBox"), QStringList({"Koud"}));
        for (const char* naam : PuntControls) QVERIFY2(o.Zichtbaar(naam), naam);
        QVERIFY(o.Serie(1)->isVisible());
        // A new label starts with all four points at 0.
        QCOMPARE(o.Serie(1)->points(), Trapezium(0, 0, 0, 0));
        QCOMPARE(o.ZichtbareLegenda(), QStringList({"Koud"}));

        // Widening from the right: D first, then B is held by C.
        o.Stap("D_CSpinEdit", Qt::Key_Up);
        QCOMPARE(o.model.VariabeleLijst[0].Labels[0].D, 1);
        QCOMPARE(o.Serie(1)->points(), Trapezium(0, 0, 0, 1));
        o.Stap("B_CSpinEdit", Qt::Key_Up);
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>(
                     {"De waarde van b kan niet groter worden dan de waarde van c"}));
        QCOMPARE(o.Waarde("B_CSpinEdit"), 0);
        QCOMPARE(o.model.VariabeleLijst[0].Labels[0].B, 0);
        // Both queued names were taken, one by each new-item click.
        QVERIFY(o.dialogen.AllesGebruikt());
    }

    void zesVariabelenZetKnopUit() {
        TOpstelling o(MaakModel().Model());
        o.venster.show();
        o.dialogen.namen = {"a", "b", "c", "d", "e", "f"};
        // Each click takes the next queued name; after the sixth the button is disabled and the
        // last variable is the one shown, at index 5.
        for (int i = 0; i < 6; ++i) o.Klik("NieuweVariabeleButton");
        QCOMPARE(o.model.AantalVariabelen, 6);
        QVERIFY(!o.Aan("NieuweVariabeleButton"));
        QVERIFY(o.Kind<QRadioButton>("OutputRadioButton")->isChecked());
        QCOMPARE(o.Kind<QComboBox>("VariabeleComboBox")->currentIndex(), 5);
    }

    // A refused step puts the control back on the stored value, with one message.
    void weigeringZetBesturingTerug_data() {
        // Each row gives the spin edit, the key to send, the value it must show again and the one
        // message expected. The model for every row is x in 0..10 with the label at 0, 5, 5, 10.
        QTest::addColumn<QString>("besturing");
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("terug");
        QTest::addColumn<QString>("melding");
        // Min from 0 to 1 would lie above point a = 0.
        QTest::newRow("Min boven punt")
            << "MinCSpinEdit" << int(Qt::Key_Up) << 0
            << "De minimum waarde kan niet groter zijn dan een punt in een label";
        // Max from 10 to 9 would lie below point d = 10.
        QTest::newRow("Max onder punt") << "MaxCSpinEdit" << int(Qt::Key_Down) << 10
                                        << "De maximum waarde kan niet kleiner zijn dan een punt "
                                           "in een label";
        QTest::newRow("A onder Min") << "A_CSpinEdit" << int(Qt::Key_Down) << 0
                                     << "De waarde kan niet kleiner worden dan de minimum-waarde "
                                        "van de variabele";
        QTest::newRow("D boven Max") << "D_CSpinEdit" << int(Qt::Key_Up) << 10
                                     << "De waarde kan niet groter worden dan de maximum-waarde "
                                        "van de variabele";
        QTest::newRow("B boven C") << "B_CSpinEdit" << int(Qt::Key_Up) << 5
                                   << "De waarde van b kan niet groter worden dan de waarde van c";
        // Ten steps at once are one change: refused once, with one message.
        QTest::newRow("A tien boven B") << "A_CSpinEdit" << int(Qt::Key_PageUp) << 0
                                        << "De waarde van a kan niet groter worden dan de waarde "
                                           "van b";
        // Page Up moves B from 5 to 15; only the maximum-value message is expected for this row.
        QTest::newRow("B tien boven Max")
            << "B_CSpinEdit" << int(Qt::Key_PageUp) << 5
            << "De waarde kan niet groter worden dan de maximum-waarde van de variabele";
        QTest::newRow("Min tien boven punt")
            << "MinCSpinEdit" << int(Qt::Key_PageUp) << 0
            << "De minimum waarde kan niet groter zijn dan een punt in een label";
    }
    void weigeringZetBesturingTerug() {
        QFETCH(QString, besturing);
        QFETCH(int, toets);
        QFETCH(int, terug);
        QFETCH(QString, melding);
        TOpstelling o(MaakModel().Input("x", 0, 10).Label("vol", 0, 5, 5, 10).Model());
        o.venster.show();
        // A copy taken before the step; the model must compare equal to it afterwards, so a
        // refused step leaves no trace.
        const TFuzzyModel voor = o.model;
        // The QByteArray is kept in a named variable so that its constData stays valid across both
        // calls that use it.
        const QByteArray naam = besturing.toLatin1();
        o.Stap(naam.constData(), static_cast<Qt::Key>(toets));
        QCOMPARE(o.dialogen.meldingen, std::vector<std::string>({melding.toStdString()}));
        QCOMPARE(o.Waarde(naam.constData()), terug);
        QVERIFY(o.model == voor);
        // The axis keeps Max 10, so a refused bound step does not move the chart either.
        QCOMPARE(o.AsX()->max(), 10.0);
    }

    // Page Up is ten steps taken as one change, the wheel one step per notch.
    void paginaEnWielVeranderenHetModel() {
        TOpstelling o(MaakModel().Input("x", 0, 10).Label("l", 2, 3, 4, 5).Model());
        o.venster.show();
        // Page Up on Max is one change of ten steps, from 10 to 20, and the axis follows.
        o.Stap("MaxCSpinEdit", Qt::Key_PageUp);
        QCOMPARE(o.model.VariabeleLijst[0].Max, 20);
        QCOMPARE(o.AsX()->max(), 20.0);
        auto* a = o.Kind<QSpinBox>("A_CSpinEdit");
        // The wheel event is aimed at the middle of the spin box, in local coordinates, with the
        // matching global position.
        const QPointF midden(a->width() / 2.0, a->height() / 2.0);
        // An angle delta of -120 is one notch down, so A goes from 2 to 1 without a message.
        QWheelEvent wiel(midden, a->mapToGlobal(midden), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(a, &wiel);
        QCOMPARE(o.model.VariabeleLijst[0].Labels[0].A, 1);
        QCOMPARE(o.Waarde("A_CSpinEdit"), 1);
        QVERIFY(o.dialogen.meldingen.empty());
    }

    void grensAanpassenVerschuiftDeAs() {
        TOpstelling o(MaakModel().Input("x", 0, 10).Label("l", 2, 3, 4, 5).Model());
        o.venster.show();
        // Max goes from 10 to 11 and Min from 0 to -1; neither crosses a label point (2..5), so
        // both are accepted and the axis widens to -1..11.
        o.Stap("MaxCSpinEdit", Qt::Key_Up);
        o.Stap("MinCSpinEdit", Qt::Key_Down);
        QCOMPARE(o.model.VariabeleLijst[0].Max, 11);
        QCOMPARE(o.model.VariabeleLijst[0].Min, -1);
        QCOMPARE(o.AsX()->min(), -1.0);
        QCOMPARE(o.AsX()->max(), 11.0);
        QVERIFY(o.dialogen.meldingen.empty());
    }

    void soortKnoppen_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<bool>("metOutput");
        QTest::addColumn<bool>("wordtOutput");
        QTest::addColumn<QString>("melding");
        // An empty message column means no message is expected.
        QTest::newRow("naar output") << "OutputRadioButton" << false << true << "";
        QTest::newRow("naar output terwijl er een is")
            << "OutputRadioButton" << true << false
            << "Het maximaal aantal outputvariabelen is bereikt";
        // In Qt a click on a checked button would uncheck it; the kind stays shown.
        QTest::newRow("input nogmaals") << "InputRadioButton" << false << false << "";
    }
    void soortKnoppen() {
        QFETCH(QString, knop);
        QFETCH(bool, metOutput);
        QFETCH(bool, wordtOutput);
        QFETCH(QString, melding);
        // The model is built step by step so that an existing output variable is added only for
        // the rows that need one.
        MaakModel m;
        m.Input("x", 0, 10);
        if (metOutput) m.Output("y", 0, 10);
        TOpstelling o(m.Model());
        o.venster.show();
        o.Klik(knop.toLatin1().constData());
        // IsOutput is compared as an int because it is a small integer field, not a bool.
        QCOMPARE(int(o.model.VariabeleLijst[0].IsOutput), wordtOutput ? 1 : 0);
        QCOMPARE(o.Kind<QRadioButton>("OutputRadioButton")->isChecked(), wordtOutput);
        QCOMPARE(o.Kind<QRadioButton>("InputRadioButton")->isChecked(), !wordtOutput);
        std::vector<std::string> verwacht;
        if (!melding.isEmpty()) verwacht.push_back(melding.toStdString());
        QCOMPARE(o.dialogen.meldingen, verwacht);
    }

    // A screen reader hears radio buttons, also for a kind from a file that is neither.
    void soortKnoppenZijnKeuzerondjesVoorHulptechniek() {
        // Kind 2 is neither input nor output, so neither button is checked, but both must still
        // report the radio-button role and their checked state.
        for (int soort : {2, 1, 0}) {
            TFuzzyModel model = MaakModel().Input("x", 0, 10).Model();
            model.VariabeleLijst[0].IsOutput = static_cast<std::int8_t>(soort);
            TOpstelling o(model);
            o.venster.show();
            auto* input = o.Kind<QRadioButton>("InputRadioButton");
            auto* output = o.Kind<QRadioButton>("OutputRadioButton");
            QCOMPARE(input->isChecked(), soort == 0);
            QCOMPARE(output->isChecked(), soort == 1);
            for (QRadioButton* knop : {input, output}) {
                // The accessibility interface is what a screen reader reads; a null interface
                // would fail the check before its role is read.
                QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(knop);
                QVERIFY(toegang);
                QCOMPARE(toegang->role(), QAccessible::RadioButton);
                QCOMPARE(bool(toegang->state().checked), knop->isChecked());
            }
        }
    }

    // The output a rule concludes on refuses to become an input, and is shown as the output again.
    void inputWeigertDeConclusieVanEenRegel() {
        // The output is added first, so it is variable 0 and is the one shown when the window
        // opens.
        TOpstelling o(MaakModel()
                          .Output("y", 0, 10)
                          .Input("x", 0, 10)
                          .Regel({{1, 0, KoppelDAN}, {0, 0, KoppelGeen}}));
        o.venster.show();
        o.Klik("InputRadioButton");
        // The kind stays 1 in the model and the output button is checked again after the refused
        // click.
        QCOMPARE(int(o.model.VariabeleLijst[0].IsOutput), 1);
        QVERIFY(o.Kind<QRadioButton>("OutputRadioButton")->isChecked());
        QVERIFY(!o.Kind<QRadioButton>("InputRadioButton")->isChecked());
        QCOMPARE(
            o.dialogen.meldingen,
            std::vector<std::string>{
                "Deze variabele is de conclusie van regel 1, \r\nomzetten naar input gaat niet"});
    }

    void hernoemen() {
        TOpstelling o(DrieLabels());
        o.venster.show();
        o.Kies("LabelComboBox", 1);
        // The first name goes to the label, the second to the variable.
        o.dialogen.namen = {"Zacht", "Binnen"};
        o.Klik("HernoemLabelButton");
        QCOMPARE(o.Items("LabelComboBox"), QStringList({"Koud", "Zacht", "Heet"}));
        QCOMPARE(o.Kind<QComboBox>("LabelComboBox")->currentIndex(), 1);
        QCOMPARE(o.ZichtbareLegenda(), QStringList({"Koud", "Zacht", "Heet"}));
        o.Klik("HernoemVariabeleButton");
        QCOMPARE(o.Items("VariabeleComboBox"), QStringList({"Binnen", "Kachel"}));
        QCOMPARE(o.Kind<QComboBox>("VariabeleComboBox")->currentIndex(), 0);
        // The second name request, for the variable, shows the old name in its prompt.
        QCOMPARE(QString::fromStdString(o.dialogen.naamVragen[1].prompt),
                 QStringLiteral("Geef een nieuwe naam voor variabele Temp :"));
    }

    void middelsteLabelVerwijderen() {
        TOpstelling o(DrieLabels());
        o.venster.show();
        o.Kies("LabelComboBox", 1);
        // Choosing the middle label loads its points; A = 14 shows that the change of selection
        // went through.
        QCOMPARE(o.Waarde("A_CSpinEdit"), 14);
        o.Klik("VerwijderLabelButton");

        // After the deletion the selection moves to the first label, whose points then fill the
        // spin edits (A = 0, D = 18).
        QCOMPARE(o.Items("LabelComboBox"), QStringList({"Koud", "Heet"}));
        QCOMPARE(o.Kind<QComboBox>("LabelComboBox")->currentIndex(), 0);
        QCOMPARE(o.Waarde("A_CSpinEdit"), 0);
        QCOMPARE(o.Waarde("D_CSpinEdit"), 18);
        QVERIFY(o.Serie(1)->isVisible());
        QVERIFY(o.Serie(2)->isVisible());
        QVERIFY(!o.Serie(3)->isVisible());
        // Colours belong to series positions, not to labels: Heet moves to series 2 and is drawn
        // red, and series 3 is hidden.
        QCOMPARE(o.Serie(1)->pen().color(), Groen);
        QCOMPARE(o.Serie(2)->pen().color(), Rood);
        QCOMPARE(o.Serie(2)->points(), Trapezium(23, 30, 40, 40));
        QCOMPARE(o.ZichtbareLegenda(), QStringList({"Koud", "Heet"}));
        QVERIFY(o.Aan("NieuweLabelButton"));
    }

    void gebruiktLabelBlijftStaan() {
        TOpstelling o(DrieLabels());
        // One rule is set up so that it refers to the middle label, which makes its deletion
        // refused.
        o.model.AantalRegels = 1;
        o.model.RegelLijst[0] = {2, {{0, 1, KoppelDAN}, {1, 0, KoppelGeen}}};
        o.venster.show();
        o.Kies("LabelComboBox", 1);
        // A copy taken after choosing the label; a refused deletion must leave the model equal to
        // it.
        const TFuzzyModel voor = o.model;
        o.Klik("VerwijderLabelButton");
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>({"Dit label wordt o.a. gebruikt in regel 1, \r\n"
                                           "weggooien van dit label gaat niet"}));
        QVERIFY(o.model == voor);
        QCOMPARE(o.Items("LabelComboBox"), QStringList({"Koud", "Lauw", "Heet"}));
        QCOMPARE(o.Kind<QComboBox>("LabelComboBox")->currentIndex(), 1);
        for (int n = 1; n <= 3; ++n) QVERIFY(o.Serie(n)->isVisible());
    }

    void enigeVariabeleVerwijderen() {
        TOpstelling o(MaakModel().Input("Alleen", 0, 9).Label("l", 0, 1, 2, 3).Model());
        o.venster.show();
        QVERIFY(o.Serie(1)->isVisible());
        // Deleting the only variable returns the window to the empty state: only the new-variable
        // button stays enabled.
        o.Klik("VerwijderVariabeleButton");
        QCOMPARE(o.model.AantalVariabelen, 0);
        QVERIFY(o.Items("VariabeleComboBox").isEmpty());
        QVERIFY(!o.Aan("VerwijderVariabeleButton"));
        QVERIFY(!o.Aan("HernoemVariabeleButton"));
        QVERIFY(o.Aan("NieuweVariabeleButton"));
        for (const char* naam : BoundControls) QVERIFY2(!o.Zichtbaar(naam), naam);
        QVERIFY(!o.Zichtbaar("LabelPanel"));
        QVERIFY(!o.Serie(1)->isVisible());
        QVERIFY(o.ZichtbareLegenda().isEmpty());
    }

    void gebruikteVariabeleBlijftStaan() {
        TOpstelling o(DrieLabels());
        o.model.AantalRegels = 1;
        // This rule refers to the first variable, so deleting it is refused and both variables
        // stay.
        o.model.RegelLijst[0] = {2, {{0, 0, KoppelDAN}, {1, 0, KoppelGeen}}};
        o.venster.show();
        o.Klik("VerwijderVariabeleButton");
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>({"Deze variabele wordt o.a. gebruikt in regel 1, \r\n"
                                           "weggooien van deze variabele gaat niet"}));
        QCOMPARE(o.model.AantalVariabelen, 2);
        QCOMPARE(o.Items("VariabeleComboBox"), QStringList({"Temp", "Kachel"}));
    }

    // After every kind of action the controls and the chart show exactly the editor's state.
    void besturingenTonenDeEditorstaat() {
        TOpstelling o(DrieLabels());
        // Logs which step broke the match before the QVERIFY fails, since the comparison itself
        // only says true or false.
        auto gelijk = [&o](const char* na) {
            const TLidmaatschapEditor afgelezen = o.Afgelezen();
            if (afgelezen == o.venster.Editor()) return true;
            qWarning("controls differ from the editor state after: %s", na);
            return false;
        };
        // Checked before the window is shown, which relies on Afgelezen reading the hidden flags,
        // not effective visibility.
        QVERIFY(gelijk("building"));
        o.venster.show();
        QVERIFY(gelijk("opening"));
        o.Kies("VariabeleComboBox", 1);
        QVERIFY(gelijk("choosing a variable"));
        o.Kies("VariabeleComboBox", 0);
        o.Kies("LabelComboBox", 1);
        QVERIFY(gelijk("choosing a label"));
        o.Stap("B_CSpinEdit", Qt::Key_Up);
        o.Stap("C_CSpinEdit", Qt::Key_Up);
        QVERIFY(gelijk("stepping points"));
        o.Stap("MaxCSpinEdit", Qt::Key_Up);
        // Min from 0 to 1 is refused because the first label has a point at 0; this is the first
        // of the two expected messages.
        o.Stap("MinCSpinEdit", Qt::Key_Up);
        QVERIFY(gelijk("stepping bounds"));
        // Refused because an output variable already exists; this gives the second expected
        // message.
        o.Klik("OutputRadioButton");
        QVERIFY(gelijk("a refused kind"));
        o.Klik("VerwijderLabelButton");
        QVERIFY(gelijk("deleting a label"));
        // One name for the new variable and one for its new label; AllesGebruikt later confirms
        // that both were taken.
        o.dialogen.namen = {"Nieuw", "Vers"};
        o.Klik("NieuweVariabeleButton");
        QVERIFY(gelijk("a new variable"));
        o.Klik("NieuweLabelButton");
        QVERIFY(gelijk("a new label"));
        o.Klik("VerwijderVariabeleButton");
        QVERIFY(gelijk("deleting a variable"));
        QVERIFY(o.dialogen.AllesGebruikt());
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>(
                     {"De minimum waarde kan niet groter zijn dan een punt in een label",
                      "Het maximaal aantal outputvariabelen is bereikt"}));
    }

    // Every way of closing asks the question: Cancel stays, No closes.
    void sluitwegen_data() {
        // The route used to close: 0 is the OK button, 1 is close(), 2 is Escape.
        QTest::addColumn<int>("weg");
        QTest::newRow("OK-knop") << 0;
        QTest::newRow("sluitvak") << 1;
        QTest::newRow("Escape") << 2;
    }
    void sluitwegen() {
        QFETCH(int, weg);
        TOpstelling o(DrieLabels());
        o.venster.show();
        auto sluit = [&] {
            if (weg == 0) o.Klik("OKEnAfsluitenButton");
            if (weg == 1) o.venster.close();
            if (weg == 2) QTest::keyClick(&o.venster, Qt::Key_Escape);
        };
        const TFuzzyModel getoond = o.model;
        // Answers are taken in order: Cancel on the first close keeps the window open, No on the
        // second closes it.
        o.dialogen.antwoorden = {Antwoord::Annuleren, Antwoord::Nee};
        sluit();
        QVERIFY(o.venster.isVisible());
        // After Cancel the model is unchanged, so no reload or save took place.
        QVERIFY(o.model == getoond);
        sluit();
        QVERIFY(!o.venster.isVisible());
        // Each close attempt asks the same question once, so the question is recorded twice.
        QCOMPARE(o.dialogen.vragen,
                 std::vector<std::string>({"Wijzigingen opslaan ?", "Wijzigingen opslaan ?"}));
    }

    void jaSlaatOpEnSluit() {
        TOpstelling o(MaakModel().Model());
        // The setup starts from an empty model; the opened file becomes the current file and fills
        // the model with two variables.
        const std::string pad = o.OpenBestand(DrieLabels());
        QVERIFY(!pad.empty());
        o.venster.show();
        o.dialogen.namen = {"Extra"};
        o.Klik("NieuweVariabeleButton");
        o.dialogen.antwoorden = {Antwoord::Ja};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(!o.venster.isVisible());
        // Yes writes the edited model to the current file, which now holds the added variable,
        // three in all.
        QCOMPARE(TOpstelling::LeesTekst(pad), SchrijfBestand(o.model));
        QCOMPARE(o.model.AantalVariabelen, 3);
    }

    // No throws away what every window changed since the last save, by reading the file again.
    void neeLeestHetBestandOpnieuw() {
        TOpstelling o(MaakModel().Model());
        const std::string pad = o.OpenBestand(DrieLabels());
        QVERIFY(!pad.empty());
        o.venster.show();
        o.dialogen.namen = {"Extra"};
        o.Klik("NieuweVariabeleButton");
        o.Stap("MaxCSpinEdit", Qt::Key_Up);
        // A change made directly on the shared model must also be thrown away by No.
        o.model.ImplicatieMethode = 2;  // as the inference window would
        // The file changed on disk meanwhile: what is read is the file, not a copy in memory.
        TFuzzyModel opSchijf = DrieLabels();
        // The second variable's Max in the file is changed, so the file on disk no longer matches
        // what was first opened.
        opSchijf.VariabeleLijst[1].Max = 77;
        TOpstelling::SchrijfTekst(pad, SchrijfBestand(opSchijf));

        o.dialogen.antwoorden = {Antwoord::Nee};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(!o.venster.isVisible());
        // After No the model equals the changed file, so the reload read the disk, and the current
        // file is still the same path.
        QCOMPARE(SchrijfBestand(o.model), SchrijfBestand(opSchijf));
        QCOMPARE(o.bestanden.HuidigBestand(), pad);
    }

    void neeZonderBestandLeestHetSjabloon() {
        TOpstelling o(MaakModel().Model());
        // The template is given real content before FormCreate, which then makes it the source
        // that No reads back.
        TOpstelling::SchrijfTekst(o.sjabloon, SchrijfBestand(DrieLabels()));
        QVERIFY(o.bestanden.FormCreate());
        o.venster.show();
        // One of the template's two variables is deleted, so the later reload can show that both
        // came back.
        o.Klik("VerwijderVariabeleButton");
        QCOMPARE(o.model.AantalVariabelen, 1);
        o.dialogen.antwoorden = {Antwoord::Nee};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(!o.venster.isVisible());
        QCOMPARE(SchrijfBestand(o.model), SchrijfBestand(DrieLabels()));
    }

    void mislukteOpslagHoudtHetVensterOpen() {
        TOpstelling o(MaakModel().Model());
        const std::string pad = o.OpenBestand(DrieLabels());
        o.venster.show();
        o.dialogen.namen = {"Extra"};
        o.Klik("NieuweVariabeleButton");
        const TFuzzyModel bewerkt = o.model;
        // Every write now fails by returning -1, so saving on Yes cannot succeed.
        o.bestanden.Schrijf = [](int, const void*, std::size_t) -> ssize_t { return -1; };
        o.dialogen.antwoorden = {Antwoord::Ja};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(o.venster.isVisible());
        // The failed save reports one message and keeps the window open with the edited model; the
        // file keeps its old content.
        QCOMPARE(o.dialogen.meldingen.size(), std::size_t{1});
        QVERIFY(o.model == bewerkt);
        QCOMPARE(TOpstelling::LeesTekst(pad), SchrijfBestand(DrieLabels()));
    }

    void opslaanAlsGeannuleerdSluit() {
        TOpstelling o(DrieLabels());
        o.venster.show();
        const TFuzzyModel getoond = o.model;
        o.dialogen.antwoorden = {Antwoord::Ja};
        // No file was opened, so Yes asks for a file name; the save dialogue answers with no file,
        // and the window closes without a message and without changing the model.
        o.dialogen.opTeSlaan = {std::nullopt};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(!o.venster.isVisible());
        QVERIFY(o.dialogen.meldingen.empty());
        QVERIFY(o.model == getoond);
    }

    // "Nee" throws the changes away by reading the file again; when it is gone, the message says
    // why, the editor stays open with the changes, and the program goes on.
    void neeZonderBestandBlijftOpen() {
        TOpstelling o(MaakModel().Model());
        const std::string pad = o.OpenBestand(DrieLabels());
        o.venster.show();
        // The change is made directly on the model, so No would have to throw it away by reading
        // the file again.
        o.model.VariabeleLijst[0].Max = 77;
        const TFuzzyModel bewerkt = o.model;
        QVERIFY(QFile::remove(QString::fromStdString(pad)));
        o.dialogen.antwoorden = {Antwoord::Nee};
        o.Klik("OKEnAfsluitenButton");
        QVERIFY(o.venster.isVisible());
        QCOMPARE(o.dialogen.meldingen,
                 std::vector<std::string>{
                     "File open error bij testbestand openen\r\nBestand bestaat niet"});
        // The reported open error neither ends the program nor resets the model, and the current
        // file is unchanged.
        QVERIFY(!o.dialogen.beeindigd);
        QVERIFY(o.model == bewerkt);
        QCOMPARE(o.bestanden.HuidigBestand(), pad);
    }

    // The real input box: a character outside Windows-1252 reaches the core as a character the
    // name check refuses, not as a '?'.
    void invoervakTekensBuitenWindows1252_data() {
        // Each row gives the typed text, the message expected (empty for none) and the bytes
        // expected in the stored name.
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QByteArray>("opgeslagen");
        const QString geweigerd =
            QStringLiteral("Een naam mag geen komma, spatie of bijzonder teken bevatten");
        QTest::newRow("Griekse letter")
            << QStringLiteral("\u03A9mega") << geweigerd << QByteArray();
        QTest::newRow("buiten het BMP")
            << QStringLiteral("a\U0001F600") << geweigerd << QByteArray();
        QTest::newRow("Windows-1252")
            << QStringLiteral("Caf\u00E9\u20AC") << QString() << QByteArray("Caf\xE9\x80");
        // The eleventh character is not stored, so the first ten are kept without a message.
        QTest::newRow("na tien tekens")
            << QStringLiteral("abcdefghij\u03A9") << QString() << QByteArray("abcdefghij");
    }
    void invoervakTekensBuitenWindows1252() {
        QFETCH(QString, getypt);
        QFETCH(QString, melding);
        QFETCH(QByteArray, opgeslagen);
        // Real Qt dialogues, passed to the setup so that both the file commands and the window
        // show actual modal input and message boxes.
        TQtDialogen qt;
        TOpstelling o(MaakModel().Model(), &qt);
        o.venster.show();
        QStringList getoond;
        // The modal dialogue blocks inside the click, so a timer polls every 5 ms for the active
        // modal widget, fills in and accepts an input box, and records and accepts a message box.
        QTimer bediener;
        bediener.setInterval(5);
        connect(&bediener, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* invoer = qobject_cast<QInputDialog*>(w)) {
                invoer->setTextValue(getypt);
                invoer->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                getoond << box->text();
                box->accept();
            }
        });
        // The timer runs only around the click, so it cannot act on dialogues that other code
        // opens.
        bediener.start();
        o.Klik("NieuweVariabeleButton");
        bediener.stop();
        if (melding.isEmpty()) {
            QVERIFY(getoond.isEmpty());
            QCOMPARE(o.model.AantalVariabelen, 1);
            // The stored name is compared as raw bytes, so the Windows-1252 encoding of the
            // accepted text is checked exactly.
            QCOMPARE(QByteArray(o.model.VariabeleLijst[0].Naam), opgeslagen);
        } else {
            QCOMPARE(getoond, QStringList({melding}));
            QCOMPARE(o.model.AantalVariabelen, 0);
        }
    }
};

// QTEST_MAIN creates the QApplication and runs every slot. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(LidmaatschapVensterTest)
#include "LidmaatschapVensterTest.moc"
