#include "analysis/AnalyseForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/Analyse.h"
#include "analysis/Doorsnede.h"
#include "analysis/Rapport.h"
#include "analysis/Uitleg.h"
#include "inference/Evaluatie.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "platform/Warmtekaart.h"

namespace {

// Values per axis: a picture of at most 201 x 201 cells.
constexpr int MaxRasterwaarden = 201;

// The controls have no parent until a layout gives them one.
template <typename T>
T* MetTekst(const char* naam, const QString& tekst) {
    T* w = Maak<T>(nullptr, naam);
    w->setText(tekst);
    return w;
}

QLabel* Kop(const char* naam, const QString& tekst) {
    QLabel* label = MetTekst<QLabel>(naam, tekst);
    label->setFont(Lettertype(Letter::Kop, true));
    return label;
}

QString Naam(const TVariabele& v) { return NaarQString(v.Naam); }

}  // namespace

TAnalyseForm::TAnalyseForm(TFuzzyModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("AnalyseForm"));
    setWindowTitle(QStringLiteral("Analyse"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setFont(Lettertype(Letter::Groot));
    setMinimumSize(900, 600);
    resize(1280, 800);

    // Left: what the core finds, and why at the chosen point.
    BevindingenLabel = Kop("BevindingenLabel", QStringLiteral("Bevindingen"));
    BevindingenListBox = Maak<QListWidget>(nullptr, "BevindingenListBox");
    BevindingenListBox->setWordWrap(true);
    BevindingenListBox->setAccessibleName(QStringLiteral("Bevindingen"));
    BevindingenLabel->setBuddy(BevindingenListBox);
    WaaromLabel = Kop("WaaromLabel", QStringLiteral("Waarom"));
    WaaromTextEdit = Maak<QPlainTextEdit>(nullptr, "WaaromTextEdit");
    WaaromTextEdit->setReadOnly(true);
    WaaromTextEdit->setAccessibleName(QStringLiteral("Waarom"));
    WaaromLabel->setBuddy(WaaromTextEdit);

    auto* links = new QWidget;
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 6, 0);
    linksLayout->addWidget(BevindingenLabel);
    linksLayout->addWidget(BevindingenListBox, 2);
    linksLayout->addWidget(WaaromLabel);
    linksLayout->addWidget(WaaromTextEdit, 3);

    // Right: the choice of the picture, the point, and the picture.
    HorizontaalLabel = MetTekst<QLabel>("HorizontaalLabel", QStringLiteral("&Horizontaal :"));
    HorizontaalComboBox = Maak<QComboBox>(nullptr, "HorizontaalComboBox");
    HorizontaalLabel->setBuddy(HorizontaalComboBox);
    VerticaalLabel = MetTekst<QLabel>("VerticaalLabel", QStringLiteral("&Verticaal :"));
    VerticaalComboBox = Maak<QComboBox>(nullptr, "VerticaalComboBox");
    VerticaalLabel->setBuddy(VerticaalComboBox);
    for (QComboBox* c : {HorizontaalComboBox, VerticaalComboBox})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    MethodeLabel = MetTekst<QLabel>("MethodeLabel", QStringLiteral("Methode :"));
    COGRadioButton = MetTekst<QRadioButton>("COGRadioButton", QStringLiteral("Zwaartepunt"));
    MOMRadioButton =
        MetTekst<QRadioButton>("MOMRadioButton", QStringLiteral("Gemiddelde van maxima"));
    auto* methoden = new QButtonGroup(this);
    methoden->addButton(COGRadioButton);
    methoden->addButton(MOMRadioButton);

    auto* keuze = new QGridLayout;
    keuze->addWidget(HorizontaalLabel, 0, 0);
    keuze->addWidget(HorizontaalComboBox, 0, 1);
    keuze->addWidget(VerticaalLabel, 0, 2);
    keuze->addWidget(VerticaalComboBox, 0, 3);
    keuze->addWidget(MethodeLabel, 0, 4);
    keuze->addWidget(COGRadioButton, 0, 5);
    keuze->addWidget(MOMRadioButton, 0, 6);
    keuze->setColumnStretch(7, 1);
    keuze->setColumnMinimumWidth(4, 60);

    // One row per bound input: a label above an ordinary spin box that takes typed values.
    auto* punt = new QGridLayout;
    static const char* const labelNamen[MaxInputs] = {
        "Invoer1Label", "Invoer2Label", "Invoer3Label", "Invoer4Label", "Invoer5Label"};
    static const char* const spinNamen[MaxInputs] = {
        "Invoer1SpinBox", "Invoer2SpinBox", "Invoer3SpinBox", "Invoer4SpinBox", "Invoer5SpinBox"};
    for (int k = 0; k < MaxInputs; ++k) {
        InvoerLabel[k] = Maak<QLabel>(nullptr, labelNamen[k]);
        InvoerSpinBox[k] = Maak<QSpinBox>(nullptr, spinNamen[k]);
        InvoerSpinBox[k]->setMinimumWidth(80);
        InvoerLabel[k]->setBuddy(InvoerSpinBox[k]);
        punt->addWidget(InvoerLabel[k], 0, k);
        punt->addWidget(InvoerSpinBox[k], 1, k);
        connect(InvoerSpinBox[k], &QSpinBox::valueChanged, this,
                [this, k]() { InvoerSpinBoxChange(k); });
    }
    punt->setColumnStretch(MaxInputs, 1);

    AnalyseKaart = Maak<TWarmtekaart>(nullptr, "AnalyseKaart");
    AnalyseKaart->setFont(Lettertype(Letter::Groot));
    AanwijsLabel = Maak<QLabel>(nullptr, "AanwijsLabel");
    AanwijsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(6, 0, 0, 0);
    rechtsLayout->addLayout(keuze);
    rechtsLayout->addLayout(punt);
    rechtsLayout->addWidget(AnalyseKaart, 1);
    rechtsLayout->addWidget(AanwijsLabel);

    auto* splitser = Maak<QSplitter>(nullptr, "AnalyseSplitter");
    splitser->addWidget(links);
    splitser->addWidget(rechts);
    splitser->setStretchFactor(0, 2);
    splitser->setStretchFactor(1, 3);
    splitser->setSizes({470, 790});
    splitser->setChildrenCollapsible(false);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(splitser);

    connect(HorizontaalComboBox, &QComboBox::activated, this,
            &TAnalyseForm::HorizontaalComboBoxChange);
    connect(VerticaalComboBox, &QComboBox::activated, this, &TAnalyseForm::VerticaalComboBoxChange);
    connect(COGRadioButton, &QRadioButton::clicked, this, &TAnalyseForm::MethodeRadioButtonClick);
    connect(MOMRadioButton, &QRadioButton::clicked, this, &TAnalyseForm::MethodeRadioButtonClick);
    connect(AnalyseKaart, &TWarmtekaart::Aangewezen, this, &TAnalyseForm::AnalyseKaartAangewezen);
    connect(AnalyseKaart, &TWarmtekaart::NietsAangewezen, this,
            [this]() { AanwijsLabel->clear(); });
    connect(AnalyseKaart, &TWarmtekaart::Geklikt, this, &TAnalyseForm::AnalyseKaartGeklikt);
    connect(BevindingenListBox, &QListWidget::itemActivated, this,
            &TAnalyseForm::BevindingenListBoxClick);
    connect(BevindingenListBox, &QListWidget::itemClicked, this,
            &TAnalyseForm::BevindingenListBoxClick);
}

TAnalyseForm::~TAnalyseForm() = default;

void TAnalyseForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    FormActivate();
}

void TAnalyseForm::FormActivate() {
    Kopie_ = std::make_unique<TFuzzyModel>(model_);
    TInferentieToestand binding{};
    AantalInvoer_ = KoppelInputs(model_, binding);
    for (int k = 0; k < AantalInvoer_; ++k) InvoerVariabele_[k] = binding.InputRijen[k].Variabele;
    // The engine takes every code but centre of gravity's for mean of maxima.
    Methode_ =
        model_.DefuzzificatieMethode == MethodeZwaartepunt ? MethodeZwaartepunt : MethodeMaxima;
    Kopie_->DefuzzificatieMethode = Methode_;
    {
        const QSignalBlocker a(COGRadioButton), b(MOMRadioButton);
        COGRadioButton->setChecked(Methode_ == MethodeZwaartepunt);
        MOMRadioButton->setChecked(Methode_ == MethodeMaxima);
    }

    {
        const QSignalBlocker h(HorizontaalComboBox), v(VerticaalComboBox);
        HorizontaalComboBox->clear();
        VerticaalComboBox->clear();
        VerticaalComboBox->addItem(QStringLiteral("(geen)"));
        for (int k = 0; k < AantalInvoer_; ++k) {
            const QString naam = Naam(model_.VariabeleLijst[InvoerVariabele_[k]]);
            HorizontaalComboBox->addItem(naam);
            VerticaalComboBox->addItem(naam);
        }
    }
    for (int k = 0; k < MaxInputs; ++k) {
        const bool gebonden = k < AantalInvoer_;
        InvoerLabel[k]->setVisible(gebonden);
        InvoerSpinBox[k]->setVisible(gebonden);
        if (!gebonden) continue;
        const TVariabele& v = model_.VariabeleLijst[InvoerVariabele_[k]];
        const QSignalBlocker stil(InvoerSpinBox[k]);
        InvoerLabel[k]->setText(Naam(v) + QStringLiteral(" :"));
        // A damaged file may hold a Min above its Max; the spin box then keeps to Min.
        InvoerSpinBox[k]->setRange(v.Min, std::max(v.Min, v.Max));
        InvoerSpinBox[k]->setValue(v.Min);
        InvoerSpinBox[k]->setAccessibleName(Naam(v));
        Punt_[k] = v.Min;
    }
    ZetAssen(AantalInvoer_ > 0 ? 0 : -1, AantalInvoer_ > 1 ? 1 : -1);
    AanwijsLabel->clear();
    VulBevindingen();
    TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::ZetAssen(int x, int y) {
    AsX_ = x;
    AsY_ = y;
    const QSignalBlocker h(HorizontaalComboBox), v(VerticaalComboBox);
    HorizontaalComboBox->setCurrentIndex(x);
    VerticaalComboBox->setCurrentIndex(y + 1);
}

void TAnalyseForm::HorizontaalComboBoxChange() {
    const int x = HorizontaalComboBox->currentIndex();
    if (x < 0 || x == AsX_) return;
    // One input cannot be on both axes: the other axis takes the one given up.
    ZetAssen(x, x == AsY_ ? AsX_ : AsY_);
    TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::VerticaalComboBoxChange() {
    const int y = VerticaalComboBox->currentIndex() - 1;
    if (y == AsY_) return;
    int x = AsX_;
    if (y == AsX_) {
        // The horizontal axis takes the one given up, or without one the first other input.
        x = AsY_;
        for (int k = 0; x < 0 && k < AantalInvoer_; ++k)
            if (k != y) x = k;
        if (x < 0) {
            // A single input stays horizontal: a curve has no vertical input.
            ZetAssen(AsX_, AsY_);
            return;
        }
    }
    ZetAssen(x, y);
    TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::InvoerSpinBoxChange(int rij) {
    if (rij >= AantalInvoer_) return;
    Punt_[rij] = InvoerSpinBox[rij]->value();
    // An input on an axis moves the point, which needs a new grid only when it falls between
    // the grid's values; any other input cuts another slice.
    const auto& as = rij == AsX_ ? AnalyseKaart->XAs().Waarden : AnalyseKaart->YAs().Waarden;
    if ((rij != AsX_ && rij != AsY_) || AnalyseKaart->IsLeeg() || !as.contains(Punt_[rij]))
        TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::ZetPunt(int rij, int waarde) {
    const QSignalBlocker stil(InvoerSpinBox[rij]);
    InvoerSpinBox[rij]->setValue(waarde);
    Punt_[rij] = InvoerSpinBox[rij]->value();
}

void TAnalyseForm::MethodeRadioButtonClick() {
    const int methode = COGRadioButton->isChecked() ? MethodeZwaartepunt : MethodeMaxima;
    if (methode == Methode_) return;
    Methode_ = methode;
    Kopie_->DefuzzificatieMethode = methode;
    TekenPlaatje();
    ToonPunt();
}

QString TAnalyseForm::InvoerTekst(int x, int y) const {
    QStringList delen;
    for (int k = 0; k < AantalInvoer_; ++k) {
        const int waarde = k == AsX_ ? x : k == AsY_ ? y : Punt_[k];
        delen << Naam(model_.VariabeleLijst[InvoerVariabele_[k]]) + QLatin1Char('=') +
                     QString::number(waarde);
    }
    return delen.join(QLatin1Char(' '));
}

void TAnalyseForm::AnalyseKaartAangewezen(int x, int y) {
    const auto& as = AnalyseKaart->XAs().Waarden;
    const int i = static_cast<int>(std::find(as.begin(), as.end(), x) - as.begin());
    int j = 0;
    if (!AnalyseKaart->IsCurve()) {
        const auto& ys = AnalyseKaart->YAs().Waarden;
        j = static_cast<int>(std::find(ys.begin(), ys.end(), y) - ys.begin());
    }
    const auto& waarden = AnalyseKaart->Waarden();
    const long long k = static_cast<long long>(j) * as.size() + i;
    QString uitkomst;
    if (k >= 0 && k < waarden.size()) {
        const int o = OutputVariabele(model_);
        const QString uit = o >= 0 ? Naam(model_.VariabeleLijst[o]) : QString();
        uitkomst = waarden[k] ? uit + QStringLiteral(" = ") + QString::number(*waarden[k])
                              : TWarmtekaart::GeenRegelTekst();
    }
    AanwijsLabel->setText(InvoerTekst(x, y) + QStringLiteral(" : ") + uitkomst);
}

void TAnalyseForm::AnalyseKaartGeklikt(int x, int y) {
    if (AsX_ >= 0) ZetPunt(AsX_, x);
    if (AsY_ >= 0) ZetPunt(AsY_, y);
    ToonPunt();
}

void TAnalyseForm::ToonPunt() {
    if (AsX_ >= 0)
        AnalyseKaart->ZetMarkering(QPoint(Punt_[AsX_], AsY_ >= 0 ? Punt_[AsY_] : 0));
    else
        AnalyseKaart->ZetMarkering(std::nullopt);
    ToonWaarom();
}

void TAnalyseForm::BevindingenListBoxClick() {
    QListWidgetItem* regel = BevindingenListBox->currentItem();
    if (!regel || !Analyse_) return;
    const int g = regel->data(Qt::UserRole).toInt();
    const TGaten& gaten = Analyse_->Gaten;
    if (g < 0 || g >= static_cast<int>(gaten.Gaten.size()) || gaten.AantalRijen != AantalInvoer_)
        return;
    const TGat& gat = gaten.Gaten[g];
    for (int k = 0; k < AantalInvoer_; ++k) ZetPunt(k, gat.Voorbeeld[k]);
    // The slice through the example point shows the hole on any axes; it shows its shape when
    // the hole covers neither axis whole. Otherwise the inputs it covers least become the axes.
    int rijen[MaxInputs];
    double deel[MaxInputs];
    for (int k = 0; k < AantalInvoer_; ++k) {
        const TVariabele& v = model_.VariabeleLijst[InvoerVariabele_[k]];
        rijen[k] = k;
        deel[k] = (double(gat.Bereik[k].Tot) - gat.Bereik[k].Van + 1) /
                  std::max(1.0, double(v.Max) - v.Min + 1);
    }
    auto geheel = [&](int k) { return k >= 0 && deel[k] >= 1.0; };
    int x = AsX_, y = AsY_;
    if (geheel(AsX_) || geheel(AsY_)) {
        std::stable_sort(rijen, rijen + AantalInvoer_,
                         [&](int a, int b) { return deel[a] < deel[b]; });
        x = AantalInvoer_ > 0 ? rijen[0] : -1;
        y = AsY_ >= 0 && AantalInvoer_ > 1 ? rijen[1] : -1;
        if (x == AsY_ && y == AsX_) std::swap(x, y);  // the same pair keeps its orientation
    }
    ZetAssen(x, y);
    TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::VulBevindingen() {
    BevindingenListBox->clear();
    Analyse_ = std::make_unique<TAnalyse>(Analyseer(model_));
    const TAnalyse& a = *Analyse_;
    const std::vector<std::string> regels = AnalyseRapport(model_, a);
    const TBevindingen& b = a.Bevindingen;

    auto kop = [this](const QString& tekst) {
        auto* item = new QListWidgetItem(tekst, BevindingenListBox);
        QFont vet = BevindingenListBox->font();
        vet.setBold(true);
        item->setFont(vet);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, -1);
    };
    std::size_t volgende = 0;
    auto lijnen = [&](std::size_t aantal, bool gaten = false) {
        for (std::size_t i = 0; i < aantal && volgende < regels.size(); ++i, ++volgende) {
            auto* item = new QListWidgetItem(NaarQString(regels[volgende]), BevindingenListBox);
            item->setData(Qt::UserRole, gaten ? static_cast<int>(i) : -1);
            if (gaten) item->setToolTip(QStringLiteral("Kies om dit gat in het plaatje te zien"));
        }
    };
    // The report's lines come in a fixed order: the input space, a line per hole and their
    // total (or the one line that says there is none), then the findings group by group.
    const std::size_t gaten = a.Gaten.Gaten.size();
    const std::size_t verwacht = 1 + (gaten ? gaten + 1 : 1) + b.NooitVurendeRegels.size() +
                                 b.LabelsNooitBovenNul.size() + b.OngebruikteLabels.size() +
                                 b.OngebruikteInputs.size() + b.DubbeleRegels.size() +
                                 b.TegenstrijdigeRegels.size() + (b.Leeg() ? 1 : 0);
    if (regels.size() != verwacht) {
        lijnen(regels.size());
        return;
    }
    kop(gaten ? QStringLiteral("Waar geen regel vuurt") : QStringLiteral("Invoer"));
    if (model_.AantalRegels <= 0) {
        // The window's own note, not a finding of the core: it cannot be chosen.
        auto* item = new QListWidgetItem(
            QStringLiteral("Het model heeft nog geen regels: bij geen enkele invoer vuurt een "
                           "regel"),
            BevindingenListBox);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, -1);
    }
    lijnen(1);
    if (gaten) {
        lijnen(gaten, true);
        lijnen(1);
    } else {
        lijnen(1);
    }
    if (b.Leeg()) {
        kop(QStringLiteral("De regels"));
        lijnen(1);
        return;
    }
    if (!b.NooitVurendeRegels.empty()) {
        kop(QStringLiteral("Regels die nooit vuren"));
        lijnen(b.NooitVurendeRegels.size());
    }
    if (!b.LabelsNooitBovenNul.empty()) {
        kop(QStringLiteral("Labels die nergens boven 0 komen"));
        lijnen(b.LabelsNooitBovenNul.size());
    }
    if (!b.OngebruikteLabels.empty() || !b.OngebruikteInputs.empty()) {
        kop(QStringLiteral("Ongebruikt"));
        lijnen(b.OngebruikteLabels.size() + b.OngebruikteInputs.size());
    }
    if (!b.DubbeleRegels.empty() || !b.TegenstrijdigeRegels.empty()) {
        kop(QStringLiteral("Dubbele en tegenstrijdige regels"));
        lijnen(b.DubbeleRegels.size() + b.TegenstrijdigeRegels.size());
    }
}

void TAnalyseForm::TekenPlaatje() {
    QElapsedTimer klok;
    klok.start();
    if (AsX_ < 0) {
        AnalyseKaart->ZetLeeg(
            QStringLiteral("Het model heeft geen inputvariabelen om uit te zetten."));
        return;
    }
    const TVariabele& vx = Kopie_->VariabeleLijst[InvoerVariabele_[AsX_]];
    const TVariabele* vy = AsY_ >= 0 ? &Kopie_->VariabeleLijst[InvoerVariabele_[AsY_]] : nullptr;
    for (const TVariabele* v : {&vx, vy})
        if (v && v->Min > v->Max) {
            AnalyseKaart->ZetLeeg(QStringLiteral("Het bereik van %1 is leeg (%2..%3).")
                                      .arg(Naam(*v))
                                      .arg(v->Min)
                                      .arg(v->Max));
            return;
        }
    // The point is always a cell of its own, so that the marked cell is the explained point.
    const TOppervlak o = BerekenDoorsnede(*Kopie_, AsX_, AsY_, Punt_, MaxRasterwaarden);
    QVector<TWarmtekaart::TWaarde> waarden(static_cast<qsizetype>(o.Uitkomst.size()));
    for (std::size_t k = 0; k < o.Uitkomst.size(); ++k)
        if (o.Gevuurd[k]) waarden[static_cast<qsizetype>(k)] = o.Uitkomst[k];
    const int u = OutputVariabele(*Kopie_);
    const TVariabele& uit = Kopie_->VariabeleLijst[u];
    const TWarmtekaart::TAs x{Naam(vx), QVector<int>(o.XWaarden.begin(), o.XWaarden.end())};
    if (vy)
        AnalyseKaart->ZetKaart(x, {Naam(*vy), QVector<int>(o.YWaarden.begin(), o.YWaarden.end())},
                               Naam(uit), uit.Min, uit.Max, std::move(waarden));
    else
        AnalyseKaart->ZetCurve(x, Naam(uit), uit.Min, uit.Max, std::move(waarden));
    Rekentijd_ = klok.nsecsElapsed() / 1e6;
}

void TAnalyseForm::ToonWaarom() {
    const TUitleg uitleg = LegUit(*Kopie_, Evalueer(*Kopie_, Punt_));
    QStringList regels;
    for (const std::string& r : UitlegRapport(*Kopie_, uitleg)) regels << NaarQString(r);
    WaaromTextEdit->setPlainText(regels.join(QLatin1Char('\n')));
}
