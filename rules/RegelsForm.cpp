/*
 * Builds the rule editor window and keeps its controls a mirror of editor_. Each user action goes
 * to a core function working on editor_ and model_. Any messages that function returns are shown
 * through dialogen_. Spiegel then copies the rows, the rule lines, the selection and the rule
 * number into the controls. Opening the window rebuilds the state from the model through
 * FormActivate, then loads a rule handed over earlier by StelVoor. The spiegelen_ flag is set only
 * while Spiegel runs, so the list's change signal raised by mirroring is not taken as a user's
 * selection.
 */
#include "rules/RegelsForm.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <vector>

#include "platform/Spiegel.h"
#include "platform/Tekens.h"
#include "platform/Vensterbouw.h"

namespace {

// The 16 x 16 red arrow of the two selection buttons, on a transparent background.
QIcon Pijl(bool omlaag) {
    // A new QPixmap has undefined content, so it is filled with transparency before anything is
    // painted.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With antialiasing off, the arrow's edges fall on whole pixels at this small size.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Drawn pointing down; the up arrow is its mirror image.
    QPolygon pijl({{6, 1}, {9, 1}, {9, 8}, {13, 8}, {8, 14}, {7, 14}, {2, 8}, {6, 8}});
    // Mirroring changes only y: the tip (7, 14) moves to (7, 1) and the top of the shaft (6, 1)
    // moves to (6, 14).
    if (!omlaag)
        for (QPoint& p : pijl) p.setY(15 - p.y());
    painter.setPen(QColor(128, 0, 0));
    painter.setBrush(QColor(255, 0, 0));
    painter.drawPolygon(pijl);
    // Painting is finished before the pixmap becomes an icon.
    painter.end();
    return QIcon(pixmap);
}

// The drop-down lists show 13-pixel item lines.
class TRegelHoogte : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        // The style's width is kept and only the height is replaced.
        return QSize(QStyledItemDelegate::sizeHint(optie, index).width(), 13);
    }
};

QComboBox* Box(QWidget* ouder, const QString& naam, int x, int y, int b) {
    // Every composer box is 21 pixels high and starts hidden; Spiegel shows the boxes that the
    // rows' state marks as shown.
    QComboBox* box = MaakKeuzelijst(ouder, naam, {x, y, b, 21});
    box->setFont(Lettertype(Letter::Klein, true));
    // The delegate is parented to the box, which deletes it.
    box->setItemDelegate(new TRegelHoogte(box));
    box->hide();
    return box;
}

}  // namespace

// The window flags leave a title bar with only a close button, and setFixedSize keeps the window
// from being resized.
TRegelsForm::TRegelsForm(TFuzzyModel& model, TBestandsbeheer& bestanden, TDialogen& dialogen,
                         QWidget* parent)
    : TSluitvraagDialoog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint),
      model_(model),
      bestanden_(bestanden),
      dialogen_(dialogen) {
    setObjectName(QStringLiteral("RegelsForm"));
    setWindowTitle(QStringLiteral("Regels"));
    setFixedSize(813, 406);
    setFont(Lettertype(Letter::Klein));

    // Created in tab order.
    VerwijderKnop = MaakKnop(this, "VerwijderKnop", QStringLiteral("Verwijder"), {32, 248, 57, 25});
    // The arrow buttons carry only an icon, so the accessible name and the tooltip supply their
    // text.
    SelectieOmlaagKnop = MaakKnop(this, "SelectieOmlaagKnop", QString(), {8, 8, 25, 25});
    SelectieOmlaagKnop->setIcon(Pijl(true));
    SelectieOmlaagKnop->setIconSize(QSize(16, 16));
    SelectieOmlaagKnop->setAccessibleName(QStringLiteral("Volgende regel"));
    SelectieOmlaagKnop->setToolTip(QStringLiteral("Volgende regel"));
    SelectieOmhoogKnop = MaakKnop(this, "SelectieOmhoogKnop", QString(), {8, 216, 25, 25});
    SelectieOmhoogKnop->setIcon(Pijl(false));
    SelectieOmhoogKnop->setIconSize(QSize(16, 16));
    SelectieOmhoogKnop->setAccessibleName(QStringLiteral("Vorige regel"));
    SelectieOmhoogKnop->setToolTip(QStringLiteral("Vorige regel"));
    StaticText1 = MaakLabel(this, "StaticText1", QStringLiteral("Regel :"), {120, 248, 58, 23},
                            Lettertype(Letter::Titel, true));
    RegelAanduidingEdit = Maak<QLineEdit>(this, "RegelAanduidingEdit", {184, 248, 33, 21});
    // Nothing reads the number back.
    RegelAanduidingEdit->setReadOnly(true);
    VerplaatsNaarBovenKnop =
        MaakKnop(this, "VerplaatsNaarBovenKnop", QStringLiteral("Omhoog"), {32, 344, 57, 25});
    VerplaatsNaarOnderKnop =
        MaakKnop(this, "VerplaatsNaarOnderKnop", QStringLiteral("OmLaag"), {32, 376, 57, 25});
    VervangKnop = MaakKnop(this, "VervangKnop", QStringLiteral("Vervang"), {32, 280, 57, 25});
    // Single selection matches the one selected line that editor_ keeps.
    RegelsListBox = Maak<QListWidget>(this, "RegelsListBox", {32, 8, 769, 233});
    RegelsListBox->setFont(Lettertype(Letter::Groot, true));
    RegelsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    RegelsListBox->setUniformItemSizes(true);
    VoegToeKnop = MaakKnop(this, "VoegToeKnop", QStringLiteral("Voeg toe"), {32, 312, 57, 25});
    AlsTekst = MaakLabel(this, "AlsTekst", QStringLiteral("ALS"), {416, 248, 26, 18},
                         Lettertype(Letter::Klein, true));

    // Row rij lies 24 pixels below row rij - 1; row 1 is at y 248, level with "ALS".
    auto variabeleBox = [this](int rij) {
        VariabeleComboBox[rij - 1] = Box(this, QStringLiteral("Variabele%1ComboBox").arg(rij), 448,
                                         248 + 24 * (rij - 1), 145);
    };
    // A connector box lies one row lower than its own row's variable box: box 1 at y 272 sits at
    // the left end of row 2, which is at 248 + 24.
    auto koppelBox = [this](int rij) {
        QComboBox* box =
            Box(this, QStringLiteral("Koppel%1ComboBox").arg(rij), 392, 272 + 24 * (rij - 1), 49);
        // The items come from editor_'s rows, which TRegelRijen's constructor has filled before
        // this body runs, so box 5 also gets its empty third item.
        for (const std::string& item : editor_.Rijen[rij].Koppel.Items)
            box->addItem(NaarQString(item));
        // A narrower arrow keeps "DAN" readable in the 49-pixel box.
        box->setStyleSheet(
            QStringLiteral("QComboBox { padding-left: 3px; padding-right: 0px; }"
                           "QComboBox::drop-down { width: 14px; }"));
        KoppelComboBox[rij - 1] = box;
    };
    auto labelBox = [this](int rij) {
        LabelComboBox[rij - 1] =
            Box(this, QStringLiteral("Label%1ComboBox").arg(rij), 656, 248 + 24 * (rij - 1), 145);
    };
    auto isTekst = [this](int rij) {
        // The first one has always been spelt so.
        const QString naam =
            rij == 1 ? QStringLiteral("Istekst1") : QStringLiteral("IsTekst%1").arg(rij);
        IsTekst[rij - 1] =
            MaakLabel(this, naam, QStringLiteral("IS"), {616, 248 + 24 * (rij - 1), 14, 18},
                      Lettertype(Letter::Klein, true));
        IsTekst[rij - 1]->hide();
    };
    variabeleBox(1);
    koppelBox(1);
    labelBox(1);
    for (int rij = 2; rij <= MaxTermen; ++rij) variabeleBox(rij);
    isTekst(1);
    for (int rij = 2; rij <= AantalKoppelBoxen; ++rij) koppelBox(rij);
    for (int rij = 2; rij <= MaxTermen; ++rij) labelBox(rij);
    for (int rij = 2; rij <= MaxTermen; ++rij) isTekst(rij);
    OKEnOvernemenButton =
        MaakKnop(this, "OKEnOvernemenButton", QStringLiteral("OK"), {136, 368, 153, 25});

    // Tab follows the screen: the list between its arrows, the commands under it from top to
    // bottom (the number beside the first), the composer row by row (connector, variable, label),
    // then OK.
    std::vector<QWidget*> tabvolgorde = {
        SelectieOmlaagKnop, RegelsListBox,          SelectieOmhoogKnop,
        VerwijderKnop,      RegelAanduidingEdit,    VervangKnop,
        VoegToeKnop,        VerplaatsNaarBovenKnop, VerplaatsNaarOnderKnop};
    // Each row after the first starts with the connector box of the row above, because that box is
    // drawn at this row's left end.
    for (int i = 0; i < MaxTermen; ++i) {
        if (i > 0) tabvolgorde.push_back(KoppelComboBox[i - 1]);
        tabvolgorde.push_back(VariabeleComboBox[i]);
        tabvolgorde.push_back(LabelComboBox[i]);
    }
    tabvolgorde.push_back(OKEnOvernemenButton);
    // Links each widget to the next one, so the whole vector becomes one tab chain.
    for (std::size_t i = 1; i < tabvolgorde.size(); ++i)
        setTabOrder(tabvolgorde[i - 1], tabvolgorde[i]);

    connect(VerwijderKnop, &QPushButton::clicked, this, &TRegelsForm::VerwijderKnopClick);
    connect(SelectieOmlaagKnop, &QPushButton::clicked, this, &TRegelsForm::SelectieOmlaagKnopClick);
    connect(SelectieOmhoogKnop, &QPushButton::clicked, this, &TRegelsForm::SelectieOmhoogKnopClick);
    connect(VerplaatsNaarBovenKnop, &QPushButton::clicked, this,
            &TRegelsForm::VerplaatsNaarBovenKnopClick);
    connect(VerplaatsNaarOnderKnop, &QPushButton::clicked, this,
            &TRegelsForm::VerplaatsNaarOnderKnopClick);
    connect(VervangKnop, &QPushButton::clicked, this, &TRegelsForm::VervangKnopClick);
    connect(VoegToeKnop, &QPushButton::clicked, this, &TRegelsForm::VoegToeKnopClick);
    connect(OKEnOvernemenButton, &QPushButton::clicked, this,
            &TRegelsForm::OKEnOvernemenButtonClick);
    // A mouse click selects (also the line already selected); the keys move the current line.
    connect(RegelsListBox, &QListWidget::itemClicked, this, &TRegelsForm::RegelsListBoxClick);
    // Spiegel's setCurrentRow also emits currentRowChanged; the spiegelen_ test filters that
    // signal out.
    connect(RegelsListBox, &QListWidget::currentRowChanged, this, [this](int) {
        if (!spiegelen_) RegelsListBoxClick();
    });

    using Handler = void (TRegelsForm::*)();
    // The member pointers are listed in row order, so handler i serves box i.
    static constexpr Handler variabeleHandlers[MaxTermen] = {
        &TRegelsForm::Variabele1ComboBoxChange, &TRegelsForm::Variabele2ComboBoxChange,
        &TRegelsForm::Variabele3ComboBoxChange, &TRegelsForm::Variabele4ComboBoxChange,
        &TRegelsForm::Variabele5ComboBoxChange, &TRegelsForm::Variabele6ComboBoxChange};
    static constexpr Handler koppelHandlers[AantalKoppelBoxen] = {
        &TRegelsForm::Koppel1ComboBoxChange, &TRegelsForm::Koppel2ComboBoxChange,
        &TRegelsForm::Koppel3ComboBoxChange, &TRegelsForm::Koppel4ComboBoxChange,
        &TRegelsForm::Koppel5ComboBoxChange};
    // Qt emits activated only for a user's choice, not when Spiegel sets the current index, so
    // mirroring runs no handler.
    for (int i = 0; i < MaxTermen; ++i)
        connect(VariabeleComboBox[i], &QComboBox::activated, this, variabeleHandlers[i]);
    for (int i = 0; i < AantalKoppelBoxen; ++i)
        connect(KoppelComboBox[i], &QComboBox::activated, this, koppelHandlers[i]);
    // The label boxes have no change handler; the user's choice only goes into the rows.
    for (int i = 0; i < MaxTermen; ++i)
        connect(LabelComboBox[i], &QComboBox::activated, this,
                [this, i](int index) { editor_.Rijen.Rij[i].Label.Gekozen = index; });

    // Mirrors the freshly built state, in which every composer control is hidden.
    Spiegel();
}

void TRegelsForm::showEvent(QShowEvent* event) {
    // Every opening rebuilds from the model. Qt's activation event also follows each message box
    // shown over this window, which must not reset the rows, so the opening is the trigger.
    Centreer(this);
    // The proposal is loaded after FormActivate, so the rebuild done there cannot undo it.
    FormActivate();
    if (voorstel_) {
        LaadRegelInRijen(editor_.Rijen, model_, *voorstel_);
        // Reset so that the proposal is shown at one opening only.
        voorstel_.reset();
        Spiegel();
    }
    QDialog::showEvent(event);
}

// Only stores a copy; nothing changes on screen until the next showEvent.
void TRegelsForm::StelVoor(const TRegel& regel) { voorstel_ = regel; }

void TRegelsForm::FormActivate() {
    Activeren(editor_, model_);
    Spiegel();
}

bool TRegelsForm::FormCloseQuery() { return bestanden_.MagEditorSluiten(); }

void TRegelsForm::OKEnOvernemenButtonClick() { close(); }

void TRegelsForm::Toon(const Resultaat& resultaat) {
    // Every message is shown before the controls change. Spiegel then shows the state the command
    // left, after a refusal as well.
    for (const std::string& melding : resultaat.meldingen) dialogen_.Meld(melding);
    Spiegel();
}

void TRegelsForm::RegelsListBoxClick() {
    // currentRow is -1 when no line is current, and RegelKiezen receives that value unchanged.
    Toon(RegelKiezen(editor_, model_, RegelsListBox->currentRow()));
}
void TRegelsForm::SelectieOmlaagKnopClick() { Toon(VolgendeRegel(editor_, model_)); }
void TRegelsForm::SelectieOmhoogKnopClick() { Toon(VorigeRegel(editor_, model_)); }
void TRegelsForm::VoegToeKnopClick() { Toon(RegelToevoegen(editor_, model_)); }
void TRegelsForm::VervangKnopClick() { Toon(RegelVervangen(editor_, model_)); }
void TRegelsForm::VerwijderKnopClick() { Toon(RegelVerwijderen(editor_, model_)); }
void TRegelsForm::VerplaatsNaarBovenKnopClick() { Toon(RegelOmhoog(editor_, model_)); }
void TRegelsForm::VerplaatsNaarOnderKnopClick() { Toon(RegelOmlaag(editor_, model_)); }

void TRegelsForm::VariabeleComboBoxChange(int rij) {
    // rij counts from 1, and the control arrays from 0.
    VariabeleGekozen(editor_.Rijen, model_, rij, VariabeleComboBox[rij - 1]->currentIndex());
    Spiegel();
}

void TRegelsForm::KoppelComboBoxChange(int rij) {
    KoppelGekozen(editor_.Rijen, rij, KoppelComboBox[rij - 1]->currentIndex());
    Spiegel();
}

void TRegelsForm::Variabele1ComboBoxChange() { VariabeleComboBoxChange(1); }
void TRegelsForm::Variabele2ComboBoxChange() { VariabeleComboBoxChange(2); }
void TRegelsForm::Variabele3ComboBoxChange() { VariabeleComboBoxChange(3); }
void TRegelsForm::Variabele4ComboBoxChange() { VariabeleComboBoxChange(4); }
void TRegelsForm::Variabele5ComboBoxChange() { VariabeleComboBoxChange(5); }
void TRegelsForm::Variabele6ComboBoxChange() { VariabeleComboBoxChange(6); }
void TRegelsForm::Koppel1ComboBoxChange() { KoppelComboBoxChange(1); }
void TRegelsForm::Koppel2ComboBoxChange() { KoppelComboBoxChange(2); }
void TRegelsForm::Koppel3ComboBoxChange() { KoppelComboBoxChange(3); }
void TRegelsForm::Koppel4ComboBoxChange() { KoppelComboBoxChange(4); }
void TRegelsForm::Koppel5ComboBoxChange() { KoppelComboBoxChange(5); }

void TRegelsForm::Spiegel() {
    // Set for the whole mirror, so any list signal raised in between is ignored.
    spiegelen_ = true;
    for (int i = 0; i < MaxTermen; ++i) {
        const TRegelRij& rij = editor_.Rijen.Rij[i];
        SpiegelKeuzeBox(VariabeleComboBox[i], rij.Variabele);
        IsTekst[i]->setVisible(rij.IsGetoond);
        SpiegelKeuzeBox(LabelComboBox[i], rij.Label);
        // Row 6 has no connector box.
        if (i < AantalKoppelBoxen) SpiegelKeuzeBox(KoppelComboBox[i], rij.Koppel);
    }

    const int aantal = static_cast<int>(editor_.Lijnen.size());
    // Updates are paused so that the list repaints once, not once per changed line.
    RegelsListBox->setUpdatesEnabled(false);
    // Extra lines are removed from the end; takeItem hands each item back to the caller, so it is
    // deleted here.
    while (RegelsListBox->count() > aantal)
        delete RegelsListBox->takeItem(RegelsListBox->count() - 1);
    for (int k = 0; k < aantal; ++k) {
        const QString tekst = NaarQString(editor_.Lijnen[k]);
        if (k < RegelsListBox->count()) {
            // Only changed texts are set; unchanged lines keep their items.
            if (RegelsListBox->item(k)->text() != tekst) RegelsListBox->item(k)->setText(tekst);
        } else {
            // New lines are parented to the list and get a fixed height of 16 pixels.
            auto* lijn = new QListWidgetItem(tekst, RegelsListBox);
            lijn->setSizeHint(QSize(0, 16));
        }
        // A long rule is cut off at the list's fixed width; the tip shows it whole.
        RegelsListBox->item(k)->setToolTip(tekst);
    }
    // A selected line of -1 leaves no current line; clearSelection also drops any selection left
    // over.
    RegelsListBox->setCurrentRow(editor_.GeselecteerdeLijn);
    if (editor_.GeselecteerdeLijn < 0) RegelsListBox->clearSelection();
    RegelsListBox->setUpdatesEnabled(true);

    RegelAanduidingEdit->setText(NaarQString(editor_.Aanduiding));
    spiegelen_ = false;
}
