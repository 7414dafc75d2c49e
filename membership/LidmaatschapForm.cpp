#include "membership/LidmaatschapForm.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <cmath>
#include <cstring>

#include "membership/Variabelen.h"
#include "platform/Grafiek.h"
#include "platform/Keuzerondje.h"
#include "platform/SpinEdit.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"

namespace {

const QColor SerieKleuren[MaxLabels] = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 255)};

QString Tekst(const TNaam& naam) { return NaarQString(NaamTekst(naam)); }

}  // namespace

TLidmaatschapForm::TLidmaatschapForm(TFuzzyModel& model, TBestandsbeheer& bestanden,
                                     TDialogen& dialogen, QWidget* parent)
    : TSluitvraagDialoog(parent), model_(model), bestanden_(bestanden), dialogen_(dialogen) {
    setObjectName(QStringLiteral("LidmaatschapForm"));
    setWindowTitle(QStringLiteral("Lidmaatschapsfuncties"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(688, 545);
    setFont(Lettertype(Letter::Klein));

    MaakGrafiek();

    VariabeleLabel = MaakLabel(this, "VariabeleLabel", QStringLiteral("VARIABELE"),
                               {120, 352, 74, 16}, Lettertype(Letter::Groot));
    VariabeleComboBox = MaakKeuzelijst(this, "VariabeleComboBox", {120, 376, 145, 21});
    NieuweVariabeleButton = MaakKnop(this, "NieuweVariabeleButton",
                                     QStringLiteral("Nieuwe variabele"), {8, 376, 105, 25});
    VerwijderVariabeleButton = MaakKnop(this, "VerwijderVariabeleButton",
                                        QStringLiteral("Verwijder variabele"), {8, 408, 105, 25});
    VerwijderVariabeleButton->setEnabled(false);
    HernoemVariabeleButton = MaakKnop(this, "HernoemVariabeleButton",
                                      QStringLiteral("Hernoem variabele"), {8, 440, 105, 25});
    HernoemVariabeleButton->setEnabled(false);

    MinLabel = MaakLabel(this, "MinLabel", QStringLiteral("MIN :"), {168, 408, 26, 13},
                         Lettertype(Letter::Klein));
    MinCSpinEdit = Maak<TSpinEdit>(this, "MinCSpinEdit", {208, 400, 57, 22});
    MaxLabel = MaakLabel(this, "MaxLabel", QStringLiteral("MAX:"), {168, 432, 26, 13},
                         Lettertype(Letter::Klein));
    MaxCSpinEdit = Maak<TSpinEdit>(this, "MaxCSpinEdit", {208, 424, 57, 22});
    MaxCSpinEdit->setValue(2);
    TypeLabel = MaakLabel(this, "TypeLabel", QStringLiteral("TYPE"), {168, 456, 36, 16},
                          Lettertype(Letter::Groot));
    InputRadioButton =
        MaakKeuzerondje(this, "InputRadioButton", QStringLiteral("Input"), {208, 456, 57, 17});
    OutputRadioButton =
        MaakKeuzerondje(this, "OutputRadioButton", QStringLiteral("Output"), {208, 480, 57, 17});

    LabelPanel = Maak<QFrame>(this, "LabelPanel", {288, 344, 321, 193});
    LabelPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LabelPanel->hide();
    LabelLabel = MaakLabel(LabelPanel, "LabelLabel", QStringLiteral("LABEL"), {24, 8, 41, 16},
                           Lettertype(Letter::Groot));
    LabelComboBox = MaakKeuzelijst(LabelPanel, "LabelComboBox", {24, 28, 145, 21});
    A_Label = MaakLabel(LabelPanel, "A_Label", QStringLiteral("A:"), {24, 56, 12, 16},
                        Lettertype(Letter::Groot));
    B_Label = MaakLabel(LabelPanel, "B_Label", QStringLiteral("B:"), {24, 88, 12, 16},
                        Lettertype(Letter::Groot));
    C_Label = MaakLabel(LabelPanel, "C_Label", QStringLiteral("C:"), {24, 120, 12, 16},
                        Lettertype(Letter::Groot));
    D_Label = MaakLabel(LabelPanel, "D_Label", QStringLiteral("D:"), {24, 152, 13, 16},
                        Lettertype(Letter::Groot));
    A_CSpinEdit = Maak<TSpinEdit>(LabelPanel, "A_CSpinEdit", {48, 56, 121, 22});
    B_CSpinEdit = Maak<TSpinEdit>(LabelPanel, "B_CSpinEdit", {48, 88, 121, 22});
    C_CSpinEdit = Maak<TSpinEdit>(LabelPanel, "C_CSpinEdit", {48, 120, 121, 22});
    D_CSpinEdit = Maak<TSpinEdit>(LabelPanel, "D_CSpinEdit", {48, 152, 121, 22});
    NieuweLabelButton = MaakKnop(LabelPanel, "NieuweLabelButton", QStringLiteral("Nieuw label"),
                                 {184, 32, 105, 25});
    VerwijderLabelButton = MaakKnop(LabelPanel, "VerwijderLabelButton",
                                    QStringLiteral("Verwijder label"), {184, 72, 105, 25});
    HernoemLabelButton = MaakKnop(LabelPanel, "HernoemLabelButton", QStringLiteral("Hernoem label"),
                                  {184, 112, 105, 25});
    for (QPushButton* b : {NieuweLabelButton, VerwijderLabelButton, HernoemLabelButton})
        b->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelComboBox, A_Label, B_Label, C_Label, D_Label,
                                         A_CSpinEdit, B_CSpinEdit, C_CSpinEdit, D_CSpinEdit})
        w->hide();

    OKEnAfsluitenButton =
        MaakKnop(this, "OKEnAfsluitenButton", QStringLiteral("OK"), {16, 512, 145, 25});

    connect(VariabeleComboBox, &QComboBox::activated, this,
            &TLidmaatschapForm::VariabeleComboBoxChange);
    connect(NieuweVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::NieuweVariabeleButtonClick);
    connect(VerwijderVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::VerwijderVariabeleButtonClick);
    connect(HernoemVariabeleButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::HernoemVariabeleButtonClick);
    connect(MinCSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::MinCSpinEditChange);
    connect(MaxCSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::MaxCSpinEditChange);
    connect(InputRadioButton, &QRadioButton::clicked, this,
            &TLidmaatschapForm::InputRadioButtonClick);
    connect(OutputRadioButton, &QRadioButton::clicked, this,
            &TLidmaatschapForm::OutputRadioButtonClick);
    connect(NieuweLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::NieuweLabelButtonClick);
    connect(LabelComboBox, &QComboBox::activated, this, &TLidmaatschapForm::LabelComboBoxChange);
    connect(VerwijderLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::VerwijderLabelButtonClick);
    connect(HernoemLabelButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::HernoemLabelButtonClick);
    connect(A_CSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::A_CSpinEditChange);
    connect(B_CSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::B_CSpinEditChange);
    connect(C_CSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::C_CSpinEditChange);
    connect(D_CSpinEdit, &QSpinBox::valueChanged, this, &TLidmaatschapForm::D_CSpinEditChange);
    connect(OKEnAfsluitenButton, &QPushButton::clicked, this,
            &TLidmaatschapForm::OKEnAfsluitenButtonClick);
}

void TLidmaatschapForm::MaakGrafiek() {
    MembershipChart = Maak<TGrafiekView>(this, "MembershipChart", {0, 0, 688, 337},
                                         TGrafiekView::Soort::Lidmaatschap);
    MembershipChart->chart()->setTitle(QStringLiteral("Lidmaatschapsfuncties"));
    for (int j = 0; j < MaxLabels; ++j) {
        QLineSeries* s = new QLineSeries();
        s->setObjectName(QStringLiteral("Series%1").arg(j + 1));
        s->setName(QStringLiteral("LidmaatschapVariabele1Label%1").arg(j + 1));
        QPen pen(SerieKleuren[j]);
        pen.setWidth(2);
        s->setPen(pen);
        s->setPointsVisible(false);
        s->setPointLabelsVisible(false);
        MembershipChart->VoegSerieToe(s);
        s->setVisible(false);
        Series[j] = s;
    }
}

void TLidmaatschapForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    Centreer(this);
    FormActivate();
}

void TLidmaatschapForm::Meld(const Resultaat& r) {
    for (const std::string& melding : r.meldingen) dialogen_.Meld(melding);
}

void TLidmaatschapForm::ZetStil(TSpinEdit* spin, int waarde) {
    const QSignalBlocker stil(spin);
    spin->setValue(waarde);
}

int TLidmaatschapForm::GekozenIndex() const {
    const int v = model_.GekozenVariabele - 1;
    if (!IsVariabele(model_, v) || VariabeleComboBox->currentIndex() != v) return -1;
    return v;
}

int TLidmaatschapForm::GekozenLabel() const {
    const int v = GekozenIndex();
    const int k = LabelComboBox->currentIndex();
    return v >= 0 && IsLabel(model_, v, k) ? k : -1;
}

void TLidmaatschapForm::ZetSoort() {
    const int v = GekozenIndex();
    if (v < 0) return;
    const std::int8_t soort = model_.VariabeleLijst[v].IsOutput;
    ZetAangevinkt(InputRadioButton, soort == 0);
    ZetAangevinkt(OutputRadioButton, soort == 1);
}

void TLidmaatschapForm::ZetAs() {
    const int v = GekozenIndex();
    if (v < 0) return;
    const TVariabele& var = model_.VariabeleLijst[v];
    ZetAsBereik(MembershipChart->OnderAs(), var.Min, var.Max);
}

void TLidmaatschapForm::VerbergLabelVelden() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelComboBox, A_Label, A_CSpinEdit, B_CSpinEdit, B_Label,
                                         C_CSpinEdit, C_Label, D_CSpinEdit, D_Label})
        w->hide();
    LabelComboBox->clear();
    VerwijderLabelButton->setEnabled(false);
    HernoemLabelButton->setEnabled(false);
}

void TLidmaatschapForm::FormActivate() {
    VariabeleComboBox->clear();
    for (int i = 0; i < model_.AantalVariabelen; ++i)
        VariabeleComboBox->addItem(Tekst(model_.VariabeleLijst[i].Naam));
    VariabeleComboBox->setCurrentIndex(-1);

    NieuweVariabeleButton->setEnabled(model_.AantalVariabelen < MaxVariabelen);
    VerwijderVariabeleButton->setEnabled(model_.AantalVariabelen > 0);
    HernoemVariabeleButton->setEnabled(model_.AantalVariabelen > 0);

    for (QWidget* w :
         std::initializer_list<QWidget*>{MinLabel, MinCSpinEdit, MaxLabel, MaxCSpinEdit, TypeLabel,
                                         InputRadioButton, OutputRadioButton, LabelPanel})
        w->hide();
    for (QLineSeries* s : Series) s->setVisible(false);

    if (model_.AantalVariabelen > 0) ToonVariabele(0);
}

void TLidmaatschapForm::ToonVariabele(int i) {
    if (!IsVariabele(model_, i)) return;
    model_.GekozenVariabele = i + 1;
    VariabeleComboBox->setCurrentIndex(i);
    VerwijderVariabeleButton->setEnabled(true);
    HernoemVariabeleButton->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{MinLabel, MinCSpinEdit, MaxLabel, MaxCSpinEdit, TypeLabel,
                                         InputRadioButton, OutputRadioButton})
        w->show();
    MinCSpinEdit->setEnabled(true);
    MaxCSpinEdit->setEnabled(true);
    ZetSoort();

    const TVariabele& var = model_.VariabeleLijst[i];
    ZetStil(MaxCSpinEdit, var.Max);
    ZetStil(MinCSpinEdit, var.Min);
    // Always, also when both spin edits already showed these bounds: the axis follows the
    // variable shown, not the one shown before.
    ZetAs();

    LabelPanel->show();
    if (var.AantalLabels > 0) {
        ToonLabels(var.AantalLabels - 1);
    } else {
        for (QLineSeries* s : Series) s->setVisible(false);
        VerbergLabelVelden();
    }
    NieuweLabelButton->setEnabled(var.AantalLabels < MaxLabels);
}

void TLidmaatschapForm::ToonLabels(int k) {
    const int v = GekozenIndex();
    if (v < 0) return;
    const TVariabele& var = model_.VariabeleLijst[v];
    for (int j = 0; j < MaxLabels; ++j) Series[j]->setVisible(j < var.AantalLabels);
    LabelComboBox->clear();
    for (int j = 0; j < var.AantalLabels; ++j) {
        LabelComboBox->addItem(Tekst(var.Labels[j].Naam));
        ToonLabel(j);
    }
    ToonLabel(k);
}

void TLidmaatschapForm::ToonLabel(int k) {
    const int v = GekozenIndex();
    if (v < 0 || !IsLabel(model_, v, k)) return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelComboBox, A_Label, A_CSpinEdit, B_CSpinEdit, B_Label,
                                         C_CSpinEdit, C_Label, D_CSpinEdit, D_Label})
        w->show();
    VerwijderLabelButton->setEnabled(true);
    HernoemLabelButton->setEnabled(true);
    LabelComboBox->setCurrentIndex(k);

    const TFuzzyLabel& label = model_.VariabeleLijst[v].Labels[k];
    ZetStil(D_CSpinEdit, label.D);
    ZetStil(C_CSpinEdit, label.C);
    ZetStil(B_CSpinEdit, label.B);
    ZetStil(A_CSpinEdit, label.A);

    // In this order also where points coincide, so a flank at one X is a vertical stroke.
    QLineSeries* s = Series[k];
    s->setVisible(true);
    s->replace(QList<QPointF>{{double(label.A), 0.0},
                              {double(label.B), 1.0},
                              {double(label.C), 1.0},
                              {double(label.D), 0.0}});
    s->setName(Tekst(label.Naam));
}

void TLidmaatschapForm::VariabeleComboBoxChange(int index) { ToonVariabele(index); }

void TLidmaatschapForm::NieuweVariabeleButtonClick() {
    const Resultaat r = NieuweVariabele(model_, dialogen_);
    Meld(r);
    if (r.uitkomst != Uitkomst::Gewijzigd) return;
    const int n = model_.AantalVariabelen - 1;
    VariabeleComboBox->addItem(Tekst(model_.VariabeleLijst[n].Naam));
    ToonVariabele(n);
    NieuweVariabeleButton->setEnabled(model_.AantalVariabelen < MaxVariabelen);
}

void TLidmaatschapForm::VerwijderVariabeleButtonClick() {
    const int v = GekozenIndex();
    if (v < 0) return;
    const Resultaat r = VerwijderVariabele(model_, v);
    Meld(r);
    if (r.uitkomst == Uitkomst::Gewijzigd) FormActivate();
}

void TLidmaatschapForm::HernoemVariabeleButtonClick() {
    const int v = GekozenIndex();
    if (v < 0) return;
    const Resultaat r = HernoemVariabele(model_, v, dialogen_);
    Meld(r);
    if (r.uitkomst != Uitkomst::Gewijzigd) return;
    VariabeleComboBox->setItemText(v, Tekst(model_.VariabeleLijst[v].Naam));
    VariabeleComboBox->setCurrentIndex(v);
}

void TLidmaatschapForm::MinCSpinEditChange(int waarde) {
    const int v = GekozenIndex();
    if (v < 0) return;
    ZetAs();
    const Resultaat r = ZetMinimum(model_, v, waarde);
    Meld(r);
    if (r.uitkomst == Uitkomst::Gewijzigd)
        ZetAs();
    else
        ZetStil(MinCSpinEdit, model_.VariabeleLijst[v].Min);
}

void TLidmaatschapForm::MaxCSpinEditChange(int waarde) {
    const int v = GekozenIndex();
    if (v < 0) return;
    ZetAs();
    const Resultaat r = ZetMaximum(model_, v, waarde);
    Meld(r);
    if (r.uitkomst == Uitkomst::Gewijzigd)
        ZetAs();
    else
        ZetStil(MaxCSpinEdit, model_.VariabeleLijst[v].Max);
}

// A click on the button that is already checked unchecks it in Qt; mirroring the stored kind
// after every outcome puts it back.
void TLidmaatschapForm::InputRadioButtonClick() {
    const int v = GekozenIndex();
    if (v < 0) return;
    Meld(MaakInput(model_, v));
    ZetSoort();
}

void TLidmaatschapForm::OutputRadioButtonClick() {
    const int v = GekozenIndex();
    if (v < 0) return;
    Meld(MaakOutput(model_, v));
    ZetSoort();
}

void TLidmaatschapForm::NieuweLabelButtonClick() {
    const int v = GekozenIndex();
    if (v < 0) return;
    const Resultaat r = NieuwLabel(model_, v, dialogen_);
    Meld(r);
    if (r.uitkomst != Uitkomst::Gewijzigd) return;
    const TVariabele& var = model_.VariabeleLijst[v];
    ToonLabels(var.AantalLabels - 1);
    NieuweLabelButton->setEnabled(var.AantalLabels < MaxLabels);
}

void TLidmaatschapForm::LabelComboBoxChange(int index) { ToonLabel(index); }

void TLidmaatschapForm::VerwijderLabelButtonClick() {
    const int v = GekozenIndex();
    const int k = GekozenLabel();
    if (v < 0 || k < 0) return;
    for (QLineSeries* s : Series) s->setVisible(false);
    const Resultaat r = VerwijderLabel(model_, v, k);
    Meld(r);
    const TVariabele& var = model_.VariabeleLijst[v];
    if (var.AantalLabels > 0)
        // After a refusal the label that was selected stays selected.
        ToonLabels(r.uitkomst == Uitkomst::Gewijzigd ? 0 : k);
    else
        VerbergLabelVelden();
    NieuweLabelButton->setEnabled(var.AantalLabels < MaxLabels);
}

void TLidmaatschapForm::HernoemLabelButtonClick() {
    const int v = GekozenIndex();
    const int k = GekozenLabel();
    if (v < 0 || k < 0) return;
    const Resultaat r = HernoemLabel(model_, v, k, dialogen_);
    Meld(r);
    if (r.uitkomst != Uitkomst::Gewijzigd) return;
    LabelComboBox->setItemText(k, Tekst(model_.VariabeleLijst[v].Labels[k].Naam));
    LabelComboBox->setCurrentIndex(k);
    ToonLabel(k);
}

void TLidmaatschapForm::PuntGewijzigd(TLabelPunt punt, TSpinEdit* spin, int waarde) {
    const int v = GekozenIndex();
    const int k = GekozenLabel();
    if (v < 0 || k < 0) return;
    Meld(ZetLabelPunt(model_, v, k, punt, waarde));
    ZetStil(spin, Punt(model_.VariabeleLijst[v].Labels[k], punt));
    ToonLabel(k);
}

void TLidmaatschapForm::A_CSpinEditChange(int waarde) {
    PuntGewijzigd(TLabelPunt::A, A_CSpinEdit, waarde);
}
void TLidmaatschapForm::B_CSpinEditChange(int waarde) {
    PuntGewijzigd(TLabelPunt::B, B_CSpinEdit, waarde);
}
void TLidmaatschapForm::C_CSpinEditChange(int waarde) {
    PuntGewijzigd(TLabelPunt::C, C_CSpinEdit, waarde);
}
void TLidmaatschapForm::D_CSpinEditChange(int waarde) {
    PuntGewijzigd(TLabelPunt::D, D_CSpinEdit, waarde);
}

void TLidmaatschapForm::OKEnAfsluitenButtonClick() { close(); }

bool TLidmaatschapForm::FormCloseQuery() { return bestanden_.MagEditorSluiten(); }
