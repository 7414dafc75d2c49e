// The one way the windows are built: the faces, a control at its pixel place with its name as
// object name, and a window centred on its screen. The four classic windows place every
// control themselves; the additions (layouts) use the same builders without a place.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

// The original faces (MS Sans Serif, Arial) are not on Linux; the metric-compatible Liberation
// Sans stands in, sized in pixels (the original point sizes at 96 dots per inch) so that captions
// keep inside their places.
enum class Letter : int {
    Klein = 11,   // 8 point: the editors' controls and captions
    Middel = 12,  // 9 point: the main window's menu, the inference charts' titles
    Groot = 13,   // 10 point: headings and lists; the analysis window's text
    Kop = 14,     // the analysis window's headings
    Titel = 16,   // 12 point: the rule editor's "Regel :"
};

inline QFont Lettertype(Letter grootte, bool vet = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(grootte));
    font.setBold(vet);
    return font;
}

inline QString Objectnaam(const char* naam) { return QString::fromLatin1(naam); }
inline QString Objectnaam(const QString& naam) { return naam; }

// A control under ouder with its object name; a layout places it.
template <typename T, typename Naam>
T* Maak(QWidget* ouder, const Naam& naam) {
    T* w = new T(ouder);
    w->setObjectName(Objectnaam(naam));
    return w;
}

// A control with its caption and no parent yet: the layout it goes into gives it one.
template <typename T, typename Naam>
T* MetTekst(const Naam& naam, const QString& tekst) {
    T* w = Maak<T>(nullptr, naam);
    w->setText(tekst);
    return w;
}

// A control under ouder at its place (left, top, width, height). Further arguments go to T's
// constructor after the parent.
template <typename T, typename Naam, typename... Args>
T* Maak(QWidget* ouder, const Naam& naam, const QRect& plek, Args&&... args) {
    T* w = new T(ouder, std::forward<Args>(args)...);
    w->setObjectName(Objectnaam(naam));
    w->setGeometry(plek);
    return w;
}

// A caption at a fixed place.
template <typename Naam>
QLabel* MaakLabel(QWidget* ouder, const Naam& naam, const QString& tekst, const QRect& plek,
                  const QFont& font) {
    QLabel* label = Maak<QLabel>(ouder, naam, plek);
    label->setText(tekst);
    label->setFont(font);
    return label;
}

// A caption whose width follows its text, from its top-left corner.
template <typename Naam>
QLabel* MaakLabel(QWidget* ouder, const Naam& naam, const QString& tekst, const QPoint& plek,
                  const QFont& font) {
    QLabel* label = Maak<QLabel>(ouder, naam);
    label->setText(tekst);
    label->setFont(font);
    label->move(plek);
    label->adjustSize();
    return label;
}

// A command button. Not a dialog's default: Enter in a combo box or a spin edit must not press
// whichever button last had the focus.
template <typename Naam>
QPushButton* MaakKnop(QWidget* ouder, const Naam& naam, const QString& tekst, const QRect& plek) {
    QPushButton* knop = Maak<QPushButton>(ouder, naam, plek);
    knop->setText(tekst);
    knop->setAutoDefault(false);
    return knop;
}

template <typename Naam>
QRadioButton* MaakKeuzerondje(QWidget* ouder, const Naam& naam, const QString& tekst,
                              const QRect& plek) {
    QRadioButton* knop = Maak<QRadioButton>(ouder, naam, plek);
    knop->setText(tekst);
    return knop;
}

// A drop-down list to choose from, never to type in.
template <typename Naam>
QComboBox* MaakKeuzelijst(QWidget* ouder, const Naam& naam, const QRect& plek) {
    QComboBox* box = Maak<QComboBox>(ouder, naam, plek);
    box->setEditable(false);
    return box;
}

// Centres the window, frame included, on the screen it opens on.
void Centreer(QWidget* venster);

// The size of a resizable window: `gewenst`, made smaller where the window with its frame `rand`
// (title bar included) would not fit in `beschikbaar`, never below `minimum`.
QSize PasBinnen(QSize gewenst, QSize minimum, QSize beschikbaar, QMargins rand);
// Gives a resizable window its size on the screen it opens on (the part not taken by panels) and
// centres it there. Before the window is first shown the frame is not known yet; an ordinary
// title bar is assumed then.
void PasOpScherm(QWidget* venster, QSize gewenst);
