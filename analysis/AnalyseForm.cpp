#include "analysis/AnalyseForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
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

#include "inference/Evaluatie.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "platform/Warmtekaart.h"

namespace {

constexpr int Pixels = 13;

template <typename T>
T* Benoemd(T* w, const char* naam) {
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QLabel* Kop(const QString& tekst, const char* naam) {
    auto* label = Benoemd(new QLabel(tekst), naam);
    label->setFont(Lettertype(Pixels + 1, true));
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
    setFont(Lettertype(Pixels));
    setMinimumSize(900, 600);
    resize(1180, 760);

    // Left: what the core finds, and why at the chosen point.
    BevindingenLabel = Kop(QStringLiteral("Bevindingen"), "BevindingenLabel");
    BevindingenListBox = Benoemd(new QListWidget, "BevindingenListBox");
    BevindingenListBox->setWordWrap(true);
    BevindingenListBox->setAccessibleName(QStringLiteral("Bevindingen"));
    BevindingenLabel->setBuddy(BevindingenListBox);
    WaaromLabel = Kop(QStringLiteral("Waarom"), "WaaromLabel");
    WaaromTextEdit = Benoemd(new QPlainTextEdit, "WaaromTextEdit");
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
    HorizontaalLabel = Benoemd(new QLabel(QStringLiteral("&Horizontaal :")), "HorizontaalLabel");
    HorizontaalComboBox = Benoemd(new QComboBox, "HorizontaalComboBox");
    HorizontaalLabel->setBuddy(HorizontaalComboBox);
    VerticaalLabel = Benoemd(new QLabel(QStringLiteral("&Verticaal :")), "VerticaalLabel");
    VerticaalComboBox = Benoemd(new QComboBox, "VerticaalComboBox");
    VerticaalLabel->setBuddy(VerticaalComboBox);
    for (QComboBox* c : {HorizontaalComboBox, VerticaalComboBox})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    MethodeLabel = Benoemd(new QLabel(QStringLiteral("Methode :")), "MethodeLabel");
    COGRadioButton = Benoemd(new QRadioButton(QStringLiteral("Zwaartepunt")), "COGRadioButton");
    MOMRadioButton =
        Benoemd(new QRadioButton(QStringLiteral("Gemiddelde van maxima")), "MOMRadioButton");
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
        InvoerLabel[k] = Benoemd(new QLabel, labelNamen[k]);
        InvoerSpinBox[k] = Benoemd(new QSpinBox, spinNamen[k]);
        InvoerSpinBox[k]->setMinimumWidth(80);
        InvoerLabel[k]->setBuddy(InvoerSpinBox[k]);
        punt->addWidget(InvoerLabel[k], 0, k);
        punt->addWidget(InvoerSpinBox[k], 1, k);
        connect(InvoerSpinBox[k], &QSpinBox::valueChanged, this,
                [this, k]() { InvoerSpinBoxChange(k); });
    }
    punt->setColumnStretch(MaxInputs, 1);

    AnalyseKaart = Benoemd(new TWarmtekaart, "AnalyseKaart");
    AnalyseKaart->setFont(Lettertype(Pixels));
    AanwijsLabel = Benoemd(new QLabel, "AanwijsLabel");
    AanwijsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(6, 0, 0, 0);
    rechtsLayout->addLayout(keuze);
    rechtsLayout->addLayout(punt);
    rechtsLayout->addWidget(AnalyseKaart, 1);
    rechtsLayout->addWidget(AanwijsLabel);

    auto* splitser = Benoemd(new QSplitter(Qt::Horizontal), "AnalyseSplitter");
    splitser->addWidget(links);
    splitser->addWidget(rechts);
    splitser->setStretchFactor(0, 2);
    splitser->setStretchFactor(1, 3);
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
    TInferentieToestand binding{};
    AantalInvoer_ = KoppelInputs(model_, binding);
    for (int k = 0; k < AantalInvoer_; ++k) InvoerVariabele_[k] = binding.InputRijen[k].Variabele;
    Methode_ =
        model_.DefuzzificatieMethode == MethodeZwaartepunt ? MethodeZwaartepunt : MethodeMaxima;
    {
        const QSignalBlocker a(COGRadioButton), b(MOMRadioButton);
        COGRadioButton->setChecked(Methode_ == 1);
        MOMRadioButton->setChecked(Methode_ == 0);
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
    }
    ZetAssen(x, x < 0 ? -1 : y);
    TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::InvoerSpinBoxChange(int rij) {
    if (rij >= AantalInvoer_) return;
    Punt_[rij] = InvoerSpinBox[rij]->value();
    // An input on an axis only moves the point; any other one cuts another slice.
    if (rij != AsX_ && rij != AsY_) TekenPlaatje();
    ToonPunt();
}

void TAnalyseForm::ZetPunt(int rij, int waarde) {
    const QSignalBlocker stil(InvoerSpinBox[rij]);
    InvoerSpinBox[rij]->setValue(waarde);
    Punt_[rij] = InvoerSpinBox[rij]->value();
}

void TAnalyseForm::MethodeRadioButtonClick() {
    const int methode = COGRadioButton->isChecked() ? 1 : 0;
    if (methode == Methode_) return;
    Methode_ = methode;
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

void TAnalyseForm::BevindingenListBoxClick() {}

void TAnalyseForm::VulBevindingen() { BevindingenListBox->clear(); }

void TAnalyseForm::TekenPlaatje() {
    AnalyseKaart->ZetLeeg(QStringLiteral("Het plaatje volgt met de analyse van het model."));
}

void TAnalyseForm::ToonWaarom() { WaaromTextEdit->clear(); }
