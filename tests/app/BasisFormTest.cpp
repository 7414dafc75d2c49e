// The main window under the offscreen platform: caption, menu, and the gates of the two windows
// that need a model.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/BasisForm.h"
#include "model/Bestand.h"
#include "platform/QtDialogen.h"
#include "support/GescripteDialogen.h"
#include "support/Hoofdvenster.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"
#include "support/Werkmap.h"

// Each private slot builds its own Opstelling from a model text, so no model carries over between
// slots. QtTest runs the slots in the order they are declared. It feeds each _data slot's rows,
// one by one, to the slot of the same name without the suffix.
class BasisFormTest : public TVensterTest {
    Q_OBJECT

  private:
    // The main window wired to scripted dialogues and built from a model text. Tests drive it
    // through the inherited venster, map, dialogen and model members.
    struct Opstelling : THoofdvenster<TGescripteDialogen> {
        explicit Opstelling(const std::string& sjabloon) : THoofdvenster(sjabloon) {}
        // The default argument is evaluated at each call site, so Element receives the test's own
        // line and not this helper's.
        QAction* Actie(QAnyStringView naam,
                       std::source_location waar = std::source_location::current()) {
            return Element<QAction>(venster.get(), naam, waar);
        }
    };

    // Which modal window the menu showed; closes it again at once.
    static QString ToonModaalVia(QAction* actie) {
        // Stays empty when the action opens no modal window. The empty venster column in
        // poortenWeigerenMetHunMelding_data means exactly that.
        QString getoond;
        MetModaal([actie] { actie->trigger(); },
                  [&getoond](QWidget* w) { getoond = w->windowTitle(); });
        return getoond;
    }

  private Q_SLOTS:
    // A fresh model carries the no-file caption. Opening a file through the scripted open dialog
    // switches the caption to that file's path and loads its contents as the current model.
    void titelVolgtHetHuidigeBestand() {
        Opstelling o("0,0,0,0,0,0,0");
        // FormCreate reports failure as false; stopping here keeps the test from driving a
        // half-built window.
        QVERIFY(o.venster->FormCreate());
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("Nieuw Bestand"));
        const std::string pad = o.map.Bestand("oven.FLB");
        TWerkmap::Schrijf(pad, "0,1,0,0,0,0,1,Temp,0,0,40,0,0");
        // Queues the path the scripted open dialog will hand back, so Open1 loads this file
        // without a real dialog.
        o.dialogen.teOpenen.push_back(pad);
        o.Actie("Open1")->trigger();
        QCOMPARE(o.venster->windowTitle(), QString::fromStdString(pad));
        // The count comes from the file written above, not from the empty starting template, so
        // this proves the load replaced the model.
        QCOMPARE(o.model.AantalVariabelen, 1);
    }

    // Each row names an action by object name and gives its text, '&' mnemonic included.
    // inMenubalk says whether the action sits directly on the menu bar, as a top-level menu, or
    // inside one of those menus.
    void menuBevatZijnKeuzes_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("inMenubalk");
        QTest::newRow("File1") << "File1"
                               << "&Bestand" << true;
        QTest::newRow("New1") << "New1"
                              << "&Nieuw" << false;
        QTest::newRow("Open1") << "Open1"
                               << "&Open" << false;
        QTest::newRow("Save1") << "Save1"
                               << "&Opslaan" << false;
        QTest::newRow("Saveas1") << "Saveas1"
                                 << "&Opslaan als..." << false;
        QTest::newRow("Close1") << "Close1"
                                << "&Afsluiten" << false;
        // The row tag is shorter than the object name, so a failing row is reported by tag while
        // the lookup uses the full name.
        QTest::newRow("Lidmaatschap") << "LidmaatschapsMenukeuze"
                                      << "&Lidmaatschapsfuncties" << true;
        QTest::newRow("Regels") << "RegelsMenukeuze"
                                << "&Regels" << true;
        QTest::newRow("Inferentie") << "InferentieMenukeuze"
                                    << "&Inferentie" << true;
        QTest::newRow("Extra") << "ExtraMenu"
                               << "E&xtra" << true;
        QTest::newRow("Analyse") << "AnalyseMenukeuze"
                                 << "&Analyse..." << false;
        QTest::newRow("Exporteren") << "ExporterenMenukeuze"
                                    << "&Exporteren..." << false;
        QTest::newRow("Importeren") << "ImporterenMenukeuze"
                                    << "&Importeren..." << false;
        QTest::newRow("Leren") << "LerenMenukeuze"
                               << "&Leren uit gegevens..." << false;
        QTest::newRow("Help") << "HelpMenu"
                              << "&Help" << true;
        QTest::newRow("Snelstart") << "SnelstartMenukeuze"
                                   << "&Snelstart" << false;
        QTest::newRow("Over") << "OverMenukeuze"
                              << "&Over Fuzzy Werkbank" << false;
    }

    // The file commands answer the usual shortcuts, pressed on the main window itself.
    void sneltoetsen() {
        // Each action is checked twice: the bound shortcut first, then a real key press on the
        // window.
        Opstelling o("0,0,0,0,0,0,0");
        QVERIFY(o.venster->FormCreate());
        const struct {
            const char* naam;
            QKeySequence toets;
        } gevallen[] = {{"New1", QKeySequence(Qt::CTRL | Qt::Key_N)},
                        {"Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
                        {"Save1", QKeySequence(Qt::CTRL | Qt::Key_S)},
                        {"Saveas1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                        {"Close1", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
        // Only proves the sequence is set on the action; the key clicks below prove it actually
        // fires.
        for (const auto& g : gevallen) QCOMPARE(o.Actie(g.naam)->shortcut(), g.toets);
        // A shortcut reaches only a shown, active window. qWaitForWindowActive returns false on
        // timeout, and that fails the test rather than letting the key press vanish silently.
        o.venster->show();
        QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
        const std::string pad = o.map.Bestand("oven.FLB");
        TWerkmap::Schrijf(pad, "0,1,0,0,0,0,1,Temp,0,0,40,0,0");
        o.dialogen.teOpenen.push_back(pad);
        // Ctrl+O must run Open1, which consumes the path queued at the line before.
        QTest::keyClick(o.venster.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(o.model.AantalVariabelen, 1);
        // With every queued answer consumed, the dialog was really asked and no leftover answer
        // can leak into the next step.
        QVERIFY(o.dialogen.AllesGebruikt());
        const std::string kopie = o.map.Bestand("kopie.FLB");
        o.dialogen.opTeSlaan.push_back(kopie);
        // Ctrl+Shift+S is Save As. The scripted save dialog returns kopie, and the caption must
        // follow the new path.
        QTest::keyClick(o.venster.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(o.venster->windowTitle(), QString::fromStdString(kopie));
        QVERIFY(o.dialogen.AllesGebruikt());
        o.venster->hide();
    }

    // Help: the quick start in ten steps that points to the examples, and what the program is
    // built with under which licences.
    void helpVensters() {
        // The Snelstart handler must close its window itself by clicking the first button of the
        // OKKnop box.
        Opstelling o("0,0,0,0,0,0,0");
        QString snelstart, over, titel;
        QVERIFY(MetModaal([&] { o.Actie("SnelstartMenukeuze")->trigger(); },
                          [&](QWidget* w) {
                              titel = w->windowTitle();
                              snelstart = Element<QLabel>(w, "TekstLabel")->text();
                              // Clicking the box's first button ends the dialog's modal loop, so
                              // MetModaal can return and report success.
                              QTest::mouseClick(
                                  Element<QDialogButtonBox>(w, "OKKnop")->buttons().at(0),
                                  Qt::LeftButton);
                          }));
        QCOMPARE(titel, QStringLiteral("Snelstart"));
        // Looks for "\n1. " up to "\n10. ". With stap = 1 the pattern "\n1. " does not match
        // inside "\n10. ", because "0" follows the "1" there. The failure message is the missing
        // step number.
        for (int stap = 1; stap <= 10; ++stap)
            QVERIFY2(snelstart.contains(QStringLiteral("\n%1. ").arg(stap)),
                     qPrintable(QString::number(stap)));
        QVERIFY(snelstart.contains(QStringLiteral("voorbeelden/kas.FLB")));
        // This handler only reads the label text and does not click anything.
        QVERIFY(MetModaal([&] { o.Actie("OverMenukeuze")->trigger(); },
                          [&](QWidget* w) { over = Element<QLabel>(w, "TekstLabel")->text(); }));
        QVERIFY(over.startsWith(QStringLiteral("Fuzzy Werkbank 1.0\n")));
        QVERIFY(over.contains(QStringLiteral("Qt Widgets onder de GNU LGPL versie 3")));
        QVERIFY(over.contains(QStringLiteral("Qt Charts onder de GNU GPL versie 3")));
        // qVersion gives the Qt version loaded at run time, so the About text must report the
        // running library and not a fixed number.
        QVERIFY(over.contains(QString::fromLatin1(qVersion())));
    }

    // Runs once per row of menuBevatZijnKeuzes_data, each time on an empty model.
    void menuBevatZijnKeuzes() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(bool, inMenubalk);
        Opstelling o("0,0,0,0,0,0,0");
        QAction* actie = o.Actie(naam);
        QCOMPARE(actie->text(), tekst);
        // Every listed action is enabled even with an empty model. Refusals happen when a choice
        // is made, through the messages tested in poortenWeigerenMetHunMelding, not by greying
        // items out.
        QVERIFY(actie->isEnabled());
        // The menu bar lists only the top-level menu actions, so an entry inside a menu must be
        // absent here.
        QCOMPARE(o.venster->menuBar()->actions().contains(actie), inMenubalk);
    }

    // Checks order, not just presence. The File menu is compared by text; Help and Extra are
    // compared by action pointer, so a duplicate action with the same text would still fail.
    void volgordeVanDeMenubalk() {
        Opstelling o("0,0,0,0,0,0,0");
        QStringList teksten;
        for (QAction* a : o.venster->menuBar()->actions()) teksten << a->text();
        QCOMPARE(teksten, (QStringList{"&Bestand", "&Lidmaatschapsfuncties", "&Regels",
                                       "&Inferentie", "E&xtra", "&Help"}));
        QCOMPARE(o.Actie("HelpMenu")->menu()->actions(),
                 (QList<QAction*>{o.Actie("SnelstartMenukeuze"), o.Actie("OverMenukeuze")}));
        QStringList bestand;
        for (QAction* a : o.Actie("File1")->menu()->actions()) bestand << a->text();
        QCOMPARE(bestand,
                 (QStringList{"&Nieuw", "&Open", "&Opslaan", "&Opslaan als...", "&Afsluiten"}));
        // SimulatieMenukeuze appears here although the _data table has no row for it, so its text
        // and enabled state are not checked.
        QCOMPARE(o.Actie("ExtraMenu")->menu()->actions(),
                 (QList<QAction*>{o.Actie("AnalyseMenukeuze"), o.Actie("ExporterenMenukeuze"),
                                  o.Actie("ImporterenMenukeuze"), o.Actie("SimulatieMenukeuze"),
                                  o.Actie("LerenMenukeuze")}));
    }

    // Columns are the model text, the action to trigger, and the one expected message. The last
    // column is the caption of the modal window expected to open. An empty message means no
    // message, and an empty caption means no window.
    void poortenWeigerenMetHunMelding_data() {
        QTest::addColumn<QString>("sjabloon");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("venster");
        QTest::newRow("regelsZonderVariabelen")
            << "0,0,0,0,0,0,0"
            << "RegelsMenukeuze"
            << "Er zijn nog geen lidmaatschapsfuncties gedefinieerd"
            << "";
        QTest::newRow("regelsMetVariabele") << "0,1,0,0,0,0,0,A,0,0,1,0,0"
                                            << "RegelsMenukeuze"
                                            << ""
                                            << "Regels";
        QTest::newRow("inferentieZonderRegels") << "0,1,0,0,0,0,0,A,0,0,1,0,0"
                                                << "InferentieMenukeuze"
                                                << "Er zijn nog geen regels gedefinieerd"
                                                << "";
        // Rule 1 concludes on B, which a file may hold as an input: no outcome to show.
        QTest::newRow("inferentieZonderOutput")
            << "0,2,0,1,0,0,0,A,0,0,1,1,0,a,0,0,1,1,B,0,0,1,1,0,b,0,0,1,1,2,0,0,2,1,0,0"
            << "InferentieMenukeuze"
            << "Er is nog geen outputvariabele gedefinieerd"
            << "";
        QTest::newRow("inferentieMetRegel")
            << "0,1,1,1,0,0,0,A,0,0,1,1,0,a,0,0,1,1,B,1,0,1,1,0,b,0,0,1,1,2,0,0,2,1,0,0"
            << "InferentieMenukeuze"
            << ""
            << "Output";
        QTest::newRow("analyseZonderVariabelen")
            << "0,0,0,0,0,0,0"
            << "AnalyseMenukeuze"
            << "Er zijn nog geen lidmaatschapsfuncties gedefinieerd"
            << "";
        QTest::newRow("analyseZonderOutput") << "0,1,0,0,0,0,0,A,0,0,1,0,0"
                                             << "AnalyseMenukeuze"
                                             << "Er is nog geen outputvariabele gedefinieerd"
                                             << "";
        // Without rules everything is a hole, and the window shows that.
        QTest::newRow("analyseZonderRegels") << "0,1,1,0,0,0,0,A,0,0,1,0,0,B,1,0,1,0,0"
                                             << "AnalyseMenukeuze"
                                             << ""
                                             << "Analyse";
        QTest::newRow("analyseMetRegel")
            << "0,1,1,1,0,0,0,A,0,0,1,1,0,a,0,0,1,1,B,1,0,1,1,0,b,0,0,1,1,2,0,0,2,1,0,0"
            << "AnalyseMenukeuze"
            << ""
            << "Analyse";
        QTest::newRow("simulatieZonderOutput") << "0,1,0,0,0,0,0,A,0,0,1,0,0"
                                               << "SimulatieMenukeuze"
                                               << "Er is nog geen outputvariabele gedefinieerd"
                                               << "";
        // Without rules nothing fires, and the loop shows that.
        QTest::newRow("simulatieZonderRegels") << "0,1,1,0,0,0,0,A,0,0,1,0,0,B,1,0,1,0,0"
                                               << "SimulatieMenukeuze"
                                               << ""
                                               << "Simulatie";
        // The membership-function window opens even on an empty model; it has no gate.
        QTest::newRow("lidmaatschapAltijd") << "0,0,0,0,0,0,0"
                                            << "LidmaatschapsMenukeuze"
                                            << ""
                                            << "Lidmaatschapsfuncties";
    }

    // Runs once per row of poortenWeigerenMetHunMelding_data.
    void poortenWeigerenMetHunMelding() {
        QFETCH(QString, sjabloon);
        QFETCH(QString, menu);
        QFETCH(QString, melding);
        QFETCH(QString, venster);
        Opstelling o(sjabloon.toStdString());
        QVERIFY(o.venster->FormCreate());
        o.venster->MaakVensters();
        // A refused gate opens no modal window, so the result stays empty. A gate that lets the
        // user through yields that window's caption.
        const QString getoond = ToonModaalVia(o.Actie(menu));
        QCOMPARE(getoond, venster);
        // Builds either no expected message or exactly one. A gate that both warns and opens a
        // window therefore fails one of the two checks.
        const std::vector<std::string> verwacht =
            melding.isEmpty() ? std::vector<std::string>{}
                              : std::vector<std::string>{melding.toStdString()};
        // Vector equality, so both the number of messages and their exact text count.
        QVERIFY(o.dialogen.meldingen == verwacht);
    }

    void vragenSprekenNederlands() {
        // Installs the Dutch translations that QMessageBox uses for its standard button texts.
        LaadNederlandseVertalingen();
        QMessageBox box(QMessageBox::NoIcon, "FUZZY LOGIC", "Huidige file bewaren ?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList teksten;
        for (auto knop : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            teksten << box.button(knop)->text().remove('&');
        QCOMPARE(teksten, (QStringList{"Ja", "Nee", "Annuleren"}));
    }

    // The question before replacing a file without a backup: caption "FUZZY LOGIC", Ja and Nee
    // only, no icon; Escape counts as Nee. (Before the test that ends the program: after that no
    // modal loop runs any more.)
    void jaNeeVraagOpEchteBerichtvensters() {
        LaadNederlandseVertalingen();
        // One case per way of answering: the Ja button, the Nee button, and Escape.
        struct Geval {
            const char* naam;
            QMessageBox::StandardButton knop;  // NoButton: Escape
            Antwoord antwoord;
        };
        for (const Geval& g : {Geval{"ja", QMessageBox::Yes, Antwoord::Ja},
                               Geval{"nee", QMessageBox::No, Antwoord::Nee},
                               Geval{"escape", QMessageBox::NoButton, Antwoord::Nee}}) {
            TQtDialogen dialogen;
            QString titel, tekst, knoppen;
            // Starts at Warning rather than NoIcon. If the timer never finds a box, the NoIcon
            // check fails instead of passing by default.
            QMessageBox::Icon icoon = QMessageBox::Warning;
            // The zero-delay timer can fire only once an event loop runs. The first loop in this
            // slot is the box's own modal loop inside VraagJaNee, so the box is the active modal
            // widget by then.
            QTimer::singleShot(0, [&]() {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // If no message box is modal, nothing is recorded and the checks below fail.
                if (!box) return;
                titel = box->windowTitle();
                tekst = box->text();
                icoon = box->icon();
                // Each button text, mnemonic stripped, is followed by a space. For example "Ja Nee
                // " splits into two parts at the count check below.
                for (QAbstractButton* b : box->buttons()) knoppen += b->text().remove(u'&') + u' ';
                // Saves a picture of the box only when the variable is set, to the path the
                // variable holds.
                if (qEnvironmentVariableIsSet("WERKBANK_SCHERMAFDRUK"))
                    box->grab().save(qEnvironmentVariable("WERKBANK_SCHERMAFDRUK"));
                if (g.knop == QMessageBox::NoButton)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(g.knop)->click();
            });
            // The question is passed as a narrow string containing the byte 0xEB. The text check
            // below expects U+00EB in the box, so the conversion is tested along with the layout.
            const Antwoord a = dialogen.VraagJaNee(
                "Er kan geen reservekopie van /m/\xEBn.FLB gemaakt "
                "worden (\xEBn.BAK bestaat al).\r\nToch vervangen ?");
            QCOMPARE(a, g.antwoord);
            QCOMPARE(titel, QStringLiteral("FUZZY LOGIC"));
            QCOMPARE(icoon, QMessageBox::NoIcon);
            QCOMPARE(knoppen.split(u' ', Qt::SkipEmptyParts).size(), 2);
            QVERIFY2(
                knoppen.contains(QStringLiteral("Ja")) && knoppen.contains(QStringLiteral("Nee")),
                qPrintable(knoppen));
            QCOMPARE(tekst, QStringLiteral("Er kan geen reservekopie van /m/\u00EBn.FLB gemaakt "
                                           "worden (\u00EBn.BAK bestaat al).\r\nToch vervangen ?"));
        }
    }

    // Ending the program from inside a modal window: the window closes without its close
    // question and its exec() returns, so no handler goes on behind it.
    void beeindigenSluitHetModaleVenster() {
        // exec() returning at all is the first check. A modal loop that Beeindig failed to end
        // would hang the test.
        QDialog dialoog;
        TQtDialogen dialogen;
        // Runs inside exec()'s event loop, so Beeindig is called while the dialog is the active
        // modal window.
        QTimer::singleShot(0, [&dialogen]() { dialogen.Beeindig(); });
        dialoog.exec();
        QVERIFY(!dialoog.isVisible());
    }

    // Each answer is queued before its Close1, because the window asks its save question on every
    // close attempt.
    void afsluitenVraagtEnAnnulerenHoudtHetVensterOpen() {
        Opstelling o("0,0,0,0,0,0,0");
        QVERIFY(o.venster->FormCreate());
        // Shown first, so that the later visibility checks can tell a cancelled close from a
        // performed one.
        o.venster->show();
        o.dialogen.antwoorden.push_back(Antwoord::Annuleren);
        o.Actie("Close1")->trigger();
        QVERIFY(o.venster->isVisible());
        o.dialogen.antwoorden.push_back(Antwoord::Nee);
        o.Actie("Close1")->trigger();
        QVERIFY(!o.venster->isVisible());
        // Two identical entries: Annuleren did not stop the second Close1 from asking again.
        QVERIFY(o.dialogen.vragen == std::vector<std::string>(2, "Huidige file bewaren ?"));
    }
};

// Creates the application object and runs every private slot. The moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(BasisFormTest)
#include "BasisFormTest.moc"
