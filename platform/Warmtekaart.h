// The picture of the analysis window: a controller's outcome over two inputs as cells coloured on
// a perceptually even, colour-blind-safe scale (viridis), or over one input as a control curve.
// Points where no rule fires are drawn in a neutral hatched grey that the legend names, so a hole
// never looks like an outcome. The widget only draws what it is given; it computes nothing.
#pragma once

#include <QBrush>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>
#include <optional>

class TWarmtekaart : public QWidget {
    Q_OBJECT
  public:
    // One axis: the variable's name and its whole values, ascending.
    struct TAs {
        QString Naam;
        QVector<int> Waarden;
    };
    // The outcome at a point; nullopt where no rule fires.
    using TWaarde = std::optional<int>;

    explicit TWarmtekaart(QWidget* parent = nullptr);

    // Two inputs: waarden[j * x.Waarden.size() + i] is the outcome at (x[i], y[j]). The colour
    // scale spans uitMin..uitMax, the output's range.
    void ZetKaart(const TAs& x, const TAs& y, const QString& uitNaam, int uitMin, int uitMax,
                  QVector<TWaarde> waarden);
    // One input: waarden[i] is the outcome at x[i]; the curve breaks where no rule fires.
    void ZetCurve(const TAs& x, const QString& uitNaam, int uitMin, int uitMax,
                  QVector<TWaarde> waarden);
    // Nothing to draw; the reason is shown instead.
    void ZetLeeg(const QString& reden);
    // The point to mark, as input values (y is ignored for a curve); nullopt for none.
    void ZetMarkering(std::optional<QPoint> punt);

    bool IsCurve() const { return curve_; }
    bool IsLeeg() const { return leeg_; }
    std::optional<QPoint> Markering() const { return markering_; }
    const TAs& XAs() const { return x_; }
    const TAs& YAs() const { return y_; }
    const QVector<TWaarde>& Waarden() const { return waarden_; }

    // The scale: t from 0 (the output's Min) to 1 (its Max).
    static QColor SchaalKleur(double t);
    // The scale's colour for an outcome in the current output range.
    QColor KleurVoor(int waarde) const;
    // The fill and the hatch of a point where no rule fires.
    static QColor GeenRegelKleur();
    static QColor ArceringKleur();
    static QString GeenRegelTekst();
    // The same hatch as a brush, for a chart that marks where no rule fires.
    static QBrush GeenRegelBorstel();

    // Where a point of the inputs lies in the widget (the middle of its cell); and the rectangle
    // of the plot area.
    QPointF Positie(int x, int y) const;
    QRect Plotvlak() const { return plot_; }
    // The cell under a widget position, as indices; nullopt outside the plot.
    std::optional<QPoint> CelBij(const QPoint& positie) const;

    // "Raam over Temp en Vocht; bij 12 % van de combinaties vuurt geen regel".
    QString Samenvatting() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  Q_SIGNALS:
    // The inputs of the cell under the mouse (y is 0 for a curve), and of a clicked cell.
    void Aangewezen(int x, int y);
    void NietsAangewezen();
    void Geklikt(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The one road for both pictures: a surface and a curve differ only in what they check.
    void Zet(bool leeg, bool curve, const TAs& x, const TAs& y, const QString& uitNaam, int uitMin,
             int uitMax, QVector<TWaarde> waarden);
    void Indelen();
    void BouwBeeld();
    double XPixel(double waarde) const;  // the position of a value on the horizontal axis
    double YPixel(double waarde) const;  // on the vertical axis (a value of y, or the outcome)
    void TekenAssen(QPainter& p) const;
    void TekenKleurbalk(QPainter& p) const;
    void TekenLegenda(QPainter& p, QPoint plek) const;
    void TekenCurve(QPainter& p) const;
    void TekenMarkering(QPainter& p) const;
    void WerkBeschrijvingBij();

    bool leeg_ = true;
    bool curve_ = false;
    QString reden_;
    TAs x_, y_;
    QString uitNaam_;
    int uitMin_ = 0, uitMax_ = 1;
    QVector<TWaarde> waarden_;
    std::optional<QPoint> markering_;
    std::optional<QPoint> aangewezen_;  // cell indices under the mouse
    std::optional<QPoint> cursor_;      // cell indices chosen with the keyboard

    QRect plot_;      // the plot area
    QRect balk_;      // the colour bar
    QPoint legenda_;  // top left of the legend
    QImage beeld_;    // the plot area's pixels, made when data or size change
};
