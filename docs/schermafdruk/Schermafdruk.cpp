// The screenshot program for the documentation, not part of the product:
//   schermafdruk VENSTER UIT.png [PROJECT.FLB [WAARDE ...]]
// VENSTER is basis, lidmaatschap, regels, inferentie, analyse or simulatie. basis starts the
// workbench as it starts (the template from the working folder) and opens its "Bestand" menu; the
// others show the project, by default a shipped example (kamer.FLB for simulatie, kas.FLB for the
// rest). analyse takes the values as its point: it chooses the hole that holds the point (by
// default the example's hole around Temp=20 Vocht=90 Wind=10) and points at it as a mouse would.
// Run it with QT_QPA_PLATFORM=offscreen (scripts/schermafdruk).
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "analysis/AnalyseForm.h"
#include "app/Werkbank.h"
#include "bestand/Bestandsbeheer.h"
#include "inference/InferentieForm.h"
#include "membership/LidmaatschapForm.h"
#include "model/Bestand.h"
#include "platform/SpinEdit.h"
#include "platform/Warmtekaart.h"
#include "rules/RegelsForm.h"
#include "simulation/SimulatieForm.h"

namespace {

// Nothing in a screenshot waits for a person.
class TStilleDialogen : public TDialogen {
  public:
    void Meld(const std::string&) override {}
    Antwoord Vraag(const std::string&) override { return Antwoord::Annuleren; }
    Antwoord VraagJaNee(const std::string&) override { return Antwoord::Nee; }
    std::string VraagNaam(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> KiesBestandOmTeOpenen() override { return std::nullopt; }
    std::optional<std::string> KiesBestandOmOpTeSlaan(const std::string&) override {
        return std::nullopt;
    }
    void Beeindig() override {}
};

bool Bewaar(const QPixmap& beeld, const char* uit) {
    if (beeld.save(QString::fromLocal8Bit(uit))) return true;
    std::fprintf(stderr, "schermafdruk: kan %s niet schrijven\n", uit);
    return false;
}

// Chooses an item as a person does with the keyboard, so the window hears what it hears then.
void Kies(QWidget& venster, const char* naam, int index) {
    auto* box = venster.findChild<QComboBox*>(QString::fromLatin1(naam));
    if (!box) return;
    auto toets = [box](Qt::Key k) {
        QKeyEvent druk(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &druk);
    };
    toets(Qt::Key_Home);
    for (int i = 0; i < index; ++i) toets(Qt::Key_Down);
}

int Basis(QApplication& app, const char* uit) {
    TWerkbank werkbank;
    if (!werkbank.Start()) return 1;
    TBasisForm& venster = werkbank.BasisForm;
    QMenu* menu = venster.menuBar()->actions().first()->menu();
    int code = 1;
    QTimer::singleShot(100, [&]() {
        menu->popup(venster.mapToGlobal(venster.menuBar()->geometry().bottomLeft()));
        QTimer::singleShot(100, [&]() {
            const QPixmap raam = venster.grab();
            const QPixmap uitklap = menu->grab();
            const int balk = 24;
            QPixmap beeld(
                std::max(raam.width(), uitklap.width() + 8) + 16,
                balk + std::max(raam.height(), venster.menuBar()->height() + uitklap.height()) +
                    16);
            beeld.fill(QColor(90, 110, 140));
            QPainter p(&beeld);
            // The window manager's title bar is not part of a grab: draw one with the caption.
            p.fillRect(8, 8, raam.width(), balk, QColor(40, 70, 120));
            p.setPen(Qt::white);
            p.drawText(QRect(16, 8, raam.width() - 16, balk), Qt::AlignVCenter,
                       venster.windowTitle());
            p.drawPixmap(8, 8 + balk, raam);
            p.drawPixmap(8, 8 + balk + venster.menuBar()->height(), uitklap);
            p.end();
            code = Bewaar(beeld, uit) ? 0 : 1;
            menu->hide();
            app.exit(0);
        });
    });
    app.exec();
    return code;
}

int Lidmaatschap(TFuzzyModel& model, const char* uit) {
    TStilleDialogen dialogen;
    TBestandsbeheer bestanden(model, dialogen);
    TLidmaatschapForm venster(model, bestanden, dialogen, nullptr);
    venster.show();
    QApplication::processEvents();
    return Bewaar(venster.grab(), uit) ? 0 : 1;
}

int Regels(TFuzzyModel& model, const char* uit) {
    TStilleDialogen dialogen;
    QTemporaryDir map;
    TBestandsbeheer bestanden(model, dialogen,
                              map.filePath(QStringLiteral("sjabloon.fld")).toStdString());
    TRegelsForm venster(model, bestanden, dialogen, nullptr);
    venster.show();
    // A rule being composed below the list: ALS Vocht IS Droog EN Temp IS Warm DAN Raam IS Half.
    Kies(venster, "Variabele1ComboBox", 1);
    Kies(venster, "Label1ComboBox", 0);
    Kies(venster, "Koppel1ComboBox", 0);
    Kies(venster, "Variabele2ComboBox", 0);
    Kies(venster, "Label2ComboBox", 2);
    Kies(venster, "Koppel2ComboBox", 1);
    Kies(venster, "Variabele3ComboBox", 3);
    Kies(venster, "Label3ComboBox", 1);
    QApplication::processEvents();
    return Bewaar(venster.grab(), uit) ? 0 : 1;
}

int Inferentie(TFuzzyModel& model, const std::vector<int>& waarden, const char* uit) {
    TInferentieForm venster(model, nullptr);
    venster.show();
    for (std::size_t k = 0; k < waarden.size() && k < MaxInputs; ++k)
        if (auto* spin =
                venster.findChild<TSpinEdit*>(QStringLiteral("CSpinEditVariabele%1").arg(k + 1)))
            spin->setValue(waarden[k]);
    venster.findChild<QPushButton*>(QStringLiteral("OutputButton"))->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return Bewaar(venster.grab(), uit) ? 0 : 1;
}

int Analyse(TFuzzyModel& model, const std::vector<int>& waarden, const char* uit) {
    TStilleDialogen dialogen;
    TAnalyseForm venster(
        model, dialogen,
        [](int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); },
        nullptr);
    venster.show();
    if (!QTest::qWaitForWindowExposed(&venster)) return 1;
    // The hole that holds the point, chosen in the list as a person would; else the point typed.
    const TGaten gaten = BerekenGaten(model);
    int gekozen = -1;
    for (std::size_t g = 0; g < gaten.Gaten.size() && gekozen < 0; ++g) {
        bool binnen = gaten.AantalRijen == static_cast<int>(waarden.size());
        for (int k = 0; binnen && k < gaten.AantalRijen; ++k)
            binnen = gaten.Gaten[g].Bereik[k].Van <= waarden[k] &&
                     waarden[k] <= gaten.Gaten[g].Bereik[k].Tot;
        if (binnen) gekozen = static_cast<int>(g);
    }
    auto* lijst = venster.findChild<QListWidget*>(QStringLiteral("BevindingenListBox"));
    for (int i = 0; gekozen >= 0 && i < lijst->count(); ++i)
        if (lijst->item(i)->data(Qt::UserRole).toInt() == gekozen) {
            lijst->scrollToItem(lijst->item(i));
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                              lijst->visualItemRect(lijst->item(i)).center());
        }
    if (gekozen < 0)
        for (std::size_t k = 0; k < waarden.size() && k < MaxInputs; ++k)
            if (auto* spin =
                    venster.findChild<QSpinBox*>(QStringLiteral("Invoer%1SpinBox").arg(k + 1)))
                spin->setValue(waarden[k]);
    auto* kaart = venster.findChild<TWarmtekaart*>(QStringLiteral("AnalyseKaart"));
    if (const auto punt = kaart->Markering()) {
        const QPointF plek = kaart->Positie(punt->x(), punt->y());
        QTest::mouseMove(kaart, QPoint(static_cast<int>(plek.x()), static_cast<int>(plek.y())));
    }
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return Bewaar(venster.grab(), uit) ? 0 : 1;
}

// The heater of kamer.FLB driving an undamped mass instead of its room: it overshoots past the
// error's range, where no rule fires (the hatched bands), and the first such step is explained.
int Simulatie(TFuzzyModel& model, const char* uit) {
    TSimulatieForm venster(model, nullptr);
    venster.show();
    if (!QTest::qWaitForWindowExposed(&venster)) return 1;
    const auto Typ = [&](const char* naam, const char* tekst) {
        if (auto* edit = venster.findChild<QLineEdit*>(QString::fromLatin1(naam))) {
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(tekst));
        }
    };
    const auto Zet = [&](const char* naam, int waarde) {
        if (auto* spin = venster.findChild<QSpinBox*>(QString::fromLatin1(naam)))
            spin->setValue(waarde);
    };
    Kies(venster, "ProcesComboBox", 2);
    Typ("Parameter1Edit", "0.002");  // K
    Typ("Parameter3Edit", "10");     // start
    Kies(venster, "StuursignaalComboBox", 1);
    Zet("DoelSpinBox", 10);
    if (auto* sprong = venster.findChild<QCheckBox*>(QStringLiteral("SprongCheckBox")))
        QTest::mouseClick(sprong, Qt::LeftButton);
    Zet("SprongDoelSpinBox", 20);
    Zet("SprongStapSpinBox", 100);
    Zet("StappenSpinBox", 1000);
    QTest::mouseClick(venster.findChild<QPushButton*>(QStringLiteral("SimuleerKnop")),
                      Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !venster.Bezig(); }, 60000)) return 1;
    if (const TSimulatieFiguren* f = venster.Figuren(); f && f->EersteStapZonderRegel)
        venster.ToonStap(*f->EersteStapZonderRegel);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return Bewaar(venster.grab(), uit) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string venster = argc >= 2 ? argv[1] : "";
    if (argc < 3 || (venster != "basis" && venster != "lidmaatschap" && venster != "regels" &&
                     venster != "inferentie" && venster != "analyse" && venster != "simulatie")) {
        std::fprintf(stderr,
                     "gebruik: schermafdruk basis|lidmaatschap|regels|inferentie|analyse|simulatie "
                     "UIT.png "
                     "[PROJECT.FLB [WAARDE ...]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    LaadNederlandseVertalingen();
    if (venster == "basis") return Basis(app, argv[2]);

    static TFuzzyModel model{};
    const std::string project = argc >= 4                ? argv[3]
                                : venster == "simulatie" ? WERKBANK_KAMER
                                                         : WERKBANK_VOORBEELD;
    std::string tekst, reden;
    if (LeesGeheel(project, tekst, MaxBestandsgrootte, &reden) != LeesFout::Geen ||
        !LeesBestand(model, tekst)) {
        std::fprintf(stderr, "schermafdruk: %s is geen leesbaar projectbestand %s\n",
                     project.c_str(), reden.c_str());
        return 1;
    }
    std::vector<int> waarden;
    for (int i = 4; i < argc; ++i) waarden.push_back(std::atoi(argv[i]));
    if (argc < 4 && venster == "analyse") waarden = {20, 90, 10};  // nothing fires there
    if (argc < 4 && venster != "analyse") waarden = {27, 70, 6};   // five of nine rules fire

    if (venster == "lidmaatschap") return Lidmaatschap(model, argv[2]);
    if (venster == "regels") return Regels(model, argv[2]);
    if (venster == "analyse") return Analyse(model, waarden, argv[2]);
    if (venster == "simulatie") return Simulatie(model, argv[2]);
    return Inferentie(model, waarden, argv[2]);
}
