// Extra → Exporteren... in the main window on the offscreen platform. With the scripted dialogues:
// an empty model refused before any dialog, and where the file went and how far fuzzylite lies
// from the workbench said after the export. With the real dialogs: the save dialog and its four
// filters, the file it writes, the message box that says so, and a failed write that is reported
// in the message box while the program runs on.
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
#include "support/GescripteDialogen.h"
#include "support/Hoofdvenster.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/VensterTest.h"
#include "support/Werkmap.h"

namespace {

const char* const KachelTekst =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,"
    "20,50,2,0,1,2,1,0,0";

// While it lives, closes every message box that shows, with OK, and keeps its text and caption.
class TMeldingen {
  public:
    TMeldingen() {
        QObject::connect(&klok_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                teksten << box->text();
                titels << box->windowTitle();
                box->accept();
            }
        });
        klok_.start(20);
    }
    QStringList teksten, titels;

  private:
    QTimer klok_;
};

}  // namespace

class ExporterenTest : public TVensterTest {
    Q_OBJECT

    // The main window with scripted dialogues and a model set directly.
    struct Gescript : THoofdvenster<TGescripteDialogen> {
        explicit Gescript(const TFuzzyModel& m) {
            venster->FormCreate();
            model = m;
        }
        void Exporteer() { Element<QAction>(venster.get(), "ExporterenMenukeuze")->trigger(); }
    };

    struct Opstelling : THoofdvenster<TQtDialogen> {
        Opstelling() {
            TWerkmap::Schrijf("kachel.FLB", KachelTekst);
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
    // Nothing to export: the message says why, and the save dialog never opens (its scripted
    // answer stays unused).
    void leegModelGeweigerdVoorDeDialoog() {
        const struct {
            const char* naam;
            TFuzzyModel model;
            const char* melding;
        } gevallen[] = {
            {"leeg", MaakModel(),
             "Het model heeft geen outputvariabele; er is niets te exporteren."},
            {"alleenInput", MaakModel().Input("Temp", 0, 40).Label("Koud", 0, 0, 10, 20),
             "Het model heeft geen outputvariabele; er is niets te exporteren."},
            {"zonderRegels",
             MaakModel()
                 .Input("Temp", 0, 40)
                 .Label("Koud", 0, 0, 10, 20)
                 .Output("Kachel", 0, 100)
                 .Label("Laag", 0, 0, 20, 50),
             "Het model heeft geen regels; er is niets te exporteren."},
        };
        for (const auto& g : gevallen) {
            Gescript o(g.model);
            o.dialogen.teExporteren.push_back(TBestandKeuze{o.map.Bestand("x.c"), 0});
            o.Exporteer();
            QVERIFY2(o.dialogen.exportVragen.empty(), g.naam);
            QCOMPARE(o.dialogen.teExporteren.size(), std::size_t{1});
            QCOMPARE(o.dialogen.meldingen, std::vector<std::string>{g.melding});
            QVERIFY2(!std::ifstream(o.map.Bestand("x.c")).good(), g.naam);
        }
    }

    // After the export the message says where the file went; for the formats fuzzylite reads it
    // adds that fuzzylite computes the method differently, with the figure the file's header
    // gives for this model.
    void geluktZegtWaarEnHoeverFuzzyliteAfwijkt() {
        Gescript o(MaakModel()
                       .Input("Temp", 0, 40)
                       .Label("Koud", 0, 0, 10, 20)
                       .Label("Warm", 10, 20, 40, 40)
                       .Output("Kachel", 0, 100)
                       .Label("Laag", 0, 0, 20, 50)
                       .Label("Hoog", 50, 80, 100, 100)
                       .Regel({{0, 0, KoppelDAN}, {1, 1, KoppelGeen}})
                       .Regel({{0, 1, KoppelDAN}, {1, 0, KoppelGeen}})
                       .Methoden(0, MethodeZwaartepunt));
        const std::string c = o.map.Bestand("kachel.c"), fll = o.map.Bestand("kachel.fll");
        o.dialogen.teExporteren.push_back(TBestandKeuze{o.map.Bestand("kachel"), 0});
        o.dialogen.teExporteren.push_back(TBestandKeuze{fll, 0});
        o.Exporteer();
        o.Exporteer();
        QVERIFY(o.dialogen.AllesGebruikt());
        QCOMPARE(LeesAlles(c), ExporteerC(o.model, "kachel").tekst);
        const std::string fllTekst = LeesAlles(fll);
        QCOMPARE(fllTekst, ExporteerFll(o.model, "kachel").tekst);
        QCOMPARE(o.dialogen.meldingen.size(), std::size_t{2});
        QCOMPARE(o.dialogen.meldingen[0],
                 "Ge\xEB"
                 "xporteerd naar " +
                     c);
        const std::string& tweede = o.dialogen.meldingen[1];
        const std::string kop =
            "Ge\xEB"
            "xporteerd naar " +
            fll +
            "\r\nLet op: fuzzylite berekent \"Zwaartepunt\" anders "
            "(bemonsterd in 100 punten, over het maximum van de afgesneden "
            "verzamelingen); op dit model vuren beide op ";
        QVERIFY2(tweede.rfind(kop, 0) == 0, tweede.c_str());
        // The figure is the header's: 41 rows, and the mean and largest deviation as written.
        const std::size_t gemiddeld = fllTekst.find("wijkt fuzzylite gemiddeld ");
        QVERIFY(gemiddeld != std::string::npos);
        const std::string cijfers =
            fllTekst.substr(gemiddeld + 26, fllTekst.find(" af;", gemiddeld) - gemiddeld - 26);
        QVERIFY2(tweede.find(" van de 41 rijen hele invoerwaarden en wijkt het daar gemiddeld " +
                             cijfers + " af") != std::string::npos,
                 tweede.c_str());
        QVERIFY2(tweede.back() == '.', tweede.c_str());
    }

    void dialoogFiltersEnBestand() {
        Opstelling o;
        TMeldingen meldingen;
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

        // Each export ended in the message box that says where the file went, ë and all.
        QTRY_COMPARE(meldingen.teksten.size(), 3);
        const QString c = QString::fromStdString(o.map.Bestand("regelaar.c"));
        QCOMPARE(meldingen.teksten[0], QStringLiteral("Geëxporteerd naar ") + c);
        QVERIFY2(meldingen.teksten[1].startsWith(
                     QStringLiteral("Geëxporteerd naar ") +
                     QString::fromStdString(o.map.Bestand("kas.fis")) +
                     QStringLiteral("\r\nLet op: fuzzylite berekent \"Zwaartepunt\" anders")),
                 qPrintable(meldingen.teksten[1]));
        QCOMPARE(meldingen.titels, (QStringList{"FUZZY LOGIC", "FUZZY LOGIC", "FUZZY LOGIC"}));
    }

    void mislukkingInDeMeldingEnHetProgrammaLooptDoor() {
        Opstelling o;
        o.bestanden.Schrijf = [](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        const TFuzzyModel voor = o.model;
        TMeldingen meldingen;
        QVERIFY(o.Exporteer([&](QWidget* w) {
            auto* dialoog = qobject_cast<QFileDialog*>(w);
            if (!dialoog) return;
            dialoog->selectFile(QString::fromStdString(o.map.Bestand("vol.fll")));
            static_cast<QDialog*>(dialoog)->accept();
        }));
        QTRY_COMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten[0].startsWith("Exporteren is mislukt."),
                 qPrintable(meldingen.teksten[0]));
        QCOMPARE(meldingen.titels, QStringList{"FUZZY LOGIC"});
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
        QTRY_COMPARE(meldingen.teksten.size(), 2);
        QVERIFY2(meldingen.teksten[1].startsWith(QStringLiteral("Geëxporteerd naar ")),
                 qPrintable(meldingen.teksten[1]));
    }
};

QTEST_MAIN(ExporterenTest)
#include "ExporterenTest.moc"
