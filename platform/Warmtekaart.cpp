/*
 * Draws a controller's outcome either as a grid of coloured cells over two inputs or as a curve
 * over one input, with hatched grey wherever no rule fires. ZetKaart and ZetCurve check the data's
 * size and pass it to Zet, which stores it and calls Indelen. Indelen lays out plot_ and balk_
 * from the font metrics and then calls BouwBeeld, which rasterises the cells into beeld_ at
 * exactly the plot's pixel size; resizeEvent repeats this. paintEvent blits beeld_ and then draws
 * the axes, legend, colour bar or curve, the marker and the keyboard cursor over it. Mouse and key
 * handlers turn pixels into cell indices with the same rounding BouwBeeld uses, and emit the
 * inputs' values as signals.
 */
#include "platform/Warmtekaart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Viridis at seventeen even stops; between them the scale is linear in RGB, which keeps it
// monotone in lightness.
constexpr unsigned char Viridis[17][3] = {
    {68, 1, 84},    {72, 24, 106},  {71, 45, 123},  {66, 64, 134},  {59, 82, 139},  {51, 99, 141},
    {44, 114, 142}, {38, 130, 142}, {33, 145, 140}, {31, 160, 136}, {40, 174, 128}, {63, 188, 115},
    {94, 201, 98},  {132, 212, 75}, {173, 220, 48}, {216, 226, 25}, {253, 231, 37}};

const QColor CurveKleur(33, 64, 154);
const QColor RasterKleur(226, 226, 226);

constexpr int TickLengte = 4;
// Indelen reserves 16 pixels plus this width to the right of the plot, and balk_ starts at
// plot_.right() + 17, which is the plot's last pixel plus 17, so the bar lands exactly in that
// gap.
constexpr int BalkBreedte = 18;

// A label step of 1, 2 or 5 times a power of ten, at least 1 (the values are whole), wide enough
// that labels `afstand` pixels apart fit into `pixels` for the span lo..hi.
long long LabelStap(long long lo, long long hi, double pixels, double afstand) {
    const double span = static_cast<double>(hi - lo);
    // A zero or inverted span, or no room at all, falls back to a step of 1.
    if (span <= 0 || pixels <= 0) return 1;
    // Tries 1, 2, 5, 10, 20, 50, … until labels that far apart are at least `afstand` pixels
    // apart; for lo 0, hi 100, 400 pixels and afstand 40, the steps 1, 2 and 5 give 4, 8 and 20
    // pixels, and 10 gives 40, so the step is 10.
    for (long long macht = 1; macht < (1LL << 40); macht *= 10)
        for (int m : {1, 2, 5})
            if (static_cast<double>(m * macht) * pixels / span >= afstand) return m * macht;
    // Reached only when even steps just under 2^40 are too dense.
    return 1LL << 40;
}

// The multiples of the step within lo..hi.
QVector<long long> Labels(long long lo, long long hi, long long stap) {
    QVector<long long> uit;
    // Finds the first multiple of the step that is not below lo: for lo 7 and step 5, (7 + 4) / 5
    // * 5 gives 10; for lo −7, the negated truncation gives −5.
    long long t = lo >= 0 ? (lo + stap - 1) / stap * stap : -((-lo) / stap * stap);
    // The cap of 1000 bounds the loop if a step is far too small for the span.
    for (; t <= hi && uit.size() < 1000; t += stap) uit.append(t);
    return uit;
}

// Fills the rectangle grey, then draws 45° lines every 6 pixels, running from lower left to upper
// right. Starting at −height lets lines that begin left of the rectangle still cover its
// lower-left corner, and the clip trims their ends.
void Arceer(QPainter& p, const QRectF& vlak) {
    p.fillRect(vlak, TWarmtekaart::GeenRegelKleur());
    p.save();
    p.setClipRect(vlak);
    p.setPen(QPen(TWarmtekaart::ArceringKleur(), 1.5));
    for (double d = -vlak.height(); d < vlak.width(); d += 6)
        p.drawLine(QPointF(vlak.left() + d, vlak.bottom()),
                   QPointF(vlak.left() + d + vlak.height(), vlak.top()));
    p.restore();
}

}  // namespace

TWarmtekaart::TWarmtekaart(QWidget* parent) : QWidget(parent) {
    // Without tracking, mouseMoveEvent would only arrive while a button is held, and hovering
    // would signal nothing.
    setMouseTracking(true);
    // Focus is needed for keyPressEvent's cell cursor, which paintEvent shows only while the
    // widget has focus.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle itself first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Plaatje"));
}

QColor TWarmtekaart::SchaalKleur(double t) {
    // The negated test also turns NaN into 0.
    if (!(t > 0)) t = 0;
    if (t > 1) t = 1;
    const double plek = t * 16;
    // t times 16 places t among the 17 stops; k is capped at 15 so that k + 1 stays a valid index.
    // At t = 1, plek is 16, k is 15 and f is 1, which gives the last stop exactly.
    const int k = std::min(15, static_cast<int>(plek));
    const double f = plek - k;
    auto meng = [&](int c) {
        return static_cast<int>(
            std::lround(Viridis[k][c] + (Viridis[k + 1][c] - Viridis[k][c]) * f));
    };
    return QColor(meng(0), meng(1), meng(2));
}

QColor TWarmtekaart::KleurVoor(int waarde) const {
    // A range of zero width (or an inverted one) cannot be divided by, so every outcome gets the
    // scale's middle colour.
    if (uitMax_ <= uitMin_) return SchaalKleur(0.5);
    // Outcomes outside uitMin..uitMax give a t outside 0..1, which SchaalKleur clamps to the
    // scale's ends.
    return SchaalKleur((static_cast<double>(waarde) - uitMin_) /
                       (static_cast<double>(uitMax_) - uitMin_));
}

QColor TWarmtekaart::GeenRegelKleur() { return QColor(200, 200, 200); }
QColor TWarmtekaart::ArceringKleur() { return QColor(120, 120, 120); }
QString TWarmtekaart::GeenRegelTekst() { return QStringLiteral("geen regel vuurt"); }

QBrush TWarmtekaart::GeenRegelBorstel() {
    // One tile of the picture's hatch (BouwBeeld): a pixel is the hatch's where (x + y) % 6 < 2.
    QImage tegel(6, 6, QImage::Format_RGB32);
    // 6 is the hatch's period in both directions, so this 6×6 tile repeats without seams, matching
    // BouwBeeld and Arceer.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            tegel.setPixel(c, r,
                           ((c + r) % 6) < 2 ? ArceringKleur().rgb() : GeenRegelKleur().rgb());
    return QBrush(tegel);
}

void TWarmtekaart::ZetKaart(const TAs& x, const TAs& y, const QString& uitNaam, int uitMin,
                            int uitMax, QVector<TWaarde> waarden) {
    // Grid layout is waarden[j * nx + i]. A count that disagrees with the axes is routed to the
    // empty state, so BouwBeeld and the painters never index past waarden_.
    const bool leeg = x.Waarden.isEmpty() || y.Waarden.isEmpty() ||
                      waarden.size() != x.Waarden.size() * y.Waarden.size();
    Zet(leeg, false, x, y, uitNaam, uitMin, uitMax, std::move(waarden));
}

void TWarmtekaart::ZetCurve(const TAs& x, const QString& uitNaam, int uitMin, int uitMax,
                            QVector<TWaarde> waarden) {
    const bool leeg = x.Waarden.isEmpty() || waarden.size() != x.Waarden.size();
    // A curve has no second input: its y axis carries only the output's name and no values, and
    // curve_ makes the vertical axis use uitMin..uitMax instead.
    Zet(leeg, true, x, TAs{uitNaam, {}}, uitNaam, uitMin, uitMax, std::move(waarden));
}

void TWarmtekaart::Zet(bool leeg, bool curve, const TAs& x, const TAs& y, const QString& uitNaam,
                       int uitMin, int uitMax, QVector<TWaarde> waarden) {
    leeg_ = leeg;
    reden_.clear();
    curve_ = curve;
    x_ = x;
    y_ = y;
    uitNaam_ = uitNaam;
    uitMin_ = uitMin;
    uitMax_ = uitMax;
    waarden_ = std::move(waarden);
    // Hover and cursor hold cell indices that may not exist on the new axes, so they are dropped.
    // markering_ holds input values and is kept.
    aangewezen_.reset();
    cursor_.reset();
    // Must follow the assignments above: Indelen sizes its margins from leeg_, curve_, the axes
    // and the range, and then rebuilds beeld_ from waarden_.
    Indelen();
    WerkBeschrijvingBij();
    update();
}

void TWarmtekaart::ZetLeeg(const QString& reden) {
    leeg_ = true;
    reden_ = reden;
    // The axes are cleared, so every painter and handler must check leeg_ before reading front()
    // or back().
    x_ = y_ = TAs{};
    waarden_.clear();
    markering_.reset();
    aangewezen_.reset();
    cursor_.reset();
    Indelen();
    WerkBeschrijvingBij();
    update();
}

void TWarmtekaart::ZetMarkering(std::optional<QPoint> punt) {
    markering_ = punt;
    update();
}

QString TWarmtekaart::Samenvatting() const {
    if (leeg_) return reden_;
    const QString over = curve_
                             ? QStringLiteral("%1 over %2").arg(uitNaam_, x_.Naam)
                             : QStringLiteral("%1 over %2 en %3").arg(uitNaam_, x_.Naam, y_.Naam);
    // Counts the points where no rule fires.
    const auto geen = std::count(waarden_.begin(), waarden_.end(), std::nullopt);
    const QString wat = curve_ ? QStringLiteral("waarden") : QStringLiteral("combinaties");
    QString deel;
    if (geen == 0) {
        deel = curve_ ? QStringLiteral("bij elke waarde vuurt een regel")
                      : QStringLiteral("bij elke combinatie vuurt een regel");
    } else if (geen == waarden_.size()) {
        deel = curve_ ? QStringLiteral("bij geen enkele waarde vuurt een regel")
                      : QStringLiteral("bij geen enkele combinatie vuurt een regel");
    } else {
        // Rounded to whole percent. Since the all and none cases are handled above, a share that
        // rounds to 0 or 100 is reported as "less than 1" or "more than 99"; for example, one hole
        // in 300 is 0.33 %, which rounds to 0 and so reads "minder dan 1".
        const long long procent = std::llround(100.0 * geen / waarden_.size());
        const QString hoeveel = procent < 1    ? QStringLiteral("minder dan 1")
                                : procent > 99 ? QStringLiteral("meer dan 99")
                                               : QString::number(procent);
        deel = QStringLiteral("bij %1 % van de %2 vuurt geen regel").arg(hoeveel, wat);
    }
    return over + QStringLiteral("; ") + deel;
}

void TWarmtekaart::WerkBeschrijvingBij() { setAccessibleDescription(Samenvatting()); }

QSize TWarmtekaart::minimumSizeHint() const {
    // Room for 201 cells each way besides the axes, so that every cell keeps a pixel.
    return QSize(420, 320);
}

QSize TWarmtekaart::sizeHint() const { return QSize(640, 520); }

void TWarmtekaart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both the plot rectangle and beeld_ follow the widget's size, so a resize rebuilds them.
    Indelen();
}

void TWarmtekaart::Indelen() {
    const QFontMetrics fm(font());
    const int regel = fm.height();
    auto breedte = [&fm](long long a, long long b) {
        return std::max(fm.horizontalAdvance(QString::number(a)),
                        fm.horizontalAdvance(QString::number(b)));
    };
    int links = 8, rechts = 12;
    // Two text lines plus gaps hold the title and, below it, the legend that paintEvent places at
    // 4 + line + 4.
    const int boven = regel * 2 + 16;
    // From top to bottom: tick, gap, tick labels, gap, the axis name, gap.
    const int onder = TickLengte + 4 + regel + 6 + regel + 6;
    if (!leeg_) {
        // The vertical axis carries the second input, or for a curve the outcome.
        const bool uitkomstLinks = curve_;
        // The ends of the ascending y values (or the output range for a curve) are the widest
        // candidates for the vertical labels.
        const long long lo = uitkomstLinks ? uitMin_ : y_.Waarden.front();
        const long long hi = uitkomstLinks ? uitMax_ : y_.Waarden.back();
        // From left to right: gap, the rotated axis name one line tall, gap, the widest label, 4,
        // tick.
        links = 6 + regel + 6 + breedte(lo, hi) + 4 + TickLengte;
        if (!curve_)
            rechts = 16 + BalkBreedte + TickLengte + 4 + breedte(uitMin_, uitMax_) + 8 + regel + 6;
    }
    // At least 1 pixel each way, so the divisions by width and height in BouwBeeld, CelBij and
    // paintEvent never divide by zero.
    plot_ = QRect(links, boven, std::max(1, width() - links - rechts),
                  std::max(1, height() - boven - onder));
    balk_ = QRect(plot_.right() + 17, plot_.top(), BalkBreedte, plot_.height());
    BouwBeeld();
}

void TWarmtekaart::BouwBeeld() {
    // Cleared first, so an empty state leaves no stale image to blit.
    beeld_ = QImage();
    if (leeg_) return;
    const int w = plot_.width(), h = plot_.height();
    const int nx = static_cast<int>(x_.Waarden.size());
    const int ny = curve_ ? 1 : static_cast<int>(y_.Waarden.size());
    // One colour per cell, computed once instead of once per pixel; holes get 0, which is never
    // read.
    QVector<QRgb> kleur(waarden_.size());
    for (int k = 0; k < waarden_.size(); ++k)
        kleur[k] = waarden_[k] ? KleurVoor(*waarden_[k]).rgb() : 0;
    QVector<int> kolom(w), rij(h);
    // Maps each pixel column's centre to a cell: with w 400 and nx 201, column 0 gives 0.25, so
    // cell 0, and column 399 gives 200.75, so cell 200. The min keeps rounding inside the grid.
    for (int c = 0; c < w; ++c) kolom[c] = std::min(nx - 1, static_cast<int>((c + 0.5) * nx / w));
    for (int r = 0; r < h; ++r)
        rij[r] = ny - 1 - std::min(ny - 1, static_cast<int>((r + 0.5) * ny / h));
    const QRgb grijs = GeenRegelKleur().rgb(), arcering = ArceringKleur().rgb(),
               wit = QColor(Qt::white).rgb();
    beeld_ = QImage(w, h, QImage::Format_RGB32);
    for (int r = 0; r < h; ++r) {
        auto* lijn = reinterpret_cast<QRgb*>(beeld_.scanLine(r));
        // A curve has a single row of cells, so every image row reads from index 0.
        const int basis = curve_ ? 0 : rij[r] * nx;
        for (int c = 0; c < w; ++c) {
            const int k = basis + kolom[c];
            if (waarden_[k])
                lijn[c] = curve_ ? wit : kleur[k];
            else
                lijn[c] = ((c + r) % 6) < 2 ? arcering : grijs;
        }
    }
}

// Values on the grid sit in the middle of their cell; between them the position is interpolated.
double TWarmtekaart::XPixel(double waarde) const {
    const QVector<int>& v = x_.Waarden;
    const int n = static_cast<int>(v.size());
    // Without values there are no cells, so the left edge is returned.
    if (n == 0) return plot_.left();
    const double cel = static_cast<double>(plot_.width()) / n;
    auto midden = [&](int i) { return plot_.left() + (i + 0.5) * cel; };
    if (n == 1 || waarde <= v.front()) return midden(0);
    if (waarde >= v.back()) return midden(n - 1);
    // Because the value lies strictly between front and back, the first larger element has an
    // index k from 1 to n − 1. Values must be ascending.
    const int k = static_cast<int>(std::upper_bound(v.begin(), v.end(), waarde) - v.begin());
    // Example: values {0, 10, 20} over 300 pixels give cells 100 wide. Value 15 gives k = 2 and f
    // = 0.5, so the result is the middle of cell 1 (150) plus 50, which is 200 past the left edge.
    const double f = (waarde - v[k - 1]) / (static_cast<double>(v[k]) - v[k - 1]);
    return midden(k - 1) + f * cel;
}

double TWarmtekaart::YPixel(double waarde) const {
    if (curve_) {
        // A range of zero width has no slope, so every outcome sits at mid-height.
        if (uitMax_ <= uitMin_) return plot_.top() + plot_.height() / 2.0;
        double f = (waarde - uitMin_) / (static_cast<double>(uitMax_) - uitMin_);
        f = std::clamp(f, 0.0, 1.0);
        // The output range fills the plot's full height, with Max at the top; values outside the
        // range are held to the edges.
        return plot_.top() + plot_.height() - f * plot_.height();
    }
    const QVector<int>& v = y_.Waarden;
    const int n = static_cast<int>(v.size());
    if (n == 0) return plot_.bottom();
    const double cel = static_cast<double>(plot_.height()) / n;
    // Cell 0 is at the bottom, matching BouwBeeld's flipped rows.
    auto midden = [&](int j) { return plot_.top() + plot_.height() - (j + 0.5) * cel; };
    if (n == 1 || waarde <= v.front()) return midden(0);
    if (waarde >= v.back()) return midden(n - 1);
    const int k = static_cast<int>(std::upper_bound(v.begin(), v.end(), waarde) - v.begin());
    const double f = (waarde - v[k - 1]) / (static_cast<double>(v[k]) - v[k - 1]);
    return midden(k - 1) - f * cel;
}

QPointF TWarmtekaart::Positie(int x, int y) const {
    if (curve_) {
        // For a curve, y is ignored: the height comes from x's own outcome. An x that is not on
        // the axis, or is a hole, is placed at mid-height.
        const auto it = std::find(x_.Waarden.begin(), x_.Waarden.end(), x);
        const auto& w = it != x_.Waarden.end() ? waarden_[it - x_.Waarden.begin()] : std::nullopt;
        return QPointF(XPixel(x), w ? YPixel(*w) : plot_.top() + plot_.height() / 2.0);
    }
    return QPointF(XPixel(x), YPixel(y));
}

std::optional<QPoint> TWarmtekaart::CelBij(const QPoint& positie) const {
    if (leeg_ || !plot_.contains(positie)) return std::nullopt;
    const int nx = static_cast<int>(x_.Waarden.size());
    const int ny = curve_ ? 1 : static_cast<int>(y_.Waarden.size());
    const int c = positie.x() - plot_.left(), r = positie.y() - plot_.top();
    // Same formula as BouwBeeld's kolom and rij, so the cell reported is the one whose colour is
    // under the pointer.
    const int i = std::min(nx - 1, static_cast<int>((c + 0.5) * nx / plot_.width()));
    const int j = ny - 1 - std::min(ny - 1, static_cast<int>((r + 0.5) * ny / plot_.height()));
    return QPoint(i, j);
}

void TWarmtekaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Required by WA_OpaquePaintEvent: nothing else clears the widget.
    p.fillRect(rect(), palette().window());
    const QFontMetrics fm(font());
    if (leeg_) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, reden_);
        return;
    }
    // Title on the left, the legend of the holes on the right of the same line.
    QFont vet = font();
    vet.setBold(true);
    p.setFont(vet);
    p.setPen(palette().color(QPalette::WindowText));
    const QString titel = curve_
                              ? QStringLiteral("%1 over %2").arg(uitNaam_, x_.Naam)
                              : QStringLiteral("%1 over %2 en %3").arg(uitNaam_, x_.Naam, y_.Naam);
    p.drawText(QRect(plot_.left(), 4, plot_.width(), fm.height() + 4),
               Qt::AlignLeft | Qt::AlignVCenter, titel);
    p.setFont(font());
    TekenLegenda(p, QPoint(plot_.left(), 4 + fm.height() + 4));

    p.drawImage(plot_.topLeft(), beeld_);
    // The axes are drawn after the image, so a curve's grid lines cross it.
    TekenAssen(p);
    if (curve_) {
        // The grid lines stop at the holes: the hatching is drawn again over them.
        const int w = plot_.width(), n = static_cast<int>(x_.Waarden.size());
        // Finds runs of columns whose cell is a hole and blits those strips of beeld_ again,
        // covering the grid lines there. The pass at c == w counts as no hole, which closes a run
        // that ends at the right edge.
        int van = -1;
        for (int c = 0; c <= w; ++c) {
            const bool gat =
                c < w && !waarden_[std::min(n - 1, static_cast<int>((c + 0.5) * n / w))];
            if (gat && van < 0) van = c;
            if (!gat && van >= 0) {
                p.drawImage(QPoint(plot_.left() + van, plot_.top()), beeld_,
                            QRect(van, 0, c - van, plot_.height()));
                van = -1;
            }
        }
        TekenCurve(p);
    } else {
        TekenKleurbalk(p);
    }
    TekenMarkering(p);
    if (cursor_ && hasFocus()) {
        const int nx = static_cast<int>(x_.Waarden.size());
        const int ny = curve_ ? 1 : static_cast<int>(y_.Waarden.size());
        const double cw = static_cast<double>(plot_.width()) / nx;
        const double ch = static_cast<double>(plot_.height()) / ny;
        // Rows are flipped as in BouwBeeld: index y is counted from the bottom.
        const QRectF cel(plot_.left() + cursor_->x() * cw,
                         plot_.top() + (ny - 1 - cursor_->y()) * ch, cw, ch);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Drawn 2 pixels outside the cell, so it stays visible when a cell is only a pixel or two
        // wide.
        p.drawRect(cel.adjusted(-2, -2, 2, 2));
    }
}

void TWarmtekaart::TekenLegenda(QPainter& p, QPoint plek) const {
    const QFontMetrics fm(font());
    const QRect staal(plek.x(), plek.y() + 2, 28, fm.height() - 2);
    Arceer(p, staal);
    p.setPen(ArceringKleur());
    p.setBrush(Qt::NoBrush);
    p.drawRect(staal);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(staal.right() + 6, plek.y(), fm.horizontalAdvance(GeenRegelTekst()) + 8,
                     fm.height() + 2),
               Qt::AlignLeft | Qt::AlignVCenter, GeenRegelTekst());
}

void TWarmtekaart::TekenAssen(QPainter& p) const {
    const QFontMetrics fm(font());
    const QColor tekst = palette().color(QPalette::WindowText);
    p.setPen(QPen(tekst, 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel outside plot_, so a 1-pixel pen puts the border on the ring of pixels around
    // beeld_, not over it.
    p.drawRect(QRectF(plot_).adjusted(-0.5, -0.5, 0.5, 0.5));

    // Horizontal: the first input.
    const long long xlo = x_.Waarden.front(), xhi = x_.Waarden.back();
    const int xBreed = std::max(fm.horizontalAdvance(QString::number(xlo)),
                                fm.horizontalAdvance(QString::number(xhi)));
    // Labels must be at least the widest end label plus 14 pixels apart.
    const long long xstap = LabelStap(xlo, xhi, plot_.width(), xBreed + 14);
    for (long long t : Labels(xlo, xhi, xstap)) {
        const double px = XPixel(static_cast<double>(t));
        // Grid lines are drawn only for a curve; a grid's cells would hide them anyway.
        if (curve_) {
            p.setPen(RasterKleur);
            p.drawLine(QPointF(px, plot_.top() + 1), QPointF(px, plot_.bottom()));
            p.setPen(tekst);
        }
        p.drawLine(QPointF(px, plot_.bottom() + 1), QPointF(px, plot_.bottom() + 1 + TickLengte));
        const QString s = QString::number(t);
        const int b = fm.horizontalAdvance(s);
        p.drawText(QRectF(px - b / 2.0 - 2, plot_.bottom() + TickLengte + 3, b + 4, fm.height()),
                   Qt::AlignCenter, s);
    }
    p.drawText(QRect(plot_.left(), plot_.bottom() + TickLengte + 4 + fm.height() + 4, plot_.width(),
                     fm.height() + 2),
               Qt::AlignHCenter | Qt::AlignTop, x_.Naam);

    // Vertical: the second input, or the outcome of a curve.
    const long long ylo = curve_ ? uitMin_ : y_.Waarden.front();
    const long long yhi = curve_ ? uitMax_ : y_.Waarden.back();
    // Vertical labels need a line height plus 10 pixels between them.
    const long long ystap = LabelStap(ylo, yhi, plot_.height(), fm.height() + 10);
    for (long long t : Labels(ylo, yhi, ystap)) {
        const double py = YPixel(static_cast<double>(t));
        if (curve_) {
            p.setPen(RasterKleur);
            p.drawLine(QPointF(plot_.left() + 1, py), QPointF(plot_.right(), py));
            p.setPen(tekst);
        }
        p.drawLine(QPointF(plot_.left() - 1 - TickLengte, py), QPointF(plot_.left() - 1, py));
        p.drawText(QRectF(0, py - fm.height() / 2.0, plot_.left() - TickLengte - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(t));
    }
    p.save();
    // After translating to the centre of the left margin and turning the painter a quarter turn,
    // the name reads upwards; the 6 matches the leading gap in Indelen.
    p.translate(6, plot_.top() + plot_.height() / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-plot_.height() / 2.0, 0, plot_.height(), fm.height() + 2),
               Qt::AlignHCenter | Qt::AlignTop, curve_ ? uitNaam_ : y_.Naam);
    p.restore();
}

void TWarmtekaart::TekenKleurbalk(QPainter& p) const {
    const QFontMetrics fm(font());
    const int h = balk_.height();
    for (int r = 0; r < h; ++r) {
        // The top row is t = 1 (Max) and the bottom row t = 0; a bar one pixel tall shows the
        // middle colour.
        const double t = h > 1 ? 1.0 - static_cast<double>(r) / (h - 1) : 0.5;
        p.setPen(SchaalKleur(t));
        p.drawLine(balk_.left(), balk_.top() + r, balk_.right(), balk_.top() + r);
    }
    const QColor tekst = palette().color(QPalette::WindowText);
    p.setPen(tekst);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(balk_).adjusted(-0.5, -0.5, 0.5, 0.5));
    const long long lo = uitMin_, hi = uitMax_;
    const long long stap = LabelStap(lo, hi, h, fm.height() + 10);
    int breed = 0;
    for (long long t : Labels(lo, hi, stap)) {
        // The same (h − 1) mapping as the gradient rows, so each tick sits on the row of its own
        // colour.
        const double py = hi > lo ? balk_.top() + (1.0 - double(t - lo) / double(hi - lo)) * (h - 1)
                                  : balk_.top() + h / 2.0;
        p.drawLine(QPointF(balk_.right() + 1, py), QPointF(balk_.right() + 1 + TickLengte, py));
        const QString s = QString::number(t);
        // Keeps the widest label, so the rotated name is placed just past the labels.
        breed = std::max(breed, fm.horizontalAdvance(s));
        p.drawText(QRectF(balk_.right() + TickLengte + 4, py - fm.height() / 2.0,
                          fm.horizontalAdvance(s) + 4, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, s);
    }
    // The output's name, read upwards beside its scale.
    p.save();
    p.translate(balk_.right() + TickLengte + 4 + breed + 8, balk_.top() + h / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-h / 2.0, 0, h, fm.height() + 2), Qt::AlignHCenter | Qt::AlignTop, uitNaam_);
    p.restore();
}

void TWarmtekaart::TekenCurve(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Keeps the 2-pixel line, and outcomes held at the edges, inside the plot.
    p.setClipRect(plot_);
    p.setPen(QPen(CurveKleur, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int n = static_cast<int>(x_.Waarden.size());
    QPainterPath pad;
    bool open = false;
    for (int i = 0; i < n; ++i) {
        // A hole ends the current subpath, so the next defined point starts a new one with moveTo.
        if (!waarden_[i]) {
            open = false;
            continue;
        }
        const QPointF punt(XPixel(x_.Waarden[i]), YPixel(*waarden_[i]));
        // A point with holes (or the edge) on both sides forms no segment, so a dot shows it
        // instead.
        const bool alleen = (i == 0 || !waarden_[i - 1]) && (i + 1 == n || !waarden_[i + 1]);
        if (alleen) {
            p.setBrush(CurveKleur);
            p.drawEllipse(punt, 2.5, 2.5);
            p.setBrush(Qt::NoBrush);
        }
        if (open)
            pad.lineTo(punt);
        else
            pad.moveTo(punt);
        open = true;
    }
    p.drawPath(pad);
    p.restore();
}

void TWarmtekaart::TekenMarkering(QPainter& p) const {
    if (!markering_) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip reaches 8 pixels past the plot, so a ring of radius 8 on a cell at the edge is not
    // cut off.
    p.setClipRect(QRect(plot_).adjusted(-8, -8, 8, 8));
    // markering_ holds input values, not cell indices, so Positie converts them.
    const QPointF punt = Positie(markering_->x(), markering_->y());
    if (curve_) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QPointF(punt.x(), plot_.top()), QPointF(punt.x(), plot_.bottom()));
    }
    p.setBrush(Qt::NoBrush);
    // A wide white ring under a narrow black one keeps the marker visible on both dark and light
    // cells.
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(punt, 8, 8);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(punt, 8, 8);
    p.restore();
}

void TWarmtekaart::mouseMoveEvent(QMouseEvent* event) {
    const auto cel = CelBij(event->position().toPoint());
    // Signals fire only when the cell changes, not on every pixel of movement.
    if (cel == aangewezen_) return;
    aangewezen_ = cel;
    if (cel)
        Q_EMIT Aangewezen(x_.Waarden[cel->x()], curve_ ? 0 : y_.Waarden[cel->y()]);
    else
        Q_EMIT NietsAangewezen();
}

void TWarmtekaart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Signals only when a cell was being pointed at.
    if (aangewezen_) {
        aangewezen_.reset();
        Q_EMIT NietsAangewezen();
    }
}

void TWarmtekaart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const auto cel = CelBij(event->position().toPoint());
    if (!cel) return;
    // A click also moves the keyboard cursor, so arrow keys continue from the clicked cell.
    cursor_ = cel;
    Q_EMIT Geklikt(x_.Waarden[cel->x()], curve_ ? 0 : y_.Waarden[cel->y()]);
}

// The arrows move a cell cursor and announce it as the mouse would; Enter or Space clicks it.
void TWarmtekaart::keyPressEvent(QKeyEvent* event) {
    // With no data there are no cells, so keys go to the base class.
    if (leeg_) return QWidget::keyPressEvent(event);
    const int nx = static_cast<int>(x_.Waarden.size());
    const int ny = curve_ ? 1 : static_cast<int>(y_.Waarden.size());
    // Without a cursor, movement starts from the bottom-left cell (0, 0).
    QPoint c = cursor_.value_or(QPoint(0, 0));
    // Shift moves 10 cells at a time; the clamp below stops at the edges.
    const int sprong = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
        case Qt::Key_Left:
            c.rx() -= sprong;
            break;
        case Qt::Key_Right:
            c.rx() += sprong;
            break;
        case Qt::Key_Up:
            // Up raises the index, because row 0 is drawn at the bottom.
            c.ry() += sprong;
            break;
        case Qt::Key_Down:
            c.ry() -= sprong;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Without prior movement or a click, this clicks cell (0, 0).
            cursor_ = c;
            Q_EMIT Geklikt(x_.Waarden[c.x()], curve_ ? 0 : y_.Waarden[c.y()]);
            update();
            return;
        default:
            return QWidget::keyPressEvent(event);
    }
    c.setX(std::clamp(c.x(), 0, nx - 1));
    c.setY(std::clamp(c.y(), 0, ny - 1));
    cursor_ = c;
    Q_EMIT Aangewezen(x_.Waarden[c.x()], curve_ ? 0 : y_.Waarden[c.y()]);
    update();
}
