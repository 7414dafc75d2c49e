#include "app/BasisForm.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AnalyseForm.h"
#include "export/ExportCommando.h"
#include "import/ImportCommando.h"
#include "inference/InferentieForm.h"
#include "learning/LerenForm.h"
#include "membership/LidmaatschapForm.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "rules/RegelsForm.h"
#include "simulation/SimulatieForm.h"

TBasisForm::TBasisForm(TFuzzyModel& model, TBestandsbeheer& bestanden, TDialogen& dialogen)
    : QMainWindow(nullptr), model_(model), bestanden_(bestanden), dialogen_(dialogen) {
    setObjectName(QStringLiteral("BasisForm"));
    setWindowTitle(QStringLiteral("Fuzzy Logic"));
    move(208, 193);
    const QFont lettertype = Lettertype(Letter::Middel);
    setFont(lettertype);

    QMenuBar* balk = menuBar();
    balk->setObjectName(QStringLiteral("MainMenu"));
    QMenu* bestand = balk->addMenu(QStringLiteral("&Bestand"));
    bestand->menuAction()->setObjectName(QStringLiteral("File1"));
    // The usual shortcuts beside the captions and mnemonics the menu always had.
    MaakActie(bestand, "New1", QStringLiteral("&Nieuw"), &TBasisForm::bestandNieuwClick,
              QKeySequence(Qt::CTRL | Qt::Key_N));
    MaakActie(bestand, "Open1", QStringLiteral("&Open"), &TBasisForm::BestandOpenClick,
              QKeySequence(Qt::CTRL | Qt::Key_O));
    MaakActie(bestand, "Save1", QStringLiteral("&Opslaan"), &TBasisForm::BestandOpslaanClick,
              QKeySequence(Qt::CTRL | Qt::Key_S));
    MaakActie(bestand, "Saveas1", QStringLiteral("&Opslaan als..."),
              &TBasisForm::BestandOpslaanAlsClick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    MaakActie(bestand, "Close1", QStringLiteral("&Afsluiten"), &TBasisForm::BestandAfsluitenClick,
              QKeySequence(Qt::CTRL | Qt::Key_Q));
    MaakActie(nullptr, "LidmaatschapsMenukeuze", QStringLiteral("&Lidmaatschapsfuncties"),
              &TBasisForm::LidmaatschapsMenukeuzeClick);
    MaakActie(nullptr, "RegelsMenukeuze", QStringLiteral("&Regels"),
              &TBasisForm::RegelsMenukeuzeClick);
    MaakActie(nullptr, "InferentieMenukeuze", QStringLiteral("&Inferentie"),
              &TBasisForm::InferentieMenukeuzeClick);
    // What the workbench offers beyond its original menus lives here, after them.
    QMenu* extra = balk->addMenu(QStringLiteral("E&xtra"));
    extra->menuAction()->setObjectName(QStringLiteral("ExtraMenu"));
    MaakActie(extra, "AnalyseMenukeuze", QStringLiteral("&Analyse..."),
              &TBasisForm::AnalyseMenukeuzeClick);
    MaakActie(extra, "ExporterenMenukeuze", QStringLiteral("&Exporteren..."),
              &TBasisForm::ExporterenMenukeuzeClick);
    MaakActie(extra, "ImporterenMenukeuze", QStringLiteral("&Importeren..."),
              &TBasisForm::ImporterenMenukeuzeClick);
    MaakActie(extra, "SimulatieMenukeuze", QStringLiteral("&Simulatie..."),
              &TBasisForm::SimulatieMenukeuzeClick);
    MaakActie(extra, "LerenMenukeuze", QStringLiteral("&Leren uit gegevens..."),
              &TBasisForm::LerenMenukeuzeClick);

    // Help comes last, after everything the workbench offers.
    QMenu* help = balk->addMenu(QStringLiteral("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("HelpMenu"));
    MaakActie(help, "SnelstartMenukeuze", QStringLiteral("&Snelstart"),
              &TBasisForm::SnelstartMenukeuzeClick);
    MaakActie(help, "OverMenukeuze", QStringLiteral("&Over Fuzzy Werkbank"),
              &TBasisForm::OverMenukeuzeClick);
    help->setFont(lettertype);

    // Qt does not wrap a menu bar that is too narrow, as the original platform did, but hides
    // items behind a chevron: the window is widened until every menu caption shows.
    balk->setFont(lettertype);
    bestand->setFont(lettertype);
    extra->setFont(lettertype);
    resize(std::max(306, balk->sizeHint().width()), 108);

    bestanden_.BijTitelWijziging = [this](const std::string& titel) {
        setWindowTitle(QFile::decodeName(titel.c_str()));
    };
}

TBasisForm::~TBasisForm() { bestanden_.BijTitelWijziging = nullptr; }

QAction* TBasisForm::MaakActie(QMenu* menu, const char* naam, const QString& tekst,
                               void (TBasisForm::*handler)(), const QKeySequence& sneltoets) {
    QAction* actie = menu ? menu->addAction(tekst) : menuBar()->addAction(tekst);
    actie->setObjectName(Objectnaam(naam));
    actie->setShortcut(sneltoets);
    connect(actie, &QAction::triggered, this, handler);
    return actie;
}

bool TBasisForm::FormCreate() { return bestanden_.FormCreate(); }

void TBasisForm::MaakVensters() {
    LidmaatschapForm_ = std::make_unique<TLidmaatschapForm>(model_, bestanden_, dialogen_, this);
    RegelsForm_ = std::make_unique<TRegelsForm>(model_, bestanden_, dialogen_, this);
    InferentieForm_ = std::make_unique<TInferentieForm>(model_, this);
    AnalyseForm_ = std::make_unique<TAnalyseForm>(model_, dialogen_, bestanden_.Schrijf, this);
    AnalyseForm_->OpenRegels = [this](const TRegel& voorstel) { RegelsVoorstelOpenen(voorstel); };
    SimulatieForm_ = std::make_unique<TSimulatieForm>(model_, this);
    LerenForm_ = std::make_unique<TLerenForm>(bestanden_, dialogen_, this);
}

void TBasisForm::bestandNieuwClick() { bestanden_.bestandNieuwClick(); }
void TBasisForm::BestandOpenClick() { bestanden_.BestandOpenClick(); }
void TBasisForm::BestandOpslaanClick() { bestanden_.BestandOpslaanClick(); }
void TBasisForm::BestandOpslaanAlsClick() { bestanden_.BestandOpslaanAlsClick(); }
void TBasisForm::BestandAfsluitenClick() { close(); }

void TBasisForm::closeEvent(QCloseEvent* event) {
    if (bestanden_.Beeindigd() || bestanden_.FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TBasisForm::LidmaatschapsMenukeuzeClick() {
    if (LidmaatschapForm_) LidmaatschapForm_->exec();
}

void TBasisForm::RegelsMenukeuzeClick() {
    if (auto melding = RegelsPoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (RegelsForm_) RegelsForm_->exec();
}

void TBasisForm::RegelsVoorstelOpenen(const TRegel& voorstel) {
    if (auto melding = RegelsPoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (!RegelsForm_) return;
    RegelsForm_->StelVoor(voorstel);
    RegelsForm_->exec();
}

void TBasisForm::InferentieMenukeuzeClick() {
    if (auto melding = InferentiePoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (InferentieForm_) InferentieForm_->exec();
}

void TBasisForm::AnalyseMenukeuzeClick() {
    if (auto melding = AnalysePoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (AnalyseForm_) AnalyseForm_->exec();
}

void TBasisForm::ExporterenMenukeuzeClick() {
    ExporteerMenukeuze(model_, bestanden_.HuidigBestand(), dialogen_, bestanden_.Schrijf);
}

void TBasisForm::LerenMenukeuzeClick() {
    if (LerenForm_) LerenForm_->exec();
}

void TBasisForm::SimulatieMenukeuzeClick() {
    // What the analysis needs, a variable and an output, the loop needs too.
    if (auto melding = AnalysePoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (SimulatieForm_) SimulatieForm_->exec();
}

void TBasisForm::ToonTekst(const char* naam, const QString& titel, const QString& tekst) {
    QDialog venster(this);
    venster.setObjectName(Objectnaam(naam));
    venster.setWindowTitle(titel);
    venster.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    venster.setFont(Lettertype(Letter::Groot));
    auto* inhoud = Maak<QLabel>(&venster, "TekstLabel");
    inhoud->setTextFormat(Qt::PlainText);
    inhoud->setText(tekst);
    inhoud->setWordWrap(true);
    inhoud->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inhoud->setMinimumWidth(560);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, &venster);
    knoppen->setObjectName(QStringLiteral("OKKnop"));
    connect(knoppen, &QDialogButtonBox::accepted, &venster, &QDialog::accept);
    auto* indeling = new QVBoxLayout(&venster);
    indeling->addWidget(inhoud);
    indeling->addWidget(knoppen);
    venster.exec();
}

void TBasisForm::SnelstartMenukeuzeClick() {
    ToonTekst(
        "SnelstartForm", QStringLiteral("Snelstart"),
        QStringLiteral(
            "Van een leeg sjabloon naar een werkende regelaar in tien stappen:\n\n"
            "1. Bestand > Nieuw begint met het lege sjabloon.\n"
            "2. Lidmaatschapsfuncties: maak met \"Nieuwe variabele\" een input (bijvoorbeeld "
            "Temp) en stel MIN en MAX in.\n"
            "3. Geef haar labels met \"Nieuw label\" en zet A, B, C en D met de pijltjes, het "
            "muiswiel of Page Up en Page Down.\n"
            "4. Maak zo de andere inputs, en een variabele die je met \"Output\" de "
            "outputvariabele maakt, met haar labels.\n"
            "5. Sluit het venster met \"Ja\" en geef het project een naam.\n"
            "6. Regels: kies achter ALS een variabele en een label, kies EN of DAN, na DAN de "
            "output met een label, en druk op \"Voeg toe\".\n"
            "7. Maak zo de andere regels; sluit en bewaar.\n"
            "8. Extra > Analyse toont waar geen regel vuurt en waarom; kies een gat en \"Regel "
            "voor dit gat...\" om het te dichten.\n"
            "9. Inferentie: zet de inputs en druk op Enter of \"EVALUEER !!!!\" voor de "
            "gevuurde regels en de uitkomst.\n"
            "10. Extra > Exporteren zet de regelaar in C, FLL, FIS of FCL.\n\n"
            "Voorbeelden om mee te beginnen: voorbeelden/kas.FLB (drie inputs, met een gat) "
            "en voorbeelden/kachel.FLB (een input). Open ze met Bestand > Open."));
}

void TBasisForm::OverMenukeuzeClick() {
    ToonTekst("OverForm", QStringLiteral("Over Fuzzy Werkbank"),
              QStringLiteral("Fuzzy Werkbank %1\n\n"
                             "Gebouwd met Qt %2 (draait op Qt %3):\n"
                             "- Qt Core, Qt GUI en Qt Widgets onder de GNU LGPL versie 3;\n"
                             "- Qt Charts onder de GNU GPL versie 3.\n"
                             "De C++-standaardbibliotheek (libstdc++) valt onder de GNU GPL "
                             "versie 3 met de GCC Runtime Library Exception.\n\n"
                             "De licentieteksten staan op https://www.qt.io/licensing en "
                             "https://www.gnu.org/licenses.")
                  .arg(QStringLiteral(WERKBANK_VERSIE), QStringLiteral(QT_VERSION_STR),
                       NaarQString(qVersion())));
}

void TBasisForm::ImporterenMenukeuzeClick() { ImporteerMenukeuze(bestanden_, dialogen_); }
