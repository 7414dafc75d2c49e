/*
 * Reads a learning table and an optional test table from CSV files, runs the learner on its own
 * thread and shows the report, from which the model can be handed to the file manager.
 * LerenKnopClick reads and checks both files, fills the options from the fields and starts the
 * thread, which reads leren_, toets_ and opties_ and writes promille_ and then gevonden_ and
 * klaar_. A 100 ms timer calls Kijk, which moves the progress bar and, once klaar_ is set, joins
 * the thread and shows the outcome. Annuleren and closing set stop_, which the search checks
 * before each candidate it scores. ZetBezig keeps buttons and fields in step with whether a search
 * runs and a result exists.
 */
#include "learning/LerenForm.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "bestand/Bestandsbeheer.h"
#include "bestand/Schrijven.h"
#include "platform/Dialogen.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"

namespace {

// The most bytes LeesGeheel may read from one CSV file: 64 MiB.
constexpr std::size_t MaxGegevens = 64u << 20;

// The path as file-system bytes for LeesGeheel, which takes a std::string.
std::string Pad(const QLineEdit* edit) { return QFile::encodeName(edit->text()).toStdString(); }

// The dialog's own texts and the learner's report are Windows-1252 strings and go through
// NaarQString before Qt shows them.
QString Tekst(const std::string& cp1252) { return NaarQString(cp1252); }

}  // namespace

TLerenForm::TLerenForm(TBestandsbeheer& bestanden, TDialogen& dialogen, QWidget* parent)
    : QDialog(parent), bestanden_(bestanden), dialogen_(dialogen) {
    setObjectName(QStringLiteral("LerenForm"));
    setWindowTitle(Tekst("Leren uit gegevens"));
    setFont(Lettertype(Letter::Groot));
    setMinimumSize(640, 560);

    GegevensEdit_ = Maak<QLineEdit>(this, "GegevensEdit");
    GegevensEdit_->setAccessibleName(Tekst("Gegevens"));
    QPushButton* gegevensKnop = Maak<QPushButton>(this, "GegevensKnop");
    gegevensKnop->setText(Tekst("Kies..."));
    gegevensKnop->setAccessibleName(Tekst("Kies de gegevens"));
    ToetsEdit_ = Maak<QLineEdit>(this, "ToetsEdit");
    ToetsEdit_->setAccessibleName(Tekst("Toets (niet verplicht)"));
    QPushButton* toetsKnop = Maak<QPushButton>(this, "ToetsKnop");
    toetsKnop->setText(Tekst("Kies..."));
    toetsKnop->setAccessibleName(Tekst("Kies de toets"));

    SchaalSpinBox_ = Maak<QSpinBox>(this, "SchaalSpinBox");
    // 0 is the minimum and so shows the special text: whole numbers only, as LeesGegevens takes
    // schaal 0.
    SchaalSpinBox_->setRange(0, 1000000000);
    SchaalSpinBox_->setSpecialValueText(Tekst("geen (gehele getallen)"));
    SchaalSpinBox_->setAccessibleName(Tekst("Schaal"));
    RegelsSpinBox_ = Maak<QSpinBox>(this, "RegelsSpinBox");
    RegelsSpinBox_->setRange(1, MaxRegels);
    RegelsSpinBox_->setValue(MaxRegels);
    RegelsSpinBox_->setAccessibleName(Tekst("Hoogstens regels"));
    LabelsSpinBox_ = Maak<QSpinBox>(this, "LabelsSpinBox");
    LabelsSpinBox_->setRange(1, MaxLabels);
    LabelsSpinBox_->setValue(MaxLabels);
    LabelsSpinBox_->setAccessibleName(Tekst("Hoogstens labels per variabele"));
    MethodeComboBox_ = Maak<QComboBox>(this, "MethodeComboBox");
    MethodeComboBox_->addItem(Tekst("Zwaartepunt"), MethodeZwaartepunt);
    MethodeComboBox_->addItem(Tekst("Gemiddelde van maxima"), MethodeMaxima);
    MethodeComboBox_->setAccessibleName(Tekst("Methode"));
    WerkSpinBox_ = Maak<QSpinBox>(this, "WerkSpinBox");
    WerkSpinBox_->setRange(1, 100000000);
    // QSpinBox holds an int, so the default number of candidates is cast down; the range keeps any
    // value within int.
    WerkSpinBox_->setValue(static_cast<int>(StandaardWerk));
    WerkSpinBox_->setAccessibleName(Tekst("Werk (kandidaten)"));

    LerenKnop_ = Maak<QPushButton>(this, "LerenKnop");
    LerenKnop_->setText(Tekst("&Leren"));
    VoortgangBalk_ = Maak<QProgressBar>(this, "VoortgangBalk");
    // Per mille, the unit promille_ is stored in: deel 0.2048 (30720 of 150000 candidates) shows
    // as 204.
    VoortgangBalk_->setRange(0, 1000);
    VoortgangBalk_->setAccessibleName(Tekst("Voortgang"));
    AnnulerenKnop_ = Maak<QPushButton>(this, "AnnulerenKnop");
    AnnulerenKnop_->setText(Tekst("Annuleren"));
    UitslagTekst_ = Maak<QPlainTextEdit>(this, "UitslagTekst");
    UitslagTekst_->setReadOnly(true);
    UitslagTekst_->setAccessibleName(Tekst("Uitslag"));
    UitslagTekst_->setLineWrapMode(QPlainTextEdit::NoWrap);
    OvernemenKnop_ = Maak<QPushButton>(this, "OvernemenKnop");
    OvernemenKnop_->setText(Tekst("Overnemen"));
    QPushButton* sluitKnop = Maak<QPushButton>(this, "SluitenKnop");
    sluitKnop->setText(Tekst("Sluiten"));

    const auto rij = [](QWidget* a, QWidget* b) {
        auto* r = new QHBoxLayout;
        r->addWidget(a, 1);
        r->addWidget(b);
        return r;
    };
    auto* velden = new QFormLayout;
    velden->addRow(Tekst("&Gegevens (CSV):"), rij(GegevensEdit_, gegevensKnop));
    velden->addRow(Tekst("&Toets (CSV, niet verplicht):"), rij(ToetsEdit_, toetsKnop));
    velden->addRow(Tekst("&Schaal:"), SchaalSpinBox_);
    velden->addRow(Tekst("Hoogstens &regels:"), RegelsSpinBox_);
    velden->addRow(Tekst("Hoogstens la&bels per variabele:"), LabelsSpinBox_);
    velden->addRow(Tekst("&Methode:"), MethodeComboBox_);
    velden->addRow(Tekst("&Werk (kandidaten):"), WerkSpinBox_);
    auto* voortgang = new QHBoxLayout;
    voortgang->addWidget(LerenKnop_);
    voortgang->addWidget(VoortgangBalk_, 1);
    voortgang->addWidget(AnnulerenKnop_);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(OvernemenKnop_);
    knoppen->addWidget(sluitKnop);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(velden);
    alles->addLayout(voortgang);
    alles->addWidget(UitslagTekst_, 1);
    alles->addLayout(knoppen);

    Klok_ = new QTimer(this);
    Klok_->setInterval(100);

    connect(gegevensKnop, &QPushButton::clicked, this, &TLerenForm::GegevensKnopClick);
    connect(toetsKnop, &QPushButton::clicked, this, &TLerenForm::ToetsKnopClick);
    connect(LerenKnop_, &QPushButton::clicked, this, &TLerenForm::LerenKnopClick);
    connect(AnnulerenKnop_, &QPushButton::clicked, this, &TLerenForm::AnnulerenKnopClick);
    connect(OvernemenKnop_, &QPushButton::clicked, this, &TLerenForm::OvernemenKnopClick);
    connect(sluitKnop, &QPushButton::clicked, this, &TLerenForm::reject);
    connect(Klok_, &QTimer::timeout, this, &TLerenForm::Kijk);
    // Sets the starting state: Leren on, Annuleren off, Overnemen off while uitslag_ is empty.
    ZetBezig(false);
}

// The thread uses leren_, toets_, opties_ and gevonden_, so a running search is stopped and joined
// before these members go away.
TLerenForm::~TLerenForm() { Stop(); }

void TLerenForm::GegevensKnopClick() {
    const QString pad = QFileDialog::getOpenFileName(this, Tekst("Gegevens"), GegevensEdit_->text(),
                                                     Tekst("CSV (*.csv *.CSV);;Alles (*)"));
    if (!pad.isEmpty()) GegevensEdit_->setText(pad);
}

void TLerenForm::ToetsKnopClick() {
    const QString pad = QFileDialog::getOpenFileName(this, Tekst("Toets"), ToetsEdit_->text(),
                                                     Tekst("CSV (*.csv *.CSV);;Alles (*)"));
    if (!pad.isEmpty()) ToetsEdit_->setText(pad);
}

void TLerenForm::LerenKnopClick() {
    if (Bezig()) return;
    const int schaal = SchaalSpinBox_->value();
    // Reads a table; a refusal is shown and nothing starts.
    const auto lees = [&](const QLineEdit* edit, const char* wat, int minRijen,
                          TGegevens& g) -> bool {
        std::string tekst, reden;
        // A file that cannot be read or is too large is refused here with LeesGeheel's reason,
        // before any parsing.
        if (LeesGeheel(Pad(edit), tekst, MaxGegevens, &reden) != LeesFout::Geen) {
            dialogen_.Meld(std::string(wat) + " niet te lezen: " + reden);
            return false;
        }
        std::string fout;
        if (!LeesGegevens(tekst, schaal, minRijen, g, fout)) {
            dialogen_.Meld(std::string(wat) + ": " + fout);
            return false;
        }
        return true;
    };
    auto leren = std::make_unique<TGegevens>();
    // A learning table needs at least MinRijen rows; a test table below needs only one.
    if (!lees(GegevensEdit_, "Gegevens", MinRijen, *leren)) return;
    std::unique_ptr<TGegevens> toets;
    if (!ToetsEdit_->text().trimmed().isEmpty()) {
        toets = std::make_unique<TGegevens>();
        // A test table is read only when its field holds more than spaces, and must then match the
        // learning table's columns.
        if (!lees(ToetsEdit_, "Toets", 1, *toets)) return;
        std::string fout;
        if (!ZelfdeKolommen(*leren, *toets, fout)) {
            dialogen_.Meld(fout);
            return;
        }
    }
    // The tables and options are replaced only once every check has passed, so a refusal leaves
    // the previous tables and result as they were.
    leren_ = std::move(leren);
    toets_ = std::move(toets);
    opties_ = TLeerOpties{};
    opties_.Regels = RegelsSpinBox_->value();
    opties_.Labels = LabelsSpinBox_->value();
    opties_.Methode = MethodeComboBox_->currentData().toInt();
    opties_.Schaal = schaal;
    opties_.Werk = WerkSpinBox_->value();
    // The search polls this flag in Score, sets Afgebroken and returns the best so far.
    opties_.Stop = &stop_;
    // Runs on the search thread, so it only stores into an atomic; the timer reads it on the GUI
    // thread. The error argument is not used.
    opties_.Voortgang = [this](double deel, double) {
        promille_.store(static_cast<int>(deel * 1000), std::memory_order_relaxed);
    };
    // Must happen before the thread starts: a true left over from an earlier cancel would end the
    // new search at its first candidate.
    stop_ = false;
    klaar_ = false;
    promille_ = 0;
    uitslag_.reset();
    UitslagTekst_->setPlainText(Tekst("Bezig met leren..."));
    ZetBezig(true);
    // gevonden_ is written before the release store of klaar_; Kijk's acquire load makes that
    // write visible before it reads gevonden_.
    zoeker_ = std::thread([this] {
        gevonden_ = Leer(*leren_, toets_.get(), opties_);
        klaar_.store(true, std::memory_order_release);
    });
    Klok_->start();
}

void TLerenForm::Kijk() {
    VoortgangBalk_->setValue(promille_.load(std::memory_order_relaxed));
    // Until the thread has finished only the bar moves.
    if (!klaar_.load(std::memory_order_acquire)) return;
    zoeker_.join();
    Klok_->stop();
    ZetBezig(false);
    // A cancelled search leaves uitslag_ empty, as LerenKnopClick reset it, so nothing can be
    // taken over.
    if (gevonden_.Afgebroken) {
        VoortgangBalk_->setValue(0);
        UitslagTekst_->setPlainText(Tekst("Geannuleerd; er is niets geleerd."));
        return;
    }
    VoortgangBalk_->setValue(1000);
    uitslag_ = gevonden_;
    UitslagTekst_->setPlainText(Tekst(LeerRapport(*uitslag_, *leren_)));
    // Needed because ZetBezig(false) above ran while uitslag_ was still empty.
    OvernemenKnop_->setEnabled(true);
}

// Only raises the flag; the search ends at its next candidate, and Kijk then finds klaar_ and
// handles the outcome.
void TLerenForm::AnnulerenKnopClick() { stop_ = true; }

void TLerenForm::OvernemenKnopClick() {
    if (!uitslag_ || Bezig()) return;
    // The dialog closes only when the file manager takes the model; otherwise it stays open with
    // the result.
    if (bestanden_.NeemModelOver(uitslag_->Model)) accept();
}

// Blocks the GUI thread until the search has seen stop_ and returned; its result is not shown.
void TLerenForm::Stop() {
    if (!Bezig()) return;
    stop_ = true;
    zoeker_.join();
    Klok_->stop();
    ZetBezig(false);
}

void TLerenForm::reject() {
    Stop();
    QDialog::reject();
}

// The input fields are locked during a search, and Overnemen is enabled only when idle with a
// result in uitslag_.
void TLerenForm::ZetBezig(bool bezig) {
    LerenKnop_->setEnabled(!bezig);
    AnnulerenKnop_->setEnabled(bezig);
    OvernemenKnop_->setEnabled(!bezig && uitslag_.has_value());
    for (QWidget* w :
         std::initializer_list<QWidget*>{GegevensEdit_, ToetsEdit_, SchaalSpinBox_, RegelsSpinBox_,
                                         LabelsSpinBox_, MethodeComboBox_, WerkSpinBox_})
        w->setEnabled(!bezig);
}
