// The window "Simulatie": the controller in a closed loop with one of the core's processes. The
// settings on the left, y and the set point over time with u below it, each stretch where no
// rule fired as a hatched band, the figures beside them, and for a clicked time that step's
// inputs and why its rules fired or not. The run is the core's, on a copy of the model made when
// "Simuleer" is pressed, off the window's thread; the window changes nothing in the model and
// keeps its settings while the program runs.
#pragma once

#include <QDialog>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "model/Model.h"
#include "simulation/Simulatie.h"

class QAreaSeries;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTimer;
class QValueAxis;

class TSimulatieForm : public QDialog {
    Q_OBJECT
  public:
    TSimulatieForm(TFuzzyModel& model, QWidget* parent);
    ~TSimulatieForm() override;

    // Handlers.
    void FormActivate();
    void ProcesComboBoxChange();
    void SprongCheckBoxClick();
    void SimuleerKnopClick();
    void StopKnopClick();
    // Closing (Escape, the close box) ends a run that is still going; the settings stay.
    void reject() override;
    // Shows step k of the last run: its inputs, u, and the explanation of its evaluation.
    void ToonStap(std::int64_t k);

    bool Bezig() const { return werker_.joinable(); }
    // The last finished run, if any.
    const TSimulatieFiguren* Figuren() const { return uitkomst_ ? &uitkomst_->Figuren : nullptr; }
    std::int64_t GekozenStap() const { return gekozen_; }
    double Dt() const { return uitkomst_ ? uitkomst_->Dt : 1; }

    // What a run leaves for the charts: every step up to a few thousand, beyond that the lowest
    // and highest value per stretch of steps; and the stretches without a rule.
    struct TBeeld {
        TSimulatieFiguren Figuren;
        std::int64_t Stappen = 0;
        double Dt = 1;
        std::vector<std::pair<double, double>> Y, U;                     // (time, value)
        std::vector<std::pair<std::int64_t, std::int64_t>> ZonderRegel;  // first and last step
        double YMin = 0, YMax = 1, UMin = 0, UMax = 1;
        bool Afgebroken = false;
    };

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void BouwParameters();
    void BewaarParameters();
    void KijkNaarWerker();
    void Teken();
    void StopWerker();

    TFuzzyModel& model_;
    // The settings, kept while the program runs: the typed parameters per process, the coupling
    // per input name, the method once the window has been opened.
    QString parameterTekst_[AantalProcessen][MaxProcesParameters];
    int proces_ = 0;
    std::map<std::string, int> koppeling_;
    bool methodeGekozen_ = false;

    // The run: the model and settings it used, its worker, and what it left.
    std::unique_ptr<TFuzzyModel> kopie_;
    TSimulatieInstelling instelling_;
    std::thread werker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> klaar_{false};
    std::atomic<std::int64_t> voortgang_{0};
    std::unique_ptr<TBeeld> nieuw_;  // written by the worker before klaar_
    std::unique_ptr<TBeeld> uitkomst_;
    std::unique_ptr<TFuzzyModel> getekendModel_;  // the model and settings of uitkomst_
    TSimulatieInstelling getekend_;
    std::int64_t gekozen_ = -1;
    QTimer* klok_;

    QComboBox* ProcesComboBox;
    QLabel* ProcesLabel;
    QLabel* ParameterLabel[MaxProcesParameters];
    QLineEdit* ParameterEdit[MaxProcesParameters];
    QLabel* ParameterUitleg[MaxProcesParameters];
    QLabel* KoppelingLabel[MaxInputs];
    QComboBox* KoppelingComboBox[MaxInputs];
    QLabel* GeenInputsLabel;
    QSpinBox* DoelSpinBox;
    QCheckBox* SprongCheckBox;
    QSpinBox* SprongDoelSpinBox;
    QSpinBox* SprongStapSpinBox;
    QSpinBox* StappenSpinBox;
    QComboBox* MethodeComboBox;
    QComboBox* StuursignaalComboBox;
    QPushButton* SimuleerKnop;
    QPushButton* StopKnop;
    QProgressBar* Voortgang;
    QLabel* MeldingLabel;
    QChartView* YGrafiek;
    QChartView* UGrafiek;
    QLabel* FigurenLabel;
    QLabel* StapLabel;
    QPlainTextEdit* UitlegTextEdit;
};
