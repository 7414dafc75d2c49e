// The "Regels" window on the offscreen platform, driven through its real controls.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/BasisForm.h"
#include "bestand/Bestandsbeheer.h"
#include "model/Bestand.h"
#include "rules/RegelTekst.h"
#include "rules/RegelsForm.h"
#include "support/GescripteDialogen.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"
#include "support/Voorbeelden.h"

namespace {

// Builds the three variables of TempVochtKachel and adds n rules of three terms each. Rule k uses
// labels k%2, (k/2)%2 and (k/4)%2 for Temp, Vocht and Kachel, joined by EN, then DAN, and the last
// term has no connector. For example, k=3 gives labels 1, 1, 0, and k=8 repeats rule 0. With n=0
// the model holds only the variables, which is what the tests write as the template.
TFuzzyModel MetRegels(int n) {
    MaakModel m = TempVochtKachel();
    for (int k = 0; k < n; ++k)
        m.Regel({{0, k % 2, KoppelEN}, {1, (k / 2) % 2, KoppelDAN}, {2, (k / 4) % 2, KoppelGeen}});
    return m;
}

// Writes the text that SchrijfBestand produces for the model. It reports success only when the
// file opens and every byte is written, so a short write counts as failure.
bool Schrijf(const QString& pad, const TFuzzyModel& model) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) return false;
    const std::string tekst = SchrijfBestand(model);
    return bestand.write(tekst.data(), static_cast<qint64>(tekst.size())) ==
           static_cast<qint64>(tekst.size());
}

// The number of rules in a project file on disk, -1 when it cannot be read.
int RegelsOpSchijf(const QString& pad) {
    // The file is read whole and parsed into a fresh zeroed model, so the count reflects only what
    // is on disk and never the model under test.
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return -1;
    TFuzzyModel model{};
    if (!LeesBestand(model, bestand.readAll().toStdString())) return -1;
    return model.AantalRegels;
}

// Closing after one rule was deleted from the two on disk: the answer to "Wijzigingen opslaan ?",
// whether the window stays open, and the rules in the model and in the file afterwards.
struct TSluitgeval {
    // Appended to the writing method to form the data row name, for example "Escape nee".
    const char* naam;
    Antwoord antwoord;
    bool open;
    int inModel;
    int opSchijf;
};

}  // namespace

// Lets QTest::addColumn and QFETCH carry the whole case struct as one data column.
Q_DECLARE_METATYPE(TSluitgeval)

class RegelsVensterTest : public TVensterTest {
    Q_OBJECT

    TFuzzyModel model{};
    // The scripted dialogue layer. Tests queue answers, files to open, names and save paths on it,
    // then read back the questions and messages that the window produced.
    std::unique_ptr<TGescripteDialogen> dialogen;
    // The file manager works on the member model with the dialogue layer and the template path. It
    // must outlive the form built on it.
    std::unique_ptr<TBestandsbeheer> bestanden;
    // The editor under test, created as a top-level window without a parent.
    std::unique_ptr<TRegelsForm> form;
    // A fresh temporary directory for each Maak call. It holds the template and the project files,
    // so nothing carries over between tests.
    std::unique_ptr<QTemporaryDir> map;
    // The window the helpers below look in.
    QWidget* venster = nullptr;

    // Needs Maak to have run first, because map is null before that.
    QString Pad(const char* naam) const { return map->filePath(QString::fromLatin1(naam)); }

    // The window over a model; the template is a file with the variables and no rules.
    void Maak(const TFuzzyModel& begin) {
        // A new directory per call means a second Maak in the same test starts from empty files.
        map = std::make_unique<QTemporaryDir>();
        QVERIFY(map->isValid());
        // The template must exist before TBestandsbeheer is given its path, because the tests that
        // answer Nee without a current file read it back.
        QVERIFY(Schrijf(Pad("sjabloon.fld"), MetRegels(0)));
        // The file manager and the form are handed this member, and the tests then inspect the
        // member to see what the window changed.
        model = begin;
        dialogen = std::make_unique<TGescripteDialogen>();
        bestanden =
            std::make_unique<TBestandsbeheer>(model, *dialogen, Pad("sjabloon.fld").toStdString());
        // Built after bestanden and dialogen because it is given references to both.
        form = std::make_unique<TRegelsForm>(model, *bestanden, *dialogen, nullptr);
        // Other tests repoint this at the rules form owned by the main window, so the helpers find
        // controls there instead.
        venster = form.get();
    }

    // The caller's source location is passed on to Element, so a failed lookup points at the test
    // line rather than at this helper.
    QComboBox* Box(const QString& naam,
                   std::source_location waar = std::source_location::current()) {
        return Element<QComboBox>(venster, naam, waar);
    }
    // isHidden reads only the widget's own hidden flag, so this works before the window is shown.
    bool Getoond(const char* naam) { return !Element(venster, naam)->isHidden(); }

    // A real press and release at the button, so its clicked signal fires as it would for a user.
    void Klik(const char* naam) {
        QTest::mouseClick(Element<QPushButton>(venster, naam), Qt::LeftButton);
    }
    // The rule number field, which is 1-based: row 0 of the list shows "1".
    QString Nummer() { return Element<QLineEdit>(venster, "RegelAanduidingEdit")->text(); }

    // "rk" per row: the row's three controls shown ('r'), hidden ('-') or mixed ('?'), and its
    // connector box ('k' shown, '.' hidden).
    QString Zichtbaar() {
        QString s;
        for (int rij = 1; rij <= 6; ++rij) {
            // Adds up three bools, so n is 0 to 3 depending on how many of the row's variable box,
            // IS label and label box are not hidden. Row 1's IS label is named "Istekst1", with a
            // different case from "IsTekst2" to "IsTekst6".
            const int n =
                !Box(QStringLiteral("Variabele%1ComboBox").arg(rij))->isHidden() +
                !Element<QLabel>(venster,
                                 rij == 1
                                     ? "Istekst1"
                                     : QStringLiteral("IsTekst%1").arg(rij).toLatin1().constData())
                     ->isHidden() +
                !Box(QStringLiteral("Label%1ComboBox").arg(rij))->isHidden();
            // 'r' when all three are shown, '-' when none are, and '?' for any mix.
            s += n == 3 ? u'r' : n == 0 ? u'-' : u'?';
            // Row 6 has no connector box, so the string ends in a single character, as in "rk rk
            // r. -. -. -".
            if (rij < 6)
                s += Box(QStringLiteral("Koppel%1ComboBox").arg(rij))->isHidden() ? u'.' : u'k';
            if (rij < 6) s += u' ';
        }
        return s;
    }

  private Q_SLOTS:
    // Qt Test calls this after every test function. The form goes first because it refers to
    // bestanden and dialogen, and bestanden goes before dialogen for the same reason. The
    // directory is removed last, after nothing can still write to its files.
    void cleanup() {
        venster = nullptr;
        form.reset();
        bestanden.reset();
        dialogen.reset();
        map.reset();
    }

    // One row per control, giving its exact class, geometry, text and whether it starts shown on a
    // window with no rules that has not yet been shown.
    void besturingselementen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QRect>("plaats");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("getoond");
        auto rij = [](const char* naam, const char* soort, QRect plaats, const char* tekst,
                      bool getoond) {
            QTest::newRow(naam) << QString::fromLatin1(naam) << QString::fromLatin1(soort) << plaats
                                << QString::fromLatin1(tekst) << getoond;
        };
        // Buttons, labels and the list are shown from the start. Every combo box and the row-1 IS
        // label start hidden.
        rij("VerwijderKnop", "QPushButton", {32, 248, 57, 25}, "Verwijder", true);
        rij("SelectieOmlaagKnop", "QPushButton", {8, 8, 25, 25}, "", true);
        rij("SelectieOmhoogKnop", "QPushButton", {8, 216, 25, 25}, "", true);
        rij("StaticText1", "QLabel", {120, 248, 58, 23}, "Regel :", true);
        rij("RegelAanduidingEdit", "QLineEdit", {184, 248, 33, 21}, "", true);
        rij("VerplaatsNaarBovenKnop", "QPushButton", {32, 344, 57, 25}, "Omhoog", true);
        rij("VerplaatsNaarOnderKnop", "QPushButton", {32, 376, 57, 25}, "OmLaag", true);
        rij("VervangKnop", "QPushButton", {32, 280, 57, 25}, "Vervang", true);
        rij("RegelsListBox", "QListWidget", {32, 8, 769, 233}, "", true);
        rij("VoegToeKnop", "QPushButton", {32, 312, 57, 25}, "Voeg toe", true);
        rij("AlsTekst", "QLabel", {416, 248, 26, 18}, "ALS", true);
        rij("OKEnOvernemenButton", "QPushButton", {136, 368, 153, 25}, "OK", true);
        rij("Istekst1", "QLabel", {616, 248, 14, 18}, "IS", false);
        static const char* const isNamen[] = {"IsTekst2", "IsTekst3", "IsTekst4", "IsTekst5",
                                              "IsTekst6"};
        // Static so that the const char* passed to rij points into buffers that stay alive for the
        // whole run.
        static QByteArray namen[18];
        for (int i = 0; i < 6; ++i) {
            // Composer rows are 24 pixels apart, starting at 248. For i=2 this gives y=296.
            const int y = 248 + 24 * i;
            namen[i] = QByteArray("Variabele") + QByteArray::number(i + 1) + "ComboBox";
            namen[6 + i] = QByteArray("Label") + QByteArray::number(i + 1) + "ComboBox";
            rij(namen[i].constData(), "QComboBox", {448, y, 145, 21}, "", false);
            rij(namen[6 + i].constData(), "QComboBox", {656, y, 145, 21}, "", false);
            // There are only five connectors. Connector i+1 and the IS label of row i+2 sit one
            // row lower, at y+24.
            if (i < 5) {
                namen[12 + i] = QByteArray("Koppel") + QByteArray::number(i + 1) + "ComboBox";
                rij(namen[12 + i].constData(), "QComboBox", {392, y + 24, 49, 21},
                    i < 4 ? "EN|DAN" : "EN|DAN|", false);
                rij(isNamen[i], "QLabel", {616, y + 24, 14, 18}, "IS", false);
            }
        }
    }

    // Every row rebuilds the window and also checks the window itself: the title, a fixed size of
    // 813×406 (minimum equal to maximum) and only a close button in the title bar.
    void besturingselementen() {
        QFETCH(QString, naam);
        QFETCH(QString, soort);
        QFETCH(QRect, plaats);
        QFETCH(QString, tekst);
        QFETCH(bool, getoond);
        Maak(MetRegels(0));
        QCOMPARE(form->windowTitle(), QStringLiteral("Regels"));
        QCOMPARE(form->minimumSize(), QSize(813, 406));
        QCOMPARE(form->maximumSize(), QSize(813, 406));
        const Qt::WindowFlags vlaggen = form->windowFlags();
        QVERIFY(vlaggen & Qt::WindowCloseButtonHint);
        QVERIFY(!(vlaggen & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                             Qt::WindowContextHelpButtonHint)));

        QWidget* element = Element(venster, naam);
        // An exact class-name match, so a subclass of the expected widget would fail.
        QCOMPARE(QString::fromLatin1(element->metaObject()->className()), soort);
        QCOMPARE(element->geometry(), plaats);
        QCOMPARE(!element->isHidden(), getoond);
        if (auto* knop = qobject_cast<QPushButton*>(element)) {
            QCOMPARE(knop->text(), tekst);
            // A button without text is one of the two arrows. It must carry a 16×16 icon and an
            // accessible name so that it is not anonymous.
            if (tekst.isEmpty()) {
                QCOMPARE(knop->iconSize(), QSize(16, 16));
                QVERIFY(!knop->icon().isNull());
                QVERIFY(!knop->accessibleName().isEmpty());
            }
        } else if (auto* label = qobject_cast<QLabel*>(element)) {
            QCOMPARE(label->text(), tekst);
        } else if (auto* box = qobject_cast<QComboBox*>(element)) {
            // Lists the items joined with '|'. An empty item still adds a separator.
            QVERIFY(!box->isEditable());
            QStringList items;
            for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
            QCOMPARE(items.join(u'|'), tekst);
        }
    }

    // Each arrow is red on a transparent background, and the two point opposite ways.
    void pijlen() {
        Maak(MetRegels(0));
        // Renders each icon at 16×16 and then samples pixels by (x, y).
        const QImage omlaag =
            Element<QPushButton>(venster, "SelectieOmlaagKnop")->icon().pixmap(16, 16).toImage();
        const QImage omhoog =
            Element<QPushButton>(venster, "SelectieOmhoogKnop")->icon().pixmap(16, 16).toImage();
        QCOMPARE(omlaag.size(), QSize(16, 16));
        // The corner is transparent. At y=5 the down arrow is narrow: red at x=8 and clear at x=4.
        // At y=10 it is wide enough to be red at x=6. The up arrow is the mirror image of these
        // samples.
        QCOMPARE(omlaag.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(omlaag.pixelColor(8, 5), QColor(Qt::red));
        // Down: the wide head at the bottom; up: at the top.
        QCOMPARE(omlaag.pixelColor(6, 10), QColor(Qt::red));
        QCOMPARE(omlaag.pixelColor(4, 5).alpha(), 0);
        QCOMPARE(omhoog.pixelColor(6, 5), QColor(Qt::red));
        QCOMPARE(omhoog.pixelColor(4, 10).alpha(), 0);
    }

    void openenZonderRegels() {
        Maak(MetRegels(0));
        form->show();
        // With no rules the number field reads "0", unlike after deleting the last rule.
        QCOMPARE(Nummer(), QStringLiteral("0"));
        QCOMPARE(Element<QListWidget>(venster, "RegelsListBox")->count(), 0);
        // Only row 1 and its connector are offered for composing a rule.
        QCOMPARE(Zichtbaar(), QStringLiteral("rk -. -. -. -. -"));
        QComboBox* variabele = Box(QStringLiteral("Variabele1ComboBox"));
        // The variable box holds the template's three variables, with the first one preselected,
        // and the label box holds that variable's two labels. No connector is chosen yet.
        QCOMPARE(variabele->count(), 3);
        QCOMPARE(variabele->currentText(), QStringLiteral("Temp"));
        QCOMPARE(Box(QStringLiteral("Label1ComboBox"))->currentText(), QStringLiteral("Koud"));
        QCOMPARE(Box(QStringLiteral("Label1ComboBox"))->count(), 2);
        QCOMPARE(Box(QStringLiteral("Koppel1ComboBox"))->currentIndex(), -1);
        for (int rij = 2; rij <= 6; ++rij)
            QCOMPARE(Box(QStringLiteral("Variabele%1ComboBox").arg(rij))->currentIndex(), -1);
    }

    void openenMetRegels() {
        Maak(MetRegels(3));
        form->show();
        auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
        QCOMPARE(lijst->count(), 3);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(lijst->item(k)->text(), QString::fromStdString(RegelTekst(model, k)));
        QCOMPARE(lijst->currentRow(), 0);
        QVERIFY(lijst->item(0)->isSelected());
        QCOMPARE(Nummer(), QStringLiteral("1"));
        // Rule 1 (k=0) has three terms, so rows 1 to 3 are shown. Row 3's connector stays hidden
        // because that term has no connector. All its labels are 0, which gives Vocht, DAN and
        // Laag for Kachel.
        QCOMPARE(Zichtbaar(), QStringLiteral("rk rk r. -. -. -"));
        QCOMPARE(Box(QStringLiteral("Variabele2ComboBox"))->currentText(), QStringLiteral("Vocht"));
        QCOMPARE(Box(QStringLiteral("Koppel2ComboBox"))->currentText(), QStringLiteral("DAN"));
        QCOMPARE(Box(QStringLiteral("Label3ComboBox"))->currentText(), QStringLiteral("Laag"));
        // Opening again starts at rule 1, whatever was selected before.
        Klik("SelectieOmlaagKnop");
        QCOMPARE(Nummer(), QStringLiteral("2"));
        form->hide();
        form->show();
        QCOMPARE(Nummer(), QStringLiteral("1"));
        QCOMPARE(lijst->currentRow(), 0);
    }

    void typischeSamenstelling() {
        Maak(MetRegels(0));
        form->show();
        // Choosing EN (index 0) in row 1 reveals row 2 together with its connector.
        Kies(venster, "Koppel1ComboBox", 0);
        QCOMPARE(Zichtbaar(), QStringLiteral("rk rk -. -. -. -"));
        // Choosing Vocht (index 1) refills row 2's label box with Vocht's two labels and
        // preselects the first, Droog.
        Kies(venster, "Variabele2ComboBox", 1);
        QComboBox* label2 = Box(QStringLiteral("Label2ComboBox"));
        QCOMPARE(label2->count(), 2);
        QCOMPARE(label2->currentText(), QStringLiteral("Droog"));
        // Choosing DAN (index 1) reveals row 3 without a connector, because the term after DAN is
        // the last one.
        Kies(venster, "Koppel2ComboBox", 1);
        QCOMPARE(Zichtbaar(), QStringLiteral("rk rk r. -. -. -"));
        Kies(venster, "Variabele3ComboBox", 2);
        // Index 2 of Kachel's labels, which the rule text below shows as "Hoog".
        Kies(venster, "Label3ComboBox", 2);
        Klik("VoegToeKnop");

        // An accepted rule produces no message, and the new rule is appended and selected as rule
        // 1.
        QVERIFY(dialogen->meldingen.empty());
        QCOMPARE(model.AantalRegels, 1);
        const TRegel& regel = model.RegelLijst[0];
        QCOMPARE(regel.AantalTermen, 3);
        const int verwacht[3][3] = {{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 2, KoppelGeen}};
        for (int t = 0; t < 3; ++t) {
            QCOMPARE(regel.Termen[t].Variabele, verwacht[t][0]);
            QCOMPARE(regel.Termen[t].Label, verwacht[t][1]);
            QCOMPARE(int(regel.Termen[t].Koppel), verwacht[t][2]);
        }
        auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
        QCOMPARE(lijst->count(), 1);
        QCOMPARE(lijst->item(0)->text(),
                 QStringLiteral("ALS Temp IS Koud EN Vocht IS Droog DAN Kachel IS Hoog"));
        QCOMPARE(lijst->currentRow(), 0);
        QCOMPARE(Nummer(), QStringLiteral("1"));
    }

    // A refusal is shown through the dialogue layer and leaves list, rows and model as they were.
    void weigeringen_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("melding");
        // The 10-rule case also changes row 2 to Temp, yet exactly one message is expected. The
        // rule-count refusal is therefore the only one reported.
        QTest::newRow("tien regels") << 10 << "VoegToeKnop"
                                     << "Het maximaal aantal regels is al bereikt";
        // Rule 1 already uses Temp in row 1, so putting Temp in row 2 as well is refused both when
        // adding and when replacing.
        QTest::newRow("toevoegen") << 2 << "VoegToeKnop"
                                   << "Een variabele is meer dan 1 maal gebruikt, dit kan niet";
        QTest::newRow("vervangen") << 2 << "VervangKnop"
                                   << "Een variabele is meer dan 1 maal gebruikt, dit kan niet";
    }

    void weigeringen() {
        QFETCH(int, aantal);
        QFETCH(QString, knop);
        QFETCH(QString, melding);
        Maak(MetRegels(aantal));
        form->show();
        // Index 0 is Temp, the same variable as row 1.
        Kies(venster, "Variabele2ComboBox", 0);
        // A full copy of the model, so the comparison after the click covers every rule and
        // variable.
        const TFuzzyModel voor = model;
        const QString zichtbaar = Zichtbaar();
        Klik(knop.toLatin1().constData());
        QCOMPARE(dialogen->meldingen, std::vector<std::string>{melding.toStdString()});
        QVERIFY(model == voor);
        QCOMPARE(Element<QListWidget>(venster, "RegelsListBox")->count(), aantal);
        // The rows keep what the user chose, including Temp in row 2, and the selection stays on
        // rule 1.
        QCOMPARE(Zichtbaar(), zichtbaar);
        QCOMPARE(Box(QStringLiteral("Variabele2ComboBox"))->currentText(), QStringLiteral("Temp"));
        QCOMPARE(Nummer(), QStringLiteral("1"));
    }

    void lijstEnPijlen() {
        Maak(MetRegels(4));
        form->show();
        auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
        // Clicks at the centre of item 2 through the list viewport, which selects rule 3 (k=2,
        // labels 0, 1, 0).
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(lijst->item(2)).center());
        QCOMPARE(Nummer(), QStringLiteral("3"));
        QCOMPARE(Box(QStringLiteral("Label2ComboBox"))->currentIndex(), 1);
        // Rule 4 is k=3, so Label1 is at index (3)%2 = 1.
        QTest::keyClick(lijst, Qt::Key_Down);
        QCOMPARE(Nummer(), QStringLiteral("4"));
        QCOMPARE(Box(QStringLiteral("Label1ComboBox"))->currentIndex(), 1);
        // At the last rule the arrow keeps the selection and reloads the rows.
        Kies(venster, "Label1ComboBox", 0);
        Klik("SelectieOmlaagKnop");
        QCOMPARE(Nummer(), QStringLiteral("4"));
        QCOMPARE(Box(QStringLiteral("Label1ComboBox"))->currentIndex(), 1);
        Klik("SelectieOmhoogKnop");
        QCOMPARE(Nummer(), QStringLiteral("3"));
        QCOMPARE(lijst->currentRow(), 2);

        // Rule 3 moves up: it is rule 2 now, still selected.
        const TRegel derde = model.RegelLijst[2];
        const QString tekst = lijst->item(2)->text();
        // Rule 3 (labels 0, 1) swaps places with rule 2 (k=1, labels 1, 0). Both the list text and
        // the selection follow the moved rule.
        Klik("VerplaatsNaarBovenKnop");
        QCOMPARE(Nummer(), QStringLiteral("2"));
        QCOMPARE(lijst->currentRow(), 1);
        QCOMPARE(lijst->item(1)->text(), tekst);
        QCOMPARE(model.RegelLijst[1].Termen[0].Label, derde.Termen[0].Label);
        QCOMPARE(model.RegelLijst[1].Termen[1].Label, derde.Termen[1].Label);

        // Deleting the last rule selects the new last.
        Klik("SelectieOmlaagKnop");
        Klik("SelectieOmlaagKnop");
        QCOMPARE(Nummer(), QStringLiteral("4"));
        // Deleting the last rule selects the new last one, so the number reads 3.
        Klik("VerwijderKnop");
        QCOMPARE(model.AantalRegels, 3);
        QCOMPARE(lijst->count(), 3);
        QCOMPARE(lijst->currentRow(), 2);
        QCOMPARE(Nummer(), QStringLiteral("3"));
    }

    void verwijderEnigeRegel() {
        Maak(MetRegels(1));
        form->show();
        const QString zichtbaar = Zichtbaar();
        // After the only rule is deleted, the number field reads "1" rather than "0" and the rows
        // keep the deleted rule. Pressing Voeg toe therefore adds it back as rule 1.
        Klik("VerwijderKnop");
        QCOMPARE(model.AantalRegels, 0);
        auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
        QCOMPARE(lijst->count(), 0);
        QCOMPARE(Nummer(), QStringLiteral("1"));
        QCOMPARE(Zichtbaar(), zichtbaar);
        Klik("VoegToeKnop");
        QCOMPARE(model.AantalRegels, 1);
        QCOMPARE(lijst->count(), 1);
        QCOMPARE(lijst->currentRow(), 0);
    }

    // Every way of closing asks the one question. The project file holds two rules; the window
    // deletes one before closing.
    void sluiten_data() {
        QTest::addColumn<QString>("manier");
        QTest::addColumn<TSluitgeval>("geval");
        // Ja saves the one remaining rule and closes. Nee drops the deletion by reading the file's
        // two rules back and closes. Annuleren keeps the window open with one rule in memory and
        // two on disk.
        const TSluitgeval gevallen[] = {
            {.naam = "ja", .antwoord = Antwoord::Ja, .open = false, .inModel = 1, .opSchijf = 1},
            {.naam = "nee", .antwoord = Antwoord::Nee, .open = false, .inModel = 2, .opSchijf = 2},
            {.naam = "annuleren",
             .antwoord = Antwoord::Annuleren,
             .open = true,
             .inModel = 1,
             .opSchijf = 2},
        };
        // Three ways of closing times three answers gives nine data rows.
        for (const char* manier : {"OK", "Escape", "sluitknop"})
            for (const TSluitgeval& g : gevallen)
                QTest::newRow(QByteArray(manier) + ' ' + g.naam)
                    << QString::fromLatin1(manier) << g;
    }

    void sluiten() {
        QFETCH(QString, manier);
        QFETCH(TSluitgeval, geval);
        const auto [naam, antwoord, open, inModel, opSchijf] = geval;
        // The project file is written and opened only after Maak, so its directory and the
        // template both exist.
        Maak(MetRegels(0));
        const QString project = Pad("kas.FLB");
        QVERIFY(Schrijf(project, MetRegels(2)));
        // The scripted open dialogue returns this path when BestandOpenen asks for one.
        dialogen->teOpenen.push_back(project.toStdString());
        QVERIFY(bestanden->BestandOpenen(false));
        QCOMPARE(model.AantalRegels, 2);
        form->show();
        // Deleting one rule makes the model differ from the file, so the answer decides which of
        // the two survives.
        Klik("VerwijderKnop");
        QCOMPARE(model.AantalRegels, 1);

        // The answer is queued before the close is triggered, so the question it answers finds it
        // waiting.
        dialogen->antwoorden.push_back(antwoord);
        // The OK button, the Escape key sent to the form, and close(), which goes through the same
        // close event as the title-bar button.
        if (manier == QLatin1String("OK"))
            Klik("OKEnOvernemenButton");
        else if (manier == QLatin1String("Escape"))
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            form->close();

        // Exactly one question for each way of closing, every queued answer used up, and no error
        // message.
        QCOMPARE(dialogen->vragen, std::vector<std::string>{"Wijzigingen opslaan ?"});
        QVERIFY(dialogen->AllesGebruikt());
        QVERIFY(dialogen->meldingen.empty());
        QCOMPARE(form->isVisible(), open);
        QCOMPARE(model.AantalRegels, inModel);
        QCOMPARE(RegelsOpSchijf(project), opSchijf);
        // The current file stays the project in every case, including after a reload.
        QCOMPARE(bestanden->HuidigBestand(), project.toStdString());
    }

    // No without a current file reads the template again.
    void neeZonderBestandLeestSjabloon() {
        // No project was opened, so there is no current file and Nee falls back to the template.
        Maak(MetRegels(2));
        form->show();
        dialogen->antwoorden.push_back(Antwoord::Nee);
        form->close();
        QVERIFY(!form->isVisible());
        QCOMPARE(model.AantalRegels, 0);
        // Compares the serialised texts, so every field of the model must match the template's.
        QCOMPARE(SchrijfBestand(model), SchrijfBestand(MetRegels(0)));
    }

    void mislukteOpslagHoudtOpen() {
        Maak(MetRegels(0));
        const QString project = Pad("kas.FLB");
        QVERIFY(Schrijf(project, MetRegels(2)));
        dialogen->teOpenen.push_back(project.toStdString());
        QVERIFY(bestanden->BestandOpenen(false));
        // Replaces the file manager's write hook with one that always fails with -1, so saving
        // fails after the file is opened.
        bestanden->Schrijf = [](int, const void*, std::size_t) -> ssize_t { return -1; };
        form->show();
        Klik("VerwijderKnop");
        dialogen->antwoorden.push_back(Antwoord::Ja);
        Klik("OKEnOvernemenButton");
        QVERIFY(form->isVisible());
        // The failure is reported as one message. The window stays open, the deletion stays in
        // memory and the file still holds two rules.
        QCOMPARE(dialogen->meldingen.size(), std::size_t(1));
        QCOMPARE(model.AantalRegels, 1);
        QCOMPARE(RegelsOpSchijf(project), 2);
    }

    // Once the program has been told to end, the window closes without asking.
    void beeindigdSluitZonderVraag() {
        Maak(MetRegels(0));
        // A second file manager whose template path was never written.
        TBestandsbeheer zonderSjabloon(model, *dialogen, Pad("ontbreekt.fld").toStdString());
        // FormCreate fails on the absent template and leaves the manager in the ended state.
        QVERIFY(!zonderSjabloon.FormCreate());
        QVERIFY(zonderSjabloon.Beeindigd());
        model = MetRegels(1);
        // Built on the ended manager. A close must then skip the "Wijzigingen opslaan ?" question
        // altogether.
        TRegelsForm eindigend(model, zonderSjabloon, *dialogen, nullptr);
        eindigend.show();
        eindigend.close();
        QVERIFY(!eindigend.isVisible());
        QVERIFY(dialogen->vragen.empty());
    }

    // Shown modally, as the main window does: Cancel keeps exec() running, No ends it.
    void modaal() {
        Maak(MetRegels(1));
        // One answer for each of the two clicks: Annuleren first, then Nee.
        dialogen->antwoorden = {Antwoord::Annuleren, Antwoord::Nee};
        bool bleefOpen = false;
        bool sloot = false;
        // The first lambda blocks in exec(). The second receives the window that came up, checks
        // that it is the form and drives it while exec() runs.
        QVERIFY(MetModaal([&] { form->exec(); },
                          [&](QWidget* w) {
                              QCOMPARE(w, form.get());
                              Klik("OKEnOvernemenButton");
                              bleefOpen = form->isVisible();
                              Klik("OKEnOvernemenButton");
                              sloot = !form->isVisible();
                          }));
        QVERIFY(bleefOpen);
        QVERIFY(sloot);
        // Nothing was edited, yet each click asked the question once.
        QCOMPARE(dialogen->vragen.size(), std::size_t(2));
        QVERIFY(dialogen->AllesGebruikt());
        QVERIFY(!form->isVisible());
    }

    // From the main window's menu on a fresh template: a rule composed, added, and saved through
    // the main window's Save As when the editor closes.
    void vanuitHetHoofdvenster() {
        Maak(MetRegels(0));
        // Drops the standalone form but keeps bestanden and dialogen for the main window.
        form.reset();
        model = TFuzzyModel{};
        TBasisForm basis(model, *bestanden, *dialogen);
        // Starts from an empty model. FormCreate sets it up, and the rule composed below uses the
        // template's variables.
        QVERIFY(basis.FormCreate());
        basis.MaakVensters();
        // Points the helpers at the rules window owned by the main window.
        venster = basis.RegelsForm();
        const QString project = Pad("nieuw.FLB");
        // With no current file, answering Ja leads to Save As, which takes the queued path.
        dialogen->antwoorden.push_back(Antwoord::Ja);
        dialogen->opTeSlaan.push_back(project.toStdString());
        bool sloot = false;
        QVERIFY(MetModaal([&] { Element<QAction>(&basis, "RegelsMenukeuze")->trigger(); },
                          [&](QWidget* w) {
                              QCOMPARE(w, venster);
                              // DAN (index 1) makes row 2 the last row. Kachel is index 2, with
                              // its first label, Laag, preselected.
                              Kies(venster, "Koppel1ComboBox", 1);
                              Kies(venster, "Variabele2ComboBox", 2);
                              Klik("VoegToeKnop");
                              Klik("OKEnOvernemenButton");
                              sloot = !venster->isVisible();
                          }));
        QVERIFY(sloot);
        QVERIFY(dialogen->meldingen.empty());
        QVERIFY(dialogen->AllesGebruikt());
        QCOMPARE(model.AantalRegels, 1);
        QCOMPARE(RegelTekst(model, 0), std::string("ALS Temp IS Koud DAN Kachel IS Laag"));
        // The rule reached both the model and the new file, and that file became the current one.
        QCOMPARE(RegelsOpSchijf(project), 1);
        QCOMPARE(bestanden->HuidigBestand(), project.toStdString());
    }

    // Each line of the list shows its whole rule as a tip, and Tab goes through the controls in
    // the order they have on screen, skipping the rows that are hidden.
    void tipsEnTabvolgorde() {
        Maak(MetRegels(3));
        QVERIFY(Schrijf(Pad("sjabloon.fld"), MetRegels(0)));
        form->show();
        // Focus and Tab only reach a window that is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
        QCOMPARE(lijst->count(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(lijst->item(k)->toolTip(), QString::fromStdString(RegelTekst(model, k)));
            QVERIFY(lijst->item(k)->toolTip().startsWith(QStringLiteral("ALS Temp IS")));
        }
        // Tab starts from the first arrow. The name is recorded before each of the 17 presses.
        Element(venster, "SelectieOmlaagKnop")->setFocus();
        QStringList volgorde;
        for (int i = 0; i < 17; ++i) {
            volgorde << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Rule 1 has three rows, so rows 4 to 6 and row 3's hidden connector are skipped. Labels
        // never take focus, and after Label3 the focus lands on OK.
        QCOMPARE(volgorde,
                 (QStringList{"SelectieOmlaagKnop", "RegelsListBox", "SelectieOmhoogKnop",
                              "VerwijderKnop", "RegelAanduidingEdit", "VervangKnop", "VoegToeKnop",
                              "VerplaatsNaarBovenKnop", "VerplaatsNaarOnderKnop",
                              "Variabele1ComboBox", "Label1ComboBox", "Koppel1ComboBox",
                              "Variabele2ComboBox", "Label2ComboBox", "Koppel2ComboBox",
                              "Variabele3ComboBox", "Label3ComboBox"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OKEnOvernemenButton"));
        form->hide();
    }

    // After "Nieuw" the composer rows offer nothing of the model that is gone: kas.FLB opened,
    // rule 4 shown, the editor closed with Nee; then "Nieuw", one variable X, and the rule editor
    // again. The rows below row 1 keep their shown state, but without a variable they offer no
    // labels, and "Voeg toe" no longer claims that a variable is used twice.
    void naNieuwGeenLabelsVanHetVorigeModel() {
        Maak(MetRegels(0));
        form.reset();
        // The template is an empty model, so "Nieuw" leaves no variables behind.
        QVERIFY(Schrijf(Pad("sjabloon.fld"), TFuzzyModel{}));
        const QString kas = Pad("kas.FLB");
        // The example project holds 9 rules.
        QVERIFY(Schrijf(kas, Voorbeeld("kas.FLB")));
        model = TFuzzyModel{};
        TBasisForm basis(model, *bestanden, *dialogen);
        QVERIFY(basis.FormCreate());
        basis.MaakVensters();
        venster = basis.RegelsForm();
        dialogen->teOpenen.push_back(kas.toStdString());
        Element<QAction>(&basis, "Open1")->trigger();
        QCOMPARE(model.AantalRegels, 9);

        dialogen->antwoorden.push_back(Antwoord::Nee);
        QVERIFY(MetModaal([&] { Element<QAction>(&basis, "RegelsMenukeuze")->trigger(); },
                          [&](QWidget*) {
                              auto* lijst = Element<QListWidget>(venster, "RegelsListBox");
                              QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                                                lijst->visualItemRect(lijst->item(3)).center());
                              QVERIFY(Box("Label2ComboBox")->count() > 0);
                              Klik("OKEnOvernemenButton");
                          }));
        // The answer to the question that "Nieuw" asks before discarding the opened project.
        dialogen->antwoorden.push_back(Antwoord::Nee);
        Element<QAction>(&basis, "New1")->trigger();
        QCOMPARE(model.AantalVariabelen, 0);

        // The new variable's name, followed by Ja and a path for saving when the membership window
        // closes.
        dialogen->namen.push_back("X");
        dialogen->antwoorden.push_back(Antwoord::Ja);
        dialogen->opTeSlaan.push_back(Pad("x.FLB").toStdString());
        QVERIFY(MetModaal([&] { Element<QAction>(&basis, "LidmaatschapsMenukeuze")->trigger(); },
                          [&](QWidget* w) {
                              QTest::mouseClick(Element<QPushButton>(w, "NieuweVariabeleButton"),
                                                Qt::LeftButton);
                              w->close();
                          }));
        QCOMPARE(model.AantalVariabelen, 1);

        QStringList labels;
        QString zichtbaar;
        dialogen->antwoorden.push_back(Antwoord::Nee);
        QVERIFY(MetModaal([&] { Element<QAction>(&basis, "RegelsMenukeuze")->trigger(); },
                          [&](QWidget*) {
                              // Captured on opening, before Voeg toe can change the rows.
                              zichtbaar = Zichtbaar();
                              for (int rij = 1; rij <= 6; ++rij) {
                                  QComboBox* v =
                                      Box(QStringLiteral("Variabele%1ComboBox").arg(rij));
                                  QComboBox* l = Box(QStringLiteral("Label%1ComboBox").arg(rij));
                                  // Each variable box holds only X. The entries read
                                  // "variable:label count label text", so an empty row gives ":0".
                                  QCOMPARE(v->count(), 1);
                                  labels << v->currentText() + QLatin1Char(':') +
                                                QString::number(l->count()) + l->currentText();
                              }
                              // Adding with X in row 1 and rows 2 to 4 shown but empty produces
                              // one message. It is not the repeated-variable message, and no rule
                              // is added.
                              Klik("VoegToeKnop");
                              Klik("OKEnOvernemenButton");
                          }));
        // Rows 2 to 4 shown as rule 4 left them, row 1 prepared for the only variable.
        QCOMPARE(zichtbaar, QStringLiteral("rk rk rk r. -. -"));
        QCOMPARE(labels, (QStringList{"X:0", ":0", ":0", ":0", ":0", ":0"}));
        QCOMPARE(dialogen->meldingen.size(), std::size_t(1));
        QVERIFY(dialogen->meldingen[0] != MeldingHerhaaldeVariabele);
        QCOMPARE(model.AantalRegels, 0);
        QVERIFY(dialogen->AllesGebruikt());
    }
};

// Creates the application object and runs each private slot as a test. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(RegelsVensterTest)
#include "RegelsVensterTest.moc"
