// Extra → Exporteren... in the main window on the offscreen platform with the real dialogs: the
// save dialog and its four filters, the file it writes, and a failed write that is reported in the
// message box while the program runs on.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/BasisForm.h"
#include "export/Export.h"
#include "model/Bestand.h"
#include "platform/QtDialogen.h"
#include "support/LeesAlles.h"
#include "support/VensterTest.h"
#include "support/Werkmap.h"

namespace {

const char* const KachelTekst =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,"
    "20,50,2,0,1,2,1,0,0";

}  // namespace

class ExporterenTest : public TVensterTest {
    Q_OBJECT

    struct Opstelling {
        TWerkmap map;
        TFuzzyModel model{};
        TQtDialogen dialogen;
        TBestandsbeheer bestanden{model, dialogen};
        std::unique_ptr<TBasisForm> venster;

        Opstelling() {
            TWerkmap::Schrijf("sjabloon.fld", "0,0,0,0,0,0,0");
            TWerkmap::Schrijf("kachel.FLB", KachelTekst);
            venster = std::make_unique<TBasisForm>(model, bestanden, dialogen);
            venster->FormCreate();
            LeesBestand(model, KachelTekst);
            venster->show();
        }
        // Extra → Exporteren..., with `doe` acting on the modal window it opens.
        bool Exporteer(const std::function<void(QWidget*)>& doe) {
            return MetModaal(
                [this] { Element<QAction>(venster.get(), "ExporterenMenukeuze")->trigger(); }, doe);
        }
    };

  private Q_SLOTS:
    void dialoogFiltersEnBestand() {
        Opstelling o;
        QStringList filters, gekozen;
        QString voorstel;
        const QString doel = QString::fromStdString(o.map.Bestand("regelaar"));
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return w->hide();
            filters = dialoog->nameFilters();
            gekozen << dialoog->selectedNameFilter();
            voorstel = dialoog->selectedFiles().value(0);
            dialoog->selectFile(doel);  // no extension: the chosen filter's is added
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QCOMPARE(filters, (QStringList{"C-bron (*.c)", "fuzzylite (*.fll)", "MATLAB FIS (*.fis)",
                                       "IEC 61131-7 FCL (*.fcl)"}));
        QCOMPARE(gekozen, QStringList{"C-bron (*.c)"});
        QVERIFY2(voorstel.endsWith("regelaar.c"), qPrintable(voorstel));
        QCOMPARE(LeesAlles(o.map.Bestand("regelaar.c")), ExporteerC(o.model, "regelaar").tekst);

        // Choosing another filter changes the extension of the proposed name.
        QString naamNaFilter;
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return w->hide();
            auto* veld = Element<QLineEdit>(dialoog, "fileNameEdit");
            veld->setText(QString::fromStdString(o.map.Bestand("kas.c")));
            Kies(dialoog, "fileTypeCombo", 2);
            naamNaFilter = veld->text();
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QVERIFY2(naamNaFilter.endsWith("kas.fis"), qPrintable(naamNaFilter));
        QCOMPARE(LeesAlles(o.map.Bestand("kas.fis")), ExporteerFis(o.model, "kas").tekst);

        // The FCL filter and a typed extension.
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return w->hide();
            dialoog->selectNameFilter("IEC 61131-7 FCL (*.fcl)");
            dialoog->selectFile(QString::fromStdString(o.map.Bestand("kachel.fcl")));
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QCOMPARE(LeesAlles(o.map.Bestand("kachel.fcl")), ExporteerFcl(o.model, "kachel").tekst);
    }

    void mislukkingInDeMeldingEnHetProgrammaLooptDoor() {
        Opstelling o;
        o.bestanden.Schrijf = [](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        const TFuzzyModel voor = o.model;
        QString melding, titel;
        QTimer klok;  // closes the message box that follows the dialog
        QObject::connect(&klok, &QTimer::timeout, [&]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                melding = box->text();
                titel = box->windowTitle();
                box->accept();
                klok.stop();
            }
        });
        klok.start(20);
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return;
            dialoog->selectFile(QString::fromStdString(o.map.Bestand("vol.fll")));
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QTRY_VERIFY(!melding.isEmpty());
        QVERIFY2(melding.startsWith("Exporteren is mislukt."), qPrintable(melding));
        QCOMPARE(titel, QStringLiteral("FUZZY LOGIC"));
        QVERIFY(!std::ifstream(o.map.Bestand("vol.fll")).good());
        // Still running, the model untouched, and the next export works.
        QVERIFY(o.venster->isVisible());
        QVERIFY(o.model == voor);
        o.bestanden.Schrijf = [](int fd, const void* d, std::size_t n) {
            return ::write(fd, d, n);
        };
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return;
            dialoog->selectFile(QString::fromStdString(o.map.Bestand("daarna.fis")));
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QCOMPARE(LeesAlles(o.map.Bestand("daarna.fis")), ExporteerFis(o.model, "daarna").tekst);
    }
};

QTEST_MAIN(ExporterenTest)
#include "ExporterenTest.moc"
