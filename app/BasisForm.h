// The main window: its menu, its caption, and the modal showing of the three other windows.
#pragma once

#include <QMainWindow>
#include <memory>

#include "bestand/Bestandsbeheer.h"
#include "model/Model.h"
#include "platform/Dialogen.h"

class QAction;
class TLidmaatschapForm;
class TRegelsForm;
class TInferentieForm;
class TAnalyseForm;
class TSimulatieForm;

class TBasisForm : public QMainWindow {
    Q_OBJECT
  public:
    TBasisForm(TFuzzyModel& model, TBestandsbeheer& bestanden, TDialogen& dialogen);
    ~TBasisForm() override;

    // Reads the template; false when the program has been told to end.
    bool FormCreate();
    // Creates the other windows, after FormCreate, in the order the program always had, and then
    // the additions.
    void MaakVensters();

    TLidmaatschapForm* LidmaatschapForm() const { return LidmaatschapForm_.get(); }
    TRegelsForm* RegelsForm() const { return RegelsForm_.get(); }
    TInferentieForm* InferentieForm() const { return InferentieForm_.get(); }
    TAnalyseForm* AnalyseForm() const { return AnalyseForm_.get(); }
    TSimulatieForm* SimulatieForm() const { return SimulatieForm_.get(); }

  public Q_SLOTS:
    void bestandNieuwClick();
    void BestandOpenClick();
    void BestandOpslaanClick();
    void BestandOpslaanAlsClick();
    void BestandAfsluitenClick();
    void LidmaatschapsMenukeuzeClick();
    void RegelsMenukeuzeClick();
    void InferentieMenukeuzeClick();
    void AnalyseMenukeuzeClick();
    void ExporterenMenukeuzeClick();
    void SimulatieMenukeuzeClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The rule editor, opened from the analysis window with a rule for a hole in its rows.
    void RegelsVoorstelOpenen(const TRegel& voorstel);
    QAction* MaakActie(QMenu* menu, const char* naam, const QString& tekst,
                       void (TBasisForm::*handler)());

    TFuzzyModel& model_;
    TBestandsbeheer& bestanden_;
    TDialogen& dialogen_;
    std::unique_ptr<TLidmaatschapForm> LidmaatschapForm_;
    std::unique_ptr<TRegelsForm> RegelsForm_;
    std::unique_ptr<TInferentieForm> InferentieForm_;
    std::unique_ptr<TAnalyseForm> AnalyseForm_;
    std::unique_ptr<TSimulatieForm> SimulatieForm_;
};
