#include "learning/Leren.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "analysis/Analyse.h"
#include "inference/Voorbereid.h"
#include "learning/Basislijnen.h"
#include "rules/RegelTekst.h"

// The search has three kinds of step, each scored on every row with the prepared evaluator:
// - the structure: a tree of rules grown from one input's labels by splitting a rule on the labels
//   of another input while the rule budget allows, the best split taken each time; rules left
//   over become extra rules of one or two conditions laid over the tree. The leaves of such a tree
//   cover every combination of labels, so no candidate can leave a hole.
// - the conclusions: per rule every output label in turn, until no change helps (all of them at
//   once where the combinations are few enough).
// - the label points: per variable, label and point every value between its neighbours (coarse
//   first and then around the best where there are many), and the meeting of two neighbouring
//   labels moved as one; each input's labels stay above 0 over its data.
// It starts once from each input as the root of the tree, alternates points and conclusions with
// a fresh look at the structure until a round brings nothing, and keeps the best start. Only
// improvements are taken and the order of everything is fixed: the same table gives the same
// model whatever the machine or its load.

namespace {

using i64 = std::int64_t;
using Klok = std::chrono::steady_clock;

constexpr double Oneindig = std::numeric_limits<double>::infinity();

struct TKandidaat {
    std::int32_t Punt[MaxInputs + 1][MaxLabels][4];
    int Regels = 0;
    std::int8_t Conditie[MaxRegels][MaxInputs];  // label per input, -1 where the rule has none
    std::int8_t Conclusie[MaxRegels];
};

class TZoeker {
  public:
    TZoeker(const TGegevens& g, const TLeerOpties& o)
        // With fewer rules than labels no input's labels could each get a rule and still leave
        // no hole, so the labels go down to the rules.
        : g_(g), o_(o), n_(g.AantalInputs), L_(std::min(o.Labels, o.Regels)), start_(Klok::now()) {
        basis_ = LegeModel(g, L_, o.Methode);
        const int rijen = g.AantalRijen();
        for (int begin = 0; begin < rijen; begin += BlokRijen) {
            auto blok = std::make_unique<TBlok>();
            const int aantal = std::min(BlokRijen, rijen - begin);
            for (int k = 0; k < n_; ++k)
                for (int i = 0; i < aantal; ++i)
                    blok->Waarde[k][i] = g.Waarde[k][static_cast<std::size_t>(begin + i)];
            blokken_.push_back(std::move(blok));
            aantallen_.push_back(aantal);
        }
        for (int k = 0; k < n_; ++k) {
            laag_[k] = g.Laagste(k);
            hoog_[k] = g.Hoogste(k);
        }
        for (int v = 0; v <= n_; ++v)
            for (int l = 0; l < L_; ++l) {
                const TFuzzyLabel& lab = basis_.VariabeleLijst[v].Labels[l];
                huidig_.Punt[v][l][0] = lab.A;
                huidig_.Punt[v][l][1] = lab.B;
                huidig_.Punt[v][l][2] = lab.C;
                huidig_.Punt[v][l][3] = lab.D;
            }
    }

    TKandidaat Zoek(TLeerUitslag& uit) {
        // One start per input that the tree begins with; the best of them is the result.
        const TKandidaat begin = huidig_;
        TKandidaat beste = begin;
        double besteFout = Oneindig;
        for (int eerste = 0; eerste < n_ && !op_; ++eerste) {
            huidig_ = begin;
            fout_ = Oneindig;
            Structuur(eerste);
            Verfijn();
            if (fout_ < besteFout) {
                beste = huidig_;
                besteFout = fout_;
            }
        }
        huidig_ = beste;
        fout_ = besteFout;
        uit.Afgebroken = afgebroken_;
        uit.TijdOp = tijdOp_;
        uit.Kandidaten = kandidaten_;
        return huidig_;
    }

    // Labels and conclusions in turn, then the structure again on the labels found, until the
    // work is done or nothing helps any more.
    void Verfijn() {
        for (int ronde = 0; !op_ && fout_ < Oneindig; ++ronde) {
            const double voor = fout_;
            for (int v = 0; v <= n_ && !op_; ++v) {
                if (v < n_ && !Gebruikt(v)) continue;
                Punten(v);
                Conclusies();
            }
            if (!op_ && ronde % 2 == 1) {
                const TKandidaat oud = huidig_;
                const double oudeFout = fout_;
                Structuur(-1);
                if (!(fout_ < oudeFout)) {
                    huidig_ = oud;
                    fout_ = oudeFout;
                }
            }
            if (!(fout_ < voor)) break;
        }
    }

    TFuzzyModel Model(const TKandidaat& k) const {
        TFuzzyModel m = basis_;
        for (int v = 0; v <= n_; ++v) ZetLabels(m, k, v);
        m.AantalRegels = k.Regels;
        for (int r = 0; r < k.Regels; ++r) {
            TRegel& regel = m.RegelLijst[r];
            int t = 0;
            for (int i = 0; i < n_; ++i)
                if (k.Conditie[r][i] >= 0) regel.Termen[t++] = {i, k.Conditie[r][i], KoppelEN};
            regel.Termen[t - 1].Koppel = KoppelDAN;
            regel.Termen[t++] = {n_, k.Conclusie[r], KoppelGeen};
            regel.AantalTermen = t;
        }
        return m;
    }

  private:
    // Variable v's labels in m as the candidate places them.
    void ZetLabels(TFuzzyModel& m, const TKandidaat& k, int v) const {
        for (int l = 0; l < L_; ++l) {
            TFuzzyLabel& lab = m.VariabeleLijst[v].Labels[l];
            lab.A = k.Punt[v][l][0];
            lab.B = k.Punt[v][l][1];
            lab.C = k.Punt[v][l][2];
            lab.D = k.Punt[v][l][3];
        }
    }

    // ---- scoring ----

    // The sum of squared errors on every row; infinite for a candidate that leaves a row unfired
    // or once the work is done.
    double Score(const TKandidaat& k) {
        if (op_) return Oneindig;
        if (o_.Stop && o_.Stop->load(std::memory_order_relaxed)) {
            afgebroken_ = op_ = true;
            return Oneindig;
        }
        if (++kandidaten_ >= o_.Werk) op_ = true;
        if ((kandidaten_ & 63) == 0) {
            const double s = std::chrono::duration<double>(Klok::now() - start_).count();
            if (s > o_.Tijd) tijdOp_ = op_ = true;
            if (o_.Voortgang && (kandidaten_ & 1023) == 0)
                o_.Voortgang(static_cast<double>(kandidaten_) / static_cast<double>(o_.Werk),
                             Rmse(fout_));
        }
        const TFuzzyModel m = Model(k);
        const TVoorbereid v(m);
        double som = 0;
        const std::vector<std::int32_t>& y = g_.Waarde[n_];
        for (std::size_t b = 0; b < blokken_.size(); ++b) {
            TBlok& blok = *blokken_[b];
            const int aantal = aantallen_[b];
            v.EvalueerBlok(blok, aantal);
            const std::size_t begin = b * BlokRijen;
            for (int i = 0; i < aantal; ++i) {
                if (!blok.Gevuurd[i]) return Oneindig;
                const double d = static_cast<double>(blok.Uitkomst[i]) - y[begin + i];
                som += d * d;
            }
        }
        return som;
    }

    double Rmse(double som) const {
        return std::sqrt(som / g_.AantalRijen()) / (o_.Schaal > 0 ? o_.Schaal : 1);
    }

    // Scores k and takes it when it is better than the current candidate.
    bool Probeer(const TKandidaat& k) {
        const double s = Score(k);
        if (s < fout_) {
            huidig_ = k;
            fout_ = s;
            return true;
        }
        return false;
    }

    // ---- coverage ----

    // Input v's labels are together above 0 at every whole value of its data.
    bool Dekt(const TKandidaat& k, int v) const {
        TFuzzyModel m = basis_;
        ZetLabels(m, k, v);
        std::vector<TInterval> delen;
        for (int l = 0; l < L_; ++l)
            for (const TInterval& i : NietNulDeel(m, v, l)) delen.push_back(i);
        std::sort(delen.begin(), delen.end(),
                  [](const TInterval& a, const TInterval& b) { return a.Van < b.Van; });
        i64 tot = i64{laag_[v]} - 1;  // covered up to here
        for (const TInterval& i : delen) {
            if (i.Van > tot + 1) break;
            tot = std::max<i64>(tot, i.Tot);
        }
        return tot >= hoog_[v];
    }

    // Every combination of one label per input is covered by some rule's antecedent.
    bool DektCombinaties(const TKandidaat& k) const {
        int label[MaxInputs] = {};
        for (;;) {
            bool gedekt = false;
            for (int r = 0; r < k.Regels && !gedekt; ++r) {
                bool past = true;
                for (int i = 0; i < n_ && past; ++i)
                    past = k.Conditie[r][i] < 0 || k.Conditie[r][i] == label[i];
                gedekt = past;
            }
            if (!gedekt) return false;
            int i = 0;
            while (i < n_ && ++label[i] == L_) label[i++] = 0;
            if (i == n_) return true;
        }
    }

    bool Gebruikt(int v) const {
        for (int r = 0; r < huidig_.Regels; ++r)
            if (huidig_.Conditie[r][v] >= 0) return true;
        return false;
    }

    // ---- conclusions ----

    // Each rule's conclusion: the output label whose centre lies nearest the mean output of the
    // rows it fires on, weighed by its degree there.
    void BeginConclusies(TKandidaat& k) const {
        const TFuzzyModel m = Model(k);
        double centrum[MaxLabels];
        for (int l = 0; l < L_; ++l) {
            const std::int32_t* p = k.Punt[n_][l];
            centrum[l] = (0.0 + p[0] + p[1] + 2.0 * p[2] + p[3]) / 5.0;
        }
        for (int r = 0; r < k.Regels; ++r) {
            double som = 0, gewicht = 0;
            for (int i = 0; i < g_.AantalRijen(); ++i) {
                double w = 1;
                for (int v = 0; v < n_; ++v)
                    if (k.Conditie[r][v] >= 0)
                        w = std::min<double>(
                            w, Lidmaatschapsgraad(m, v, k.Conditie[r][v],
                                                  g_.Waarde[v][static_cast<std::size_t>(i)]) /
                                   100.0);
                som += w * g_.Waarde[n_][static_cast<std::size_t>(i)];
                gewicht += w;
            }
            const double doel = gewicht > 0 ? som / gewicht : centrum[0];
            int beste = 0;
            for (int l = 1; l < L_; ++l)
                if (std::fabs(centrum[l] - doel) < std::fabs(centrum[beste] - doel)) beste = l;
            k.Conclusie[r] = static_cast<std::int8_t>(beste);
        }
    }

    // Coordinate descent over the conclusions of the current candidate.
    void Conclusies() {
        for (bool beter = true; beter && !op_;) {
            beter = false;
            for (int r = 0; r < huidig_.Regels && !op_; ++r)
                for (int l = 0; l < L_; ++l) {
                    if (l == huidig_.Conclusie[r]) continue;
                    TKandidaat k = huidig_;
                    k.Conclusie[r] = static_cast<std::int8_t>(l);
                    beter |= Probeer(k);
                }
        }
    }

    // Every combination of conclusions, when there are few enough.
    void AlleConclusies() {
        i64 aantal = 1;
        for (int r = 0; r < huidig_.Regels; ++r) aantal *= L_;
        if (aantal > 20000 || aantal > (o_.Werk - kandidaten_) / 4) return;
        TKandidaat k = huidig_;
        for (i64 c = 0; c < aantal && !op_; ++c) {
            i64 rest = c;
            for (int r = 0; r < k.Regels; ++r) {
                k.Conclusie[r] = static_cast<std::int8_t>(rest % L_);
                rest /= L_;
            }
            Probeer(k);
        }
    }

    // The best of the candidate's conclusions from the start and after descent; the current
    // candidate is left as it was.
    double Waardeer(TKandidaat k) {
        BeginConclusies(k);
        const TKandidaat oud = huidig_;
        const double oudeFout = fout_;
        huidig_ = k;
        fout_ = Score(k);
        Conclusies();
        const double s = fout_;
        kandidaat_ = huidig_;
        huidig_ = oud;
        fout_ = oudeFout;
        return s;
    }

    // ---- structure ----

    // eerste: the input the tree begins with; -1 for the best of them.
    void Structuur(int eerste) {
        // The first split: one input's labels, one rule each.
        TKandidaat beste = huidig_;
        double besteFout = Oneindig;
        for (int i = 0; i < n_ && !op_; ++i) {
            if (eerste >= 0 && i != eerste) continue;
            TKandidaat k = huidig_;
            k.Regels = L_;
            for (int l = 0; l < L_; ++l) {
                std::memset(k.Conditie[l], -1, sizeof k.Conditie[l]);
                k.Conditie[l][i] = static_cast<std::int8_t>(l);
            }
            const double s = Waardeer(k);
            if (s < besteFout) {
                besteFout = s;
                beste = kandidaat_;
            }
        }
        if (besteFout == Oneindig) return;
        // Splits while the budget of rules allows.
        for (;;) {
            if (beste.Regels + L_ - 1 > o_.Regels || L_ == 1) break;
            TKandidaat stap = beste;
            double stapFout = besteFout;
            for (int r = 0; r < beste.Regels && !op_; ++r)
                for (int i = 0; i < n_ && !op_; ++i) {
                    if (beste.Conditie[r][i] >= 0) continue;
                    TKandidaat k = beste;
                    // The rule is replaced by its first child, the others go at the end.
                    k.Conditie[r][i] = 0;
                    for (int l = 1; l < L_; ++l) {
                        std::memcpy(k.Conditie[k.Regels], beste.Conditie[r], sizeof k.Conditie[r]);
                        k.Conditie[k.Regels][i] = static_cast<std::int8_t>(l);
                        ++k.Regels;
                    }
                    const double s = Waardeer(k);
                    if (s < stapFout) {
                        stapFout = s;
                        stap = kandidaat_;
                    }
                }
            if (!(stapFout < besteFout)) break;
            beste = stap;
            besteFout = stapFout;
        }
        // Rules left over: extra rules of one or two conditions over the tree.
        while (beste.Regels < o_.Regels && !op_) {
            TKandidaat stap = beste;
            double stapFout = besteFout;
            const auto probeer = [&](const TKandidaat& k) {
                for (int c = 0; c < L_; ++c) {
                    TKandidaat x = k;
                    x.Conclusie[x.Regels - 1] = static_cast<std::int8_t>(c);
                    const double s = Score(x);
                    if (s < stapFout) {
                        stapFout = s;
                        stap = x;
                    }
                }
            };
            for (int i = 0; i < n_ && !op_; ++i)
                for (int a = 0; a < L_; ++a) {
                    TKandidaat k = beste;
                    std::memset(k.Conditie[k.Regels], -1, sizeof k.Conditie[0]);
                    k.Conditie[k.Regels][i] = static_cast<std::int8_t>(a);
                    ++k.Regels;
                    probeer(k);
                    for (int j = i + 1; j < n_ && !op_; ++j)
                        for (int b = 0; b < L_; ++b) {
                            TKandidaat k2 = k;
                            k2.Conditie[k2.Regels - 1][j] = static_cast<std::int8_t>(b);
                            probeer(k2);
                        }
                }
            if (!(stapFout < besteFout)) break;
            beste = stap;
            besteFout = stapFout;
        }
        if (DektCombinaties(beste) && besteFout < Oneindig) {
            huidig_ = beste;
            fout_ = besteFout;
            AlleConclusies();
        }
    }

    // ---- label points ----

    void Punten(int v) {
        for (int l = 0; l < L_ && !op_; ++l)
            for (int p = 0; p < 4 && !op_; ++p) Punt(v, l, p);
        // Where two labels meet: the falling flank of one and the rising flank of the next
        // together.
        for (int l = 0; l + 1 < L_ && !op_; ++l) Overgang(v, l);
    }

    // One point over every value its neighbours allow.
    void Punt(int v, int l, int p) {
        const TVariabele& var = basis_.VariabeleLijst[v];
        const i64 onder = p == 0 ? var.Min : huidig_.Punt[v][l][p - 1];
        const i64 boven = p == 3 ? var.Max : huidig_.Punt[v][l][p + 1];
        Lijn(v, onder, boven, huidig_.Punt[v][l][p],
             [&](TKandidaat& k, i64 x) { k.Punt[v][l][p] = static_cast<std::int32_t>(x); });
    }

    // C and D of label l with A and B of label l + 1, shifted by the same amount.
    void Overgang(int v, int l) {
        const TVariabele& var = basis_.VariabeleLijst[v];
        std::int32_t a[4], b[4];
        std::memcpy(a, huidig_.Punt[v][l], sizeof a);
        std::memcpy(b, huidig_.Punt[v][l + 1], sizeof b);
        const i64 onder = std::max<i64>(i64{a[1]} - a[2], i64{var.Min} - b[0]);
        const i64 boven = std::min<i64>(i64{var.Max} - a[3], i64{b[2]} - b[1]);
        Lijn(v, onder, boven, 0, [&](TKandidaat& k, i64 d) {
            k.Punt[v][l][2] = static_cast<std::int32_t>(a[2] + d);
            k.Punt[v][l][3] = static_cast<std::int32_t>(a[3] + d);
            k.Punt[v][l + 1][0] = static_cast<std::int32_t>(b[0] + d);
            k.Punt[v][l + 1][1] = static_cast<std::int32_t>(b[1] + d);
        });
    }

    // Every value of onder .. boven where there are few, else a coarse grid and then ever finer
    // grids around the best, down to every value next to it; each better value is taken.
    template <typename Zet>
    void Lijn(int v, i64 onder, i64 boven, i64 nu, const Zet& zet) {
        constexpr i64 Raster = 48;
        i64 van = onder, tot = boven, beste = nu;
        for (;;) {
            const i64 stap = std::max<i64>(1, (tot - van) / Raster);
            for (i64 x = van; x <= tot && !op_; x += stap) {
                if (x == beste) continue;
                TKandidaat k = huidig_;
                zet(k, x);
                if (v < n_ && !Dekt(k, v)) continue;
                if (Probeer(k)) beste = x;
            }
            if (stap == 1 || op_) break;
            van = std::max(onder, beste - stap);
            tot = std::min(boven, beste + stap);
        }
    }

    const TGegevens& g_;
    const TLeerOpties& o_;
    int n_, L_;
    Klok::time_point start_;
    TFuzzyModel basis_;
    std::vector<std::unique_ptr<TBlok>> blokken_;
    std::vector<int> aantallen_;
    std::int32_t laag_[MaxInputs] = {}, hoog_[MaxInputs] = {};

    TKandidaat huidig_{};
    double fout_ = Oneindig;
    TKandidaat kandidaat_{};  // what Waardeer found
    i64 kandidaten_ = 0;
    bool op_ = false, afgebroken_ = false, tijdOp_ = false;
};

void Baseline(TFoutPaar& uit, const TFuzzyModel& model, const TGegevens& leren,
              const TGegevens* toets, int schaal) {
    const TBox box = DataBox(leren);
    const double gem = Gemiddelde(leren);
    uit.Leren = Wortelfout(Uitkomsten(model, leren, box, gem), leren, schaal);
    if (toets) uit.Toets = Wortelfout(Uitkomsten(model, *toets, box, gem), *toets, schaal);
}

}  // namespace

TGetal PuntenZonderRegel(const TFuzzyModel& model, const TGegevens& g) {
    const TBox box = DataBox(g);
    TGetal som;
    for (const TGat& gat : BerekenGaten(model).Gaten) {
        TGetal punten(1);
        for (int k = 0; k < g.AantalInputs; ++k) {
            const i64 van = std::max<i64>(gat.Bereik[k].Van, box.Laag[k]);
            const i64 tot = std::min<i64>(gat.Bereik[k].Tot, box.Hoog[k]);
            punten *= tot < van ? 0 : static_cast<std::uint64_t>(tot - van + 1);
        }
        som += punten;
    }
    return som;
}

TLeerUitslag Leer(const TGegevens& leren, const TGegevens* toets, const TLeerOpties& o) {
    const auto start = Klok::now();
    TLeerUitslag uit;
    uit.Rijen = leren.AantalRijen();

    TZoeker zoeker(leren, o);
    uit.Model = zoeker.Model(zoeker.Zoek(uit));
    uit.PuntenZonderRegel = PuntenZonderRegel(uit.Model, leren);
    uit.Regels = uit.Model.AantalRegels;
    for (int v = 0; v < uit.Model.AantalVariabelen; ++v)
        uit.Labels = std::max(uit.Labels, uit.Model.VariabeleLijst[v].AantalLabels);

    const TBox box = DataBox(leren);
    const double gem = Gemiddelde(leren);
    uit.Fout.Leren = Wortelfout(Uitkomsten(uit.Model, leren, box, gem), leren, o.Schaal);
    if (toets)
        uit.Fout.Toets =
            Wortelfout(Uitkomsten(uit.Model, *toets, box, gem, &uit.Geklemd), *toets, o.Schaal);
    Baseline(uit.WangMendel, WangMendel(leren, o.Labels, o.Regels, o.Methode), leren, toets,
             o.Schaal);
    const TLijn lijn = KleinsteKwadraten(leren);
    uit.Lineair.Leren = Wortelfout(Uitkomsten(lijn, leren), leren, o.Schaal);
    if (toets) uit.Lineair.Toets = Wortelfout(Uitkomsten(lijn, *toets), *toets, o.Schaal);
    uit.Seconden = std::chrono::duration<double>(Klok::now() - start).count();
    return uit;
}

std::string GetalTekst(double x) {
    char buf[40];
    const auto [einde, fout] = std::to_chars(buf, buf + sizeof buf, x);
    return fout == std::errc{} ? std::string(buf, einde) : std::string("?");
}

std::string LeerRapport(const TLeerUitslag& u, const TGegevens& g) {
    std::string t;
    for (const std::string& h : g.Hernoemingen) t += "Let op: " + h + "\n";
    t += "Rijen gelezen: " + std::to_string(u.Rijen) + "\n";
    t += "Regels: " + std::to_string(u.Regels) + ", labels per variabele: hoogstens " +
         std::to_string(u.Labels) + "\n";
    const auto regel = [&](const char* naam, const TFoutPaar& f) {
        t += std::string(naam) + GetalTekst(f.Leren) + " bij het leren, " +
             (f.Toets ? GetalTekst(*f.Toets) + " bij de toets" : std::string("geen toets")) + "\n";
    };
    t += "Wortel van de gemiddelde kwadratische fout:\n";
    regel("  geleerde regelaar: ", u.Fout);
    regel("  Wang-Mendel:       ", u.WangMendel);
    regel("  lineair:           ", u.Lineair);
    if (u.Geklemd > 0)
        t += std::to_string(u.Geklemd) +
             " toetsrijen vielen buiten het gegevensblok; hun inputs zijn daarheen geklemd\n";
    t += "Punten van het gegevensblok zonder regel: " + u.PuntenZonderRegel.Tekst() + "\n";
    t += "Kandidaten beoordeeld: " + std::to_string(u.Kandidaten) + "\n";
    t += "Seconden: " + GetalTekst(u.Seconden) + "\n";
    if (u.TijdOp) t += "De tijdgrens (--tijd) heeft het zoeken gestopt voor het werk af was\n";
    t += "Regels:\n";
    for (int r = 0; r < u.Model.AantalRegels; ++r)
        t += "  " + std::to_string(r + 1) + ". " + RegelTekst(u.Model, r) + "\n";
    return t;
}
