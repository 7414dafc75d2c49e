// Extra → Importeren... in the main window on the offscreen platform with the real dialogs: the
// open dialog and its filters, the report in the message box, and the imported model as the
// current one under the caption of a model without a file.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/BasisForm.h"
#include "model/Bestand.h"
#include "platform/QtDialogen.h"
#include "support/Hoofdvenster.h"
#include "support/VensterTest.h"
#include "support/Werkmap.h"

// Uses the real dialogs, so every modal window has to be closed from a timer or a MetModaal
// handler. Otherwise its modal loop would block the test.
class ImporterenTest : public TVensterTest {
    Q_OBJECT

    struct Opstelling : THoofdvenster<TQtDialogen> {
        // The window created and shown, as the program starts it.
        bool Open() {
            // Callers wrap this in QVERIFY, so a window that fails to build stops the test before
            // any menu is used.
            if (!venster->FormCreate()) return false;
            venster->show();
            return true;
        }
    };

  private Q_SLOTS:
    void dialoogVerslagEnHetNieuweModel() {
        Opstelling o;
        // A fuzzylite source with one input, one output and one rule, written before the window
        // opens so the file dialog can select it.
        TWerkmap::Schrijf("dimmer.fll",
                          "Engine: dimmer\nInputVariable: Ambient\n  range: 0 1\n"
                          "  term: DARK Triangle 0 0.25 0.5\nOutputVariable: Power\n  range: 0 1\n"
                          "  term: HIGH Triangle 0.5 0.75 1\nRuleBlock:\n"
                          "  rule: if Ambient is DARK then Power is HIGH\n");
        QVERIFY(o.Open());

        QString melding;
        QTimer klok;  // closes the message box with the report that follows the dialog
        // Polls every 20 ms because the report box appears only after the file dialog has closed.
        // The MetModaal handler never sees that box.
        QObject::connect(&klok, &QTimer::timeout, [&]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                melding = box->text();
                box->accept();
                // Stops after the first box, so only that report's text is kept.
                klok.stop();
            }
        });
        klok.start(20);
        QStringList filters;
        QVERIFY(
            MetModaal([&] { Element<QAction>(o.venster.get(), "ImporterenMenukeuze")->trigger(); },
                      [&](QWidget* w) {
                          auto* dialoog = qobject_cast<QFileDialog*>(w);
                          // Any other modal window, such as the report box, is left to the timer.
                          if (!dialoog) return;
                          filters = dialoog->nameFilters();
                          dialoog->selectFile(QString::fromStdString(o.map.Bestand("dimmer.fll")));
                          static_cast<QDialog*>(dialoog)->accept();
                      }));
        // Waits until the report arrives, in case the box has not been handled by the time
        // MetModaal returns.
        QTRY_VERIFY(!melding.isEmpty());
        QCOMPARE(filters.size(), 4);
        QVERIFY2(filters[1].contains("*.fll"), qPrintable(filters.join(',')));
        // Built with fromUtf8 because the expected text holds a non-ASCII character.
        QVERIFY2(melding.contains(QString::fromUtf8("Ambient \xC3\x97 100")), qPrintable(melding));
        // The serialised current model must equal the imported one, so the import replaced the
        // model that was open.
        QCOMPARE(SchrijfBestand(o.model),
                 std::string("0,1,1,1,0,0,1,Ambient,0,0,100,1,0,DARK,0,25,25,50,Power,1,0,100,1,0,"
                             "HIGH,50,75,75,100,2,0,0,2,1,0,0"));
        // An imported model has no file of its own, so the caption falls back to the caption of a
        // new model.
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("Nieuw Bestand"));
    }

    // A source with two outputs: after the file dialog the window asks which output to keep, in
    // a list; OK imports as --uitvoer would, Annuleren leaves the model as it was.
    void meerdereOutputsKiesUitDeLijst_data() {
        QTest::addColumn<int>("keuze");  // -1: Annuleren
        // Index 1 selects the second output in the list.
        QTest::newRow("Zuinig") << 1;
        QTest::newRow("annuleren") << -1;
    }

    void meerdereOutputsKiesUitDeLijst() {
        QFETCH(int, keuze);
        Opstelling o;
        TWerkmap::Schrijf("twee.fll",
                          "InputVariable: Ambient\n  range: 0 1\n  term: DARK Triangle 0 0.25 0.5\n"
                          "OutputVariable: Power\n  range: 0 1\n  term: HIGH Triangle 0.5 0.75 1\n"
                          "OutputVariable: Zuinig\n  range: 0 10\n  term: LAAG Triangle 0 2.5 5\n"
                          "RuleBlock:\n  rule: if Ambient is DARK then Power is HIGH\n"
                          "  rule: if Ambient is DARK then Zuinig is LAAG\n");
        QVERIFY(o.Open());
        // The model and caption are captured before importing, so the Annuleren case can prove
        // that nothing changed.
        const std::string voor = SchrijfBestand(o.model);
        const QString titel = o.venster->windowTitle();

        // The file dialog as in the test above; then each modal window in turn, as a person
        // meets them.
        bool bestandGekozen = false, gevraagd = false;
        QString vraag, melding, onverwacht;
        QStringList keuzes;
        QTimer klok;
        QObject::connect(&klok, &QTimer::timeout, [&]() {
            QWidget* w = QApplication::activeModalWidget();
            // The file dialog is handled by MetModaal's handler below, so the timer skips it.
            if (!w || qobject_cast<QFileDialog*>(w)) return;
            // The timer keeps firing while the list dialog closes, so gevraagd makes sure it is
            // answered only once.
            if (auto* lijst = qobject_cast<QInputDialog*>(w); lijst && !gevraagd) {
                gevraagd = true;
                // A failing QCOMPARE returns only from this lambda, but QtTest still records the
                // failure.
                QCOMPARE(lijst->objectName(), QStringLiteral("KeuzeDialoog"));
                vraag = lijst->labelText();
                keuzes = lijst->comboBoxItems();
                auto* knoppen = lijst->findChild<QDialogButtonBox*>();
                QVERIFY(knoppen);
                // The combo box is changed only when OK is to be pressed; Annuleren leaves it as
                // it was.
                if (keuze >= 0) Kies(lijst->findChild<QComboBox*>(), keuze);
                QTest::mouseClick(
                    knoppen->button(keuze >= 0 ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                    Qt::LeftButton);
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                melding = box->text();
                box->accept();
            } else {
                // Any unexpected modal window is named and hidden, so the test reports it instead
                // of hanging in its loop.
                onverwacht = w->metaObject()->className();
                w->hide();
            }
        });
        klok.start(20);
        QVERIFY(
            MetModaal([&] { Element<QAction>(o.venster.get(), "ImporterenMenukeuze")->trigger(); },
                      [&](QWidget* w) {
                          auto* dialoog = qobject_cast<QFileDialog*>(w);
                          if (!dialoog) return;
                          bestandGekozen = true;
                          dialoog->selectFile(QString::fromStdString(o.map.Bestand("twee.fll")));
                          static_cast<QDialog*>(dialoog)->accept();
                      }));
        // Stopped before the checks, so no later timeout touches the captured locals.
        klok.stop();

        QVERIFY2(onverwacht.isEmpty(), qPrintable(onverwacht));
        QVERIFY(bestandGekozen);
        QVERIFY(gevraagd);
        QCOMPARE(vraag, QStringLiteral("Het bestand heeft 2 outputvariabelen; het model houdt er "
                                       "een. Welke importeren ?"));
        QCOMPARE(keuzes, (QStringList{QStringLiteral("Power"), QStringLiteral("Zuinig")}));
        // Annuleren must produce no report, and leave the model and caption exactly as they were
        // before the import.
        if (keuze < 0) {
            QVERIFY2(melding.isEmpty(), qPrintable(melding));
            QCOMPARE(SchrijfBestand(o.model), voor);
            QCOMPARE(o.venster->windowTitle(), titel);
            return;
        }
        // The report names the output that was dropped, and the model keeps the one chosen in the
        // list.
        QVERIFY2(melding.contains(QStringLiteral("outputvariabele Power is weggelaten")),
                 qPrintable(melding));
        QCOMPARE(SchrijfBestand(o.model),
                 std::string("0,1,1,1,0,0,1,Ambient,0,0,100,1,0,DARK,0,25,25,50,Zuinig,1,0,100,1,"
                             "0,LAAG,0,25,25,50,2,0,0,2,1,0,0"));
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("Nieuw Bestand"));
    }
};

QTEST_MAIN(ImporterenTest)
#include "ImporterenTest.moc"
