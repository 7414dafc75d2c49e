/*
 * Builds the main window's menu bar and sends each action to a slot that either forwards to the
 * file manager or opens one of the child windows modally. The child windows exist only after
 * MaakVensters, so each opening slot checks its pointer and does nothing before that call. Before
 * opening, the rules, inference, analysis and simulation slots ask a gate function about the
 * shared model; when the gate returns a message, that message is shown instead of the window. The
 * file manager reports caption changes through a callback that the constructor sets and the
 * destructor clears.
 */
#include "app/BasisForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QMenuBar>
#include <algorithm>

#include "analysis/AnalyseForm.h"
#include "export/ExportCommando.h"
#include "inference/InferentieForm.h"
#include "membership/LidmaatschapForm.h"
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
    MaakActie(bestand, "New1", QStringLiteral("&Nieuw"), &TBasisForm::bestandNieuwClick);
    MaakActie(bestand, "Open1", QStringLiteral("&Open"), &TBasisForm::BestandOpenClick);
    MaakActie(bestand, "Save1", QStringLiteral("&Opslaan"), &TBasisForm::BestandOpslaanClick);
    MaakActie(bestand, "Saveas1", QStringLiteral("&Opslaan als..."),
              &TBasisForm::BestandOpslaanAlsClick);
    MaakActie(bestand, "Close1", QStringLiteral("&Afsluiten"), &TBasisForm::BestandAfsluitenClick);
    // A null menu puts the action straight on the menu bar (see MaakActie), so these three entries
    // act at once, with no dropdown.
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
    MaakActie(extra, "SimulatieMenukeuze", QStringLiteral("&Simulatie..."),
              &TBasisForm::SimulatieMenukeuzeClick);

    // Qt does not wrap a menu bar that is too narrow, as the original platform did, but hides
    // items behind a chevron: the window is widened until every menu caption shows.
    balk->setFont(lettertype);
    bestand->setFont(lettertype);
    extra->setFont(lettertype);
    // The width is at least 306 and grows to the bar's size hint; for example, a hint of 340 gives
    // a window 340 wide and 108 high.
    resize(std::max(306, balk->sizeHint().width()), 108);

    // The callback captures this, so the destructor clears it; otherwise a later title change
    // could call into a destroyed window.
    bestanden_.BijTitelWijziging = [this](const std::string& titel) {
        // decodeName turns the 8-bit file name into a QString in the local file-name encoding.
        setWindowTitle(QFile::decodeName(titel.c_str()));
    };
}

TBasisForm::~TBasisForm() { bestanden_.BijTitelWijziging = nullptr; }

QAction* TBasisForm::MaakActie(QMenu* menu, const char* naam, const QString& tekst,
                               void (TBasisForm::*handler)()) {
    // A null menu adds the action to the menu bar itself rather than to a submenu.
    QAction* actie = menu ? menu->addAction(tekst) : menuBar()->addAction(tekst);
    actie->setObjectName(Objectnaam(naam));
    connect(actie, &QAction::triggered, this, handler);
    return actie;
}

// This returns false when the template could not be loaded and the file manager has already ended
// the program.
bool TBasisForm::FormCreate() { return bestanden_.FormCreate(); }

void TBasisForm::MaakVensters() {
    LidmaatschapForm_ = std::make_unique<TLidmaatschapForm>(model_, bestanden_, dialogen_, this);
    RegelsForm_ = std::make_unique<TRegelsForm>(model_, bestanden_, dialogen_, this);
    InferentieForm_ = std::make_unique<TInferentieForm>(model_, this);
    AnalyseForm_ = std::make_unique<TAnalyseForm>(model_, dialogen_, bestanden_.Schrijf, this);
    // The analysis window's proposed rule goes through RegelsVoorstelOpenen, so it passes the same
    // gate as the Regels menu.
    AnalyseForm_->OpenRegels = [this](const TRegel& voorstel) { RegelsVoorstelOpenen(voorstel); };
    SimulatieForm_ = std::make_unique<TSimulatieForm>(model_, this);
}

void TBasisForm::bestandNieuwClick() { bestanden_.bestandNieuwClick(); }
void TBasisForm::BestandOpenClick() { bestanden_.BestandOpenClick(); }
void TBasisForm::BestandOpslaanClick() { bestanden_.BestandOpslaanClick(); }
void TBasisForm::BestandOpslaanAlsClick() { bestanden_.BestandOpslaanAlsClick(); }
// close() goes through closeEvent, so the save question still applies.
void TBasisForm::BestandAfsluitenClick() { close(); }

void TBasisForm::closeEvent(QCloseEvent* event) {
    // Once the manager has ended, the window closes without asking; otherwise Annuleren or a
    // failed save ignores the event and keeps the window open.
    if (bestanden_.Beeindigd() || bestanden_.FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TBasisForm::LidmaatschapsMenukeuzeClick() {
    if (LidmaatschapForm_) LidmaatschapForm_->exec();
}

void TBasisForm::RegelsMenukeuzeClick() {
    // An empty optional means the model is ready; a message means the window stays shut.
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
    // The proposal is handed over before exec so that the editor shows it when it opens.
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
    // Export has no gate and no child window; it gets the current file name and the same write
    // function the saves use.
    ExporteerMenukeuze(model_, bestanden_.HuidigBestand(), dialogen_, bestanden_.Schrijf);
}

void TBasisForm::SimulatieMenukeuzeClick() {
    // What the analysis needs, a variable and an output, the loop needs too.
    if (auto melding = AnalysePoort(model_)) {
        dialogen_.Meld(*melding);
        return;
    }
    if (SimulatieForm_) SimulatieForm_->exec();
}
