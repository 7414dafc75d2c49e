// The prepared evaluator: everything an evaluation derives from the model, derived once, so that
// many rows (a CSV stream, a control surface, an analysis) are evaluated without looking at the
// model again and without allocating. Its results are those of FuzzificeerInputs, EvalueerRegels
// and BerekenUitkomst to the last bit. It copies what it needs: a model changed afterwards is not
// seen; prepare again.
#pragma once

#include <cstdint>
#include <vector>

#include "inference/Evaluatie.h"
#include "model/Model.h"

// Rows per block of the block entry.
constexpr int BlokRijen = 256;

// Rows in columns: Waarde[k][i] is the value of input row k (as KoppelInputs binds the rows) in
// row i. Only the columns 0 .. AantalRijen() - 1 are read.
struct TBlok {
    alignas(32) std::int32_t Waarde[MaxInputs][BlokRijen];
    alignas(32) std::int32_t Uitkomst[BlokRijen];  // 0 where no rule fired
    alignas(32) bool Gevuurd[BlokRijen];
};

// One evaluation in full, as the inference window shows it. (TUitleg, the explanation with every
// condition and sum, is the analysis core's.)
struct TVolleEvaluatie {
    std::int32_t Graad[MaxInputs][MaxLabels];  // 0 for labels the row's variable lacks
    std::int32_t Sterkte[MaxRegels];           // firing strength in percent; 0 for rules not fired
    TRegelResultaat RegelResultaten[MaxRegels];  // zeroed beyond the model's rule count
    bool ErIsGevuurd;
    std::int32_t Uitkomst;  // 0 when no rule fired
};

// The instruction sets the block entry can use. Every kind gives the same bits.
enum class TVectorSoort { Scalair, Sse2, Avx2 };

// The best kind this processor runs (Avx2 only when the processor reports it).
TVectorSoort BesteVectorSoort();
// Whether this processor (and this build) can run the kind.
bool KanVectorSoort(TVectorSoort soort);

class TVoorbereid {
  public:
    // Binds the input rows as KoppelInputs does and takes the method from the model
    // (DefuzzificatieMethode 1: centre of gravity; anything else: mean of maxima).
    explicit TVoorbereid(const TFuzzyModel& model);

    int AantalRijen() const { return rijen_; }
    // The index into VariabeleLijst of the variable that input row `rij` holds.
    int RijVariabele(int rij) const { return rijVariabele_[rij]; }
    bool Zwaartepunt() const { return zwaartepunt_; }

    // waarden[k] for input row k, k < AantalRijen(). False when no rule fired (uitkomst 0).
    bool Evalueer(const std::int32_t* waarden, std::int32_t& uitkomst) const;
    void Evalueer(const std::int32_t* waarden, TVolleEvaluatie& uitleg) const;
    // Rows 0 .. aantal - 1 of the block (at most BlokRijen), with the best kind there is.
    void EvalueerBlok(TBlok& blok, int aantal) const;
    // With the kind given; one this processor cannot run falls back to Scalair.
    void EvalueerBlok(TBlok& blok, int aantal, TVectorSoort soort) const;

  private:
    // How the degrees of one input row are found: from a table over the values where any of its
    // labels changes (the usual case), or computed when that range is too wide for a table.
    struct TRijGraden {
        std::int32_t laag, hoog;  // the table's first and last value; values beyond are clamped
        std::uint32_t begin;      // offset into tabel_
        bool tabel;
        std::int32_t labels;
        TFuzzyLabel label[MaxLabels];
    };

    std::uint32_t GradenVan(int rij, std::int32_t waarde) const;
    std::int32_t Sterkte(const std::uint8_t* graden, int r) const;
    std::int32_t Uitkomst(const std::uint8_t* sterkte, bool& gevuurd) const;
    void BlokScalair(TBlok& blok, int aantal) const;
    // The one vector kernel, over a width of W bytes (W rows per group).
    template <int W>
    void BlokVector(TBlok& blok, int aantal) const;
    void BlokSse2(TBlok& blok, int aantal) const;
    void BlokAvx2(TBlok& blok, int aantal) const;

    int rijen_ = 0;
    int rijVariabele_[MaxInputs] = {};
    TRijGraden graden_[MaxInputs] = {};
    std::vector<std::uint32_t> tabel_;  // per value the degrees of labels 0, 1, 2 in bytes 0, 1, 2

    int regels_ = 0;
    bool zwaartepunt_ = false;
    // A rule's conditions as positions among the degrees: 3 * row + label, or Nul / Vol.
    int aantalCondities_[MaxRegels] = {};
    std::uint8_t conditie_[MaxRegels][MaxTermen] = {};
    bool heeftConclusie_[MaxRegels] = {};
    TFuzzyLabel conclusie_[MaxRegels] = {};
    // Per rule and strength m: height * centre, and P2.X; both +0 at m = 0.
    alignas(32) double gewogen_[MaxRegels][101] = {};
    alignas(32) double top_[MaxRegels][101] = {};
};
