#include "analysis/Uitleg.h"

#include <cstdint>

namespace {

int Begrensd(int waarde, int max) { return waarde < 0 ? 0 : waarde > max ? max : waarde; }

// The engine's conversion of the quotient: toward zero, and defined for every double.
std::int32_t Afgekapt(double q) {
    if (q != q) return 0;
    if (!(q > -2147483649.0)) return INT32_MIN;
    if (!(q < 2147483648.0)) return INT32_MAX;
    return static_cast<std::int32_t>(q);
}

}  // namespace

TUitleg LegUit(const TFuzzyModel& model, const std::int32_t (&waarden)[MaxInputs]) {
    TInferentieToestand toestand{};
    const int rijen = KoppelInputs(model, toestand);
    for (int k = 0; k < rijen; ++k) ZetInputWaarde(toestand, k, waarden[k]);
    toestand.ErIsGevuurd = false;
    FuzzificeerInputs(model, toestand);
    EvalueerRegels(model, toestand);

    TUitleg u{};
    u.AantalRijen = rijen;
    int rijVan[MaxVariabelen] = {-1, -1, -1, -1, -1, -1};
    for (int k = 0; k < rijen; ++k) {
        const TInputRij& rij = toestand.InputRijen[k];
        TInputUitleg& in = u.Inputs[k];
        in.Variabele = rij.Variabele;
        in.Waarde = rij.Waarde;
        in.AantalLabels = Begrensd(model.VariabeleLijst[rij.Variabele].AantalLabels, MaxLabels);
        for (int j = 0; j < in.AantalLabels; ++j) in.Graad[j] = rij.Graad[j];
        rijVan[rij.Variabele] = k;
    }

    u.AantalRegels = Begrensd(model.AantalRegels, MaxRegels);
    for (int r = 0; r < u.AantalRegels; ++r) {
        const TRegel& regel = model.RegelLijst[r];
        const int n = Begrensd(regel.AantalTermen, MaxTermen);
        TRegelUitleg& ru = u.Regels[r];
        ru.Regel = r;
        ru.AantalVoorwaarden = n > 0 ? n - 1 : 0;
        ru.Sterkte = 100;
        for (int i = 0; i < ru.AantalVoorwaarden; ++i) {
            const TRegelTerm& t = regel.Termen[i];
            TVoorwaardeUitleg& vw = ru.Voorwaarden[i];
            vw.Term = i;
            vw.Variabele = t.Variabele;
            vw.Label = t.Label;
            vw.Bekend =
                t.Variabele >= 0 && t.Variabele < MaxVariabelen && rijVan[t.Variabele] >= 0 &&
                t.Label >= 0 &&
                t.Label < Begrensd(model.VariabeleLijst[t.Variabele].AantalLabels, MaxLabels);
            vw.Graad = vw.Bekend ? toestand.InputRijen[rijVan[t.Variabele]].Graad[t.Label] : 0;
            if (vw.Graad < ru.Sterkte) ru.Sterkte = vw.Graad;
        }
        for (int i = 0; i < ru.AantalVoorwaarden; ++i)
            ru.Voorwaarden[i].Bepalend = ru.Voorwaarden[i].Graad == ru.Sterkte;
        ru.HeeftConclusie = HeeftConclusie(model, regel);
        const TRegelResultaat& res = toestand.RegelResultaten[r];
        ru.Gevuurd = res.Gevuurd;
        for (int p = 0; p < 5; ++p) ru.Punten[p] = res.Punten[p];
    }

    // The engine's sums, over the fired rules in rule order (a rule that did not fire adds
    // nothing there either).
    u.Output = OutputVariabele(model);
    u.Methode = model.DefuzzificatieMethode;
    for (int r = 0; r < u.AantalRegels; ++r) {
        TRegelUitleg& ru = u.Regels[r];
        if (!ru.Gevuurd) continue;
        u.ErIsGevuurd = true;
        const TPunt* p = ru.Punten;
        ru.Gewicht = p[2].Y;
        ru.Centrum = (p[0].X + p[1].X + p[2].X + p[3].X + p[4].X) * 0.2;
        ru.Bijdrage = ru.Gewicht * ru.Centrum;
        u.S1 = ru.Bijdrage + u.S1;
        u.S2 = u.S2 + ru.Gewicht;
        if (ru.Gewicht > u.Mx) u.Mx = ru.Gewicht;
    }
    for (int r = 0; r < u.AantalRegels; ++r) {
        TRegelUitleg& ru = u.Regels[r];
        if (!ru.Gevuurd) continue;
        ru.Aandeel = ru.Bijdrage / u.S2;
        ru.OpTop = ru.Gewicht == u.Mx;
        if (ru.OpTop) {
            u.Sm = u.Sm + ru.Punten[2].X;
            ++u.Cnt;
        }
    }
    u.Quotient = u.Methode == 1 ? u.S1 / u.S2 : u.Cnt > 0 ? u.Sm / u.Cnt : 0.0;
    u.Uitkomst = u.ErIsGevuurd ? Afgekapt(u.Quotient) : 0;
    return u;
}

std::int32_t HerbouwUitkomst(const TUitleg& u) {
    // From the rules' own figures alone, not from the sums above.
    double s1 = 0, s2 = 0, mx = 0, sm = 0;
    std::int32_t cnt = 0;
    bool gevuurd = false;
    for (int r = 0; r < u.AantalRegels; ++r) {
        const TRegelUitleg& ru = u.Regels[r];
        if (!ru.Gevuurd) continue;
        gevuurd = true;
        s1 = ru.Gewicht * ru.Centrum + s1;
        s2 = s2 + ru.Gewicht;
        if (ru.Gewicht > mx) {
            mx = ru.Gewicht;
            sm = 0;
            cnt = 0;
        }
        if (ru.Gewicht == mx) {
            sm = sm + ru.Punten[2].X;
            ++cnt;
        }
    }
    if (!gevuurd) return 0;
    if (u.Methode == 1) return Afgekapt(s1 / s2);
    return Afgekapt(sm / cnt);
}
