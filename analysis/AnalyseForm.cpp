/*
 * A modal dialog that shows the findings about the model, a picture of the outcome over one or two
 * bound inputs, and why the engine gives its outcome at one point. Its state lives in editor_ as
 * plain data, and the functions declared with TAnalyseEditor change it. Each handler passes a
 * control's value to one of those functions, redraws the picture only when that function reports a
 * change, and then calls Spiegel, which writes editor_ back into the controls with their signals
 * blocked and explains the point again. The picture and the explanation use Kopie_, the model with
 * the window's method; the findings use model_ itself.
 */
#include "analysis/AnalyseForm.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "analysis/Analyse.h"
#include "analysis/AnalyseEditor.h"
#include "analysis/Doorsnede.h"
#include "analysis/Rapport.h"
#include "inference/Evaluatie.h"
#include "inference/Uitleg.h"
#include "model/Tekenset.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"
#include "platform/Warmtekaart.h"

namespace {

// Values per axis: a picture of at most 201 x 201 cells.
constexpr int MaxRasterwaarden = 201;

// Room for the findings beside a picture whose cells are a few pixels each.
constexpr QSize GewensteGrootte(1280, 800);

// Adds `achter` unless the last name part already has an extension: find_last_of finds the last
// dot or slash, and only a dot counts. For example "map/beeld" becomes "map/beeld.png",
// "map.v/beeld" becomes "map.v/beeld.png", and "beeld.jpg" is kept as it is.
std::string MetAchtervoegsel(const std::string& pad, const std::string& achter) {
    const auto punt = pad.find_last_of("./");
    if (punt != std::string::npos && pad[punt] == '.') return pad;
    return pad + achter;
}

QLabel* Kop(const char* naam, const QString& tekst) {
    QLabel* label = MetTekst<QLabel>(naam, tekst);
    label->setFont(Lettertype(Letter::Kop, true));
    return label;
}

QString Naam(const TVariabele& v) { return NaarQString(v.Naam); }

}  // namespace

TAnalyseForm::TAnalyseForm(TFuzzyModel& model, TDialogen& dialogen, TSchrijfFunctie schrijf,
                           QWidget* parent)
    : QDialog(parent), model_(model), dialogen_(dialogen), schrijf_(std::move(schrijf)) {
    setObjectName(QStringLiteral("AnalyseForm"));
    setWindowTitle(QStringLiteral("Analyse"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setFont(Lettertype(Letter::Groot));
    setMinimumSize(900, 600);
    // Only a starting size; showEvent fits the window to the screen on the first real opening.
    resize(GewensteGrootte);

    // Left: what the core finds, and why at the chosen point.
    BevindingenLabel = Kop("BevindingenLabel", QStringLiteral("Bevindingen"));
    BevindingenListBox = Maak<QListWidget>(nullptr, "BevindingenListBox");
    BevindingenListBox->setWordWrap(true);
    BevindingenListBox->setAccessibleName(QStringLiteral("Bevindingen"));
    BevindingenLabel->setBuddy(BevindingenListBox);
    RegelVoorGatKnop =
        MetTekst<QPushButton>("RegelVoorGatKnop", QStringLiteral("&Regel voor dit gat..."));
    // Not an auto-default button, so Enter in another control does not open the rule editor; the
    // same holds for the save button below.
    RegelVoorGatKnop->setAutoDefault(false);
    RegelVoorGatKnop->setToolTip(
        QStringLiteral("Opent de regeleditor met een regel voor het gekozen gat; kies de "
                       "conclusie en voeg hem toe"));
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
    auto* gatRij = new QHBoxLayout;
    gatRij->addWidget(RegelVoorGatKnop);
    gatRij->addStretch(1);
    linksLayout->addLayout(gatRij);
    linksLayout->addWidget(WaaromLabel);
    linksLayout->addWidget(WaaromTextEdit, 3);

    // Right: the choice of the picture, the point, and the picture.
    HorizontaalLabel = MetTekst<QLabel>("HorizontaalLabel", QStringLiteral("&Horizontaal :"));
    HorizontaalComboBox = Maak<QComboBox>(nullptr, "HorizontaalComboBox");
    HorizontaalLabel->setBuddy(HorizontaalComboBox);
    VerticaalLabel = MetTekst<QLabel>("VerticaalLabel", QStringLiteral("&Verticaal :"));
    VerticaalComboBox = Maak<QComboBox>(nullptr, "VerticaalComboBox");
    VerticaalLabel->setBuddy(VerticaalComboBox);
    // The boxes widen to their longest variable name, and they are refilled on every opening.
    for (QComboBox* c : {HorizontaalComboBox, VerticaalComboBox})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    MethodeLabel = MetTekst<QLabel>("MethodeLabel", QStringLiteral("Methode :"));
    COGRadioButton = MetTekst<QRadioButton>("COGRadioButton", QStringLiteral("Zwaartepunt"));
    MOMRadioButton =
        MetTekst<QRadioButton>("MOMRadioButton", QStringLiteral("Gemiddelde van maxima"));
    // The group makes the two radio buttons exclude each other, and with `this` as parent the
    // dialog owns it.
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
        // Each box reports its own row through the captured k. Values the window sets itself are
        // written with the box's signals blocked, so this handler only sees changes made by the
        // user.
        connect(InvoerSpinBox[k], &QSpinBox::valueChanged, this,
                [this, k]() { InvoerSpinBoxChange(k); });
    }
    // The empty column after the last box takes the extra width, so the rows stay packed to the
    // left.
    punt->setColumnStretch(MaxInputs, 1);

    AnalyseKaart = Maak<TWarmtekaart>(nullptr, "AnalyseKaart");
    AnalyseKaart->setFont(Lettertype(Letter::Groot));
    AanwijsLabel = Maak<QLabel>(nullptr, "AanwijsLabel");
    AanwijsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AfbeeldingOpslaanKnop =
        MetTekst<QPushButton>("AfbeeldingOpslaanKnop", QStringLiteral("Afbeelding &opslaan..."));
    AfbeeldingOpslaanKnop->setAutoDefault(false);
    AfbeeldingOpslaanKnop->setToolTip(
        QStringLiteral("Slaat het plaatje met zijn legenda op als PNG-afbeelding"));

    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(6, 0, 0, 0);
    rechtsLayout->addLayout(keuze);
    rechtsLayout->addLayout(punt);
    rechtsLayout->addWidget(AnalyseKaart, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(AanwijsLabel, 1);
    onder->addWidget(AfbeeldingOpslaanKnop);
    rechtsLayout->addLayout(onder);

    auto* splitser = Maak<QSplitter>(nullptr, "AnalyseSplitter");
    splitser->addWidget(links);
    splitser->addWidget(rechts);
    splitser->setStretchFactor(0, 2);
    splitser->setStretchFactor(1, 3);
    // The two starting widths add up to GewensteGrootte's 1280 pixels.
    splitser->setSizes({470, 790});
    splitser->setChildrenCollapsible(false);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(splitser);

    // `activated` fires only for a choice made by the user, so Spiegel's setCurrentIndex never
    // re-enters these handlers.
    connect(HorizontaalComboBox, &QComboBox::activated, this,
            &TAnalyseForm::HorizontaalComboBoxChange);
    connect(VerticaalComboBox, &QComboBox::activated, this, &TAnalyseForm::VerticaalComboBoxChange);
    // `clicked` is not emitted by setChecked, so mirroring the method does not come back here.
    connect(COGRadioButton, &QRadioButton::clicked, this, &TAnalyseForm::MethodeRadioButtonClick);
    connect(MOMRadioButton, &QRadioButton::clicked, this, &TAnalyseForm::MethodeRadioButtonClick);
    connect(AnalyseKaart, &TWarmtekaart::Aangewezen, this, &TAnalyseForm::AnalyseKaartAangewezen);
    connect(AnalyseKaart, &TWarmtekaart::NietsAangewezen, this,
            [this]() { AanwijsLabel->clear(); });
    connect(AnalyseKaart, &TWarmtekaart::Geklikt, this, &TAnalyseForm::AnalyseKaartGeklikt);
    // Activation with the keyboard and a plain click take the same path. Heading items carry -1,
    // which KiesGat refuses.
    connect(BevindingenListBox, &QListWidget::itemActivated, this,
            &TAnalyseForm::BevindingenListBoxClick);
    connect(BevindingenListBox, &QListWidget::itemClicked, this,
            &TAnalyseForm::BevindingenListBoxClick);
    connect(RegelVoorGatKnop, &QPushButton::clicked, this, &TAnalyseForm::RegelVoorGatKnopClick);
    connect(AfbeeldingOpslaanKnop, &QPushButton::clicked, this,
            &TAnalyseForm::AfbeeldingOpslaanKnopClick);
}

TAnalyseForm::~TAnalyseForm() = default;

void TAnalyseForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events sent by the window system, such as a restore after minimising, keep the state.
    // Only an opening through show() resets the window.
    if (event->spontaneous()) return;
    if (!geopend_) {
        // The first time: as large as wanted where the screen has room, never under a panel.
        geopend_ = true;
        PasOpScherm(this, GewensteGrootte);
    }
    FormActivate();
}

void TAnalyseForm::FormActivate() {
    AnalyseActiveren(editor_, model_);
    // Kopie_ must be taken before TekenPlaatje and Spiegel, because both read it.
    Kopie_ = std::make_unique<TFuzzyModel>(MetMethode(model_, editor_));
    {
        const QSignalBlocker h(HorizontaalComboBox), v(VerticaalComboBox);
        HorizontaalComboBox->clear();
        VerticaalComboBox->clear();
        // Index 0 of the vertical box is "(geen)", so vertical index i stands for row i - 1 and
        // AsY -1 for a curve.
        VerticaalComboBox->addItem(QStringLiteral("(geen)"));
        for (int k = 0; k < editor_.AantalInvoer; ++k) {
            const QString naam = Naam(model_.VariabeleLijst[editor_.InvoerVariabele[k]]);
            HorizontaalComboBox->addItem(naam);
            VerticaalComboBox->addItem(naam);
        }
    }
    for (int k = 0; k < MaxInputs; ++k) {
        const bool gebonden = k < editor_.AantalInvoer;
        InvoerLabel[k]->setVisible(gebonden);
        InvoerSpinBox[k]->setVisible(gebonden);
        if (!gebonden) continue;
        const QString naam = Naam(model_.VariabeleLijst[editor_.InvoerVariabele[k]]);
        // setRange can clamp the value and emit valueChanged. InvoerSpinBoxChange dereferences
        // Plaatje_, which is still null on the first opening, and Spiegel sets the real point a
        // moment later.
        const QSignalBlocker stil(InvoerSpinBox[k]);
        InvoerLabel[k]->setText(naam + QStringLiteral(" :"));
        InvoerSpinBox[k]->setRange(editor_.Laagste[k], editor_.Hoogste[k]);
        InvoerSpinBox[k]->setAccessibleName(naam);
    }
    AanwijsLabel->clear();
    // Order matters: the findings first, then the picture (which Spiegel queries through IsLeeg
    // and which the handlers need in Plaatje_), and then the mirroring.
    Analyseer();
    TekenPlaatje();
    Spiegel();
}

void TAnalyseForm::Analyseer() {
    // The leading :: calls the free function, not this member of the same name. The analysis looks
    // at model_ as it is, without the window's method.
    Analyse_ = std::make_unique<TAnalyse>(::Analyseer(model_));
    VulBevindingen();
}

void TAnalyseForm::Spiegel() {
    {
        const QSignalBlocker h(HorizontaalComboBox), v(VerticaalComboBox);
        // The blockers keep these writes from calling the handlers again, which would mirror once
        // more.
        HorizontaalComboBox->setCurrentIndex(editor_.AsX);
        VerticaalComboBox->setCurrentIndex(editor_.AsY + 1);
    }
    for (int k = 0; k < editor_.AantalInvoer; ++k) {
        const QSignalBlocker stil(InvoerSpinBox[k]);
        InvoerSpinBox[k]->setValue(editor_.Punt[k]);
    }
    {
        const QSignalBlocker a(COGRadioButton), b(MOMRadioButton);
        COGRadioButton->setChecked(editor_.Methode == MethodeZwaartepunt);
        MOMRadioButton->setChecked(editor_.Methode == MethodeMaxima);
    }
    // The rule button needs both a chosen hole and an OpenRegels callback.
    RegelVoorGatKnop->setEnabled(editor_.GekozenGat >= 0 && OpenRegels);
    AfbeeldingOpslaanKnop->setEnabled(!AnalyseKaart->IsLeeg());
    // For a curve the y of the marker is 0, the single row value that BerekenDoorsnede gives a
    // one-axis picture.
    if (editor_.AsX >= 0)
        AnalyseKaart->ZetMarkering(
            QPoint(editor_.Punt[editor_.AsX], editor_.AsY >= 0 ? editor_.Punt[editor_.AsY] : 0));
    else
        AnalyseKaart->ZetMarkering(std::nullopt);
    // Each handler ends here, so the explanation always follows the current point and method.
    ToonWaarom();
}

void TAnalyseForm::HorizontaalComboBoxChange() {
    // Spiegel runs even without a change, so the box that was chosen and the other box, which may
    // have swapped, show the state again.
    if (KiesHorizontaal(editor_, HorizontaalComboBox->currentIndex())) TekenPlaatje();
    Spiegel();
}

// Minus 1 undoes the "(geen)" entry: index 0 becomes -1, a curve.
void TAnalyseForm::VerticaalComboBoxChange() {
    if (KiesVerticaal(editor_, VerticaalComboBox->currentIndex() - 1)) TekenPlaatje();
    Spiegel();
}

void TAnalyseForm::InvoerSpinBoxChange(int rij) {
    // Rows past AantalInvoer are hidden and bind no input.
    if (rij >= editor_.AantalInvoer) return;
    // ZetPunt clamps to the range, and Spiegel writes the clamped value back into the box.
    ZetPunt(editor_, rij, InvoerSpinBox[rij]->value());
    // When the point of an axis input lands on a grid value, the picture stays and only the marker
    // moves.
    if (NieuwPlaatjeNodig(editor_, *Plaatje_, rij)) TekenPlaatje();
    Spiegel();
}

void TAnalyseForm::MethodeRadioButtonClick() {
    const int methode = COGRadioButton->isChecked() ? MethodeZwaartepunt : MethodeMaxima;
    if (KiesMethode(editor_, methode)) {
        // The copy is taken again with the new method before drawing, because picture and
        // explanation both evaluate Kopie_.
        Kopie_ = std::make_unique<TFuzzyModel>(MetMethode(model_, editor_));
        TekenPlaatje();
    }
    Spiegel();
}

void TAnalyseForm::AnalyseKaartAangewezen(int x, int y) {
    // The hover text reads, for example, "Temp=30 Vocht=50 Wind=6 : Uit = 12", or the heat map's
    // no-rule text where no rule fires. Without an output variable the name stays empty.
    const auto uitkomst = UitkomstBij(*Plaatje_, x, y);
    const int o = OutputVariabele(model_);
    const QString uit = o >= 0 ? Naam(model_.VariabeleLijst[o]) : QString();
    AanwijsLabel->setText(NaarQString(PuntTekst(model_, editor_, x, y)) + QStringLiteral(" : ") +
                          (uitkomst ? uit + QStringLiteral(" = ") + QString::number(*uitkomst)
                                    : TWarmtekaart::GeenRegelTekst()));
}

void TAnalyseForm::AnalyseKaartGeklikt(int x, int y) {
    // The clicked cell's values are grid values of the current picture, so only the point moves
    // and nothing is recomputed.
    KiesCel(editor_, x, y);
    Spiegel();
}

void TAnalyseForm::BevindingenListBoxClick() {
    QListWidgetItem* regel = BevindingenListBox->currentItem();
    if (!regel || !Analyse_) return;
    // UserRole holds the hole's position in Analyse_->Gaten, or -1 for lines without a hole.
    if (KiesGat(editor_, model_, Analyse_->Gaten, regel->data(Qt::UserRole).toInt()))
        TekenPlaatje();
    Spiegel();
}

void TAnalyseForm::RegelVoorGatKnopClick() {
    if (!OpenRegels || !Analyse_ || editor_.GekozenGat < 0) return;
    const TGaten& gaten = Analyse_->Gaten;
    // OpenRegels returns only when the rule editor has closed, so model_ may hold a new rule from
    // here on.
    OpenRegels(
        RegelVoorGat(model_, gaten, gaten.Gaten[static_cast<std::size_t>(editor_.GekozenGat)]));
    // The rule editor changes rules only: the inputs stay bound as they were, and so do the
    // axes, the method and the point. The holes are new.
    TAnalyseEditor nieuw;
    // A fresh state shows which inputs the changed model binds. If that set differs, the window
    // starts over as on a new opening.
    AnalyseActiveren(nieuw, model_);
    if (nieuw.AantalInvoer != editor_.AantalInvoer ||
        !std::equal(nieuw.InvoerVariabele, nieuw.InvoerVariabele + MaxInputs,
                    editor_.InvoerVariabele)) {
        FormActivate();
        return;
    }
    // The holes are found again, so an old position could name another hole or none.
    editor_.GekozenGat = -1;
    Kopie_ = std::make_unique<TFuzzyModel>(MetMethode(model_, editor_));
    Analyseer();
    TekenPlaatje();
    Spiegel();
}

void TAnalyseForm::AfbeeldingOpslaanKnopClick() {
    const auto keuze =
        dialogen_.KiesBestandOmTeExporteren("analyse.png", {"PNG-afbeelding (*.png)"}, 0);
    if (!keuze) return;
    const std::string pad = MetAchtervoegsel(keuze->pad, ".png");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The heat map widget, legend included, is rendered to a PNG in memory. SchrijfVeilig then
    // writes those bytes through schrijf_.
    AnalyseKaart->grab().toImage().save(&buffer, "PNG");
    const TSchrijfUitslag uitslag = SchrijfVeilig(
        pad, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), schrijf_);
    if (uitslag.fout != SchrijfFout::Geen)
        dialogen_.Meld("De afbeelding is niet opgeslagen.\r\n" +
                       Utf8NaarCp1252(uitslag.reden, '?'));
    else
        dialogen_.Meld("Afbeelding opgeslagen in " + pad);
}

void TAnalyseForm::VulBevindingen() {
    BevindingenListBox->clear();
    const auto vast = [this](const std::string& tekst, bool vet) {
        auto* item = new QListWidgetItem(NaarQString(tekst), BevindingenListBox);
        if (vet) {
            QFont f = BevindingenListBox->font();
            f.setBold(true);
            item->setFont(f);
        }
        // Headings and explanations are enabled but not selectable, and they carry -1 so that
        // activating them chooses no hole.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, -1);
    };
    for (const TRapportDeel& deel : AnalyseDelen(model_, *Analyse_)) {
        vast(deel.Kop, true);
        if (!deel.Toelichting.empty()) vast(deel.Toelichting, false);
        for (const TRapportRegel& r : deel.Regels) {
            auto* item = new QListWidgetItem(NaarQString(r.Tekst), BevindingenListBox);
            // A rule line carries the hole it is about, or a negative value when it names none.
            item->setData(Qt::UserRole, r.Gat);
            if (r.Gat >= 0)
                item->setToolTip(QStringLiteral("Kies om dit gat in het plaatje te zien"));
        }
    }
}

void TAnalyseForm::TekenPlaatje() {
    // A new empty surface comes first, so after an empty picture Plaatje_ still exists and holds
    // no cells.
    Plaatje_ = std::make_unique<TOppervlak>();
    if (editor_.AsX < 0) {
        AnalyseKaart->ZetLeeg(
            QStringLiteral("Het model heeft geen inputvariabelen om uit te zetten."));
        return;
    }
    const TVariabele& vx = Kopie_->VariabeleLijst[editor_.InvoerVariabele[editor_.AsX]];
    const TVariabele* vy =
        editor_.AsY >= 0 ? &Kopie_->VariabeleLijst[editor_.InvoerVariabele[editor_.AsY]] : nullptr;
    for (const TVariabele* v : {&vx, vy})
        if (v && v->Min > v->Max) {
            AnalyseKaart->ZetLeeg(QStringLiteral("Het bereik van %1 is leeg (%2..%3).")
                                      .arg(Naam(*v))
                                      .arg(v->Min)
                                      .arg(v->Max));
            return;
        }
    // The point is always a cell of its own, so that the marked cell is the explained point.
    *Plaatje_ = BerekenDoorsnede(*Kopie_, editor_.AsX, editor_.AsY, editor_.Punt, MaxRasterwaarden);
    const TOppervlak& o = *Plaatje_;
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
}

void TAnalyseForm::ToonWaarom() {
    // Evaluates Kopie_ at the point and turns the explanation into lines, one per line of the text
    // box.
    const TUitleg uitleg = LegUit(*Kopie_, Evalueer(*Kopie_, editor_.Punt));
    QStringList regels;
    for (const std::string& r : UitlegRapport(*Kopie_, uitleg)) regels << NaarQString(r);
    WaaromTextEdit->setPlainText(regels.join(QLatin1Char('\n')));
}
