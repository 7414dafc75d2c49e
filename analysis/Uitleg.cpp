/*
 * Builds the explanation of one evaluation from the evaluated state, the sums and the outcome.
 * Input rows and their label degrees are copied as they are; each rule's condition degrees are
 * recomputed with Voorwaardegraad, its strength is their minimum, and every condition at that
 * minimum is marked as decisive. For each fired rule its share of the sums is formed from its
 * implied set, and the method, the sums and the outcome are attached unchanged.
 */
#include "analysis/Uitleg.h"

#include <cstdint>

TUitleg LegUit(const TFuzzyModel& model, const TInferentieToestand& toestand, const TSommen& sommen,
               std::int32_t uitkomst) {
    TUitleg u{};
    u.AantalRijen = BinnenArray(toestand.AantalRijen, MaxInputs);
    for (int k = 0; k < u.AantalRijen; ++k) {
        const TInputRij& rij = toestand.InputRijen[k];
        TInputUitleg& in = u.Inputs[k];
        in.Variabele = rij.Variabele;
        in.Waarde = rij.Waarde;
        in.AantalLabels = AantalLabels(model.VariabeleLijst[rij.Variabele]);
        for (int j = 0; j < in.AantalLabels; ++j) in.Graad[j] = rij.Graad[j];
    }

    u.AantalRegels = AantalRegels(model);
    for (int r = 0; r < u.AantalRegels; ++r) {
        const TRegel& regel = model.RegelLijst[r];
        const int n = AantalTermen(regel);
        TRegelUitleg& ru = u.Regels[r];
        ru.Regel = r;
        // The last term is the conclusion, so a rule of n terms has n - 1 conditions, and none
        // when it has no terms.
        ru.AantalVoorwaarden = n > 0 ? n - 1 : 0;
        // Starting at 100 makes the minimum work and gives a rule without conditions strength 100.
        ru.Sterkte = 100;
        for (int i = 0; i < ru.AantalVoorwaarden; ++i) {
            const TRegelTerm& t = regel.Termen[i];
            TVoorwaardeUitleg& vw = ru.Voorwaarden[i];
            vw.Term = i;
            vw.Variabele = t.Variabele;
            vw.Label = t.Label;
            vw.Bekend = Voorwaardegraad(model, toestand, t, vw.Graad);
            if (vw.Graad < ru.Sterkte) ru.Sterkte = vw.Graad;
        }
        for (int i = 0; i < ru.AantalVoorwaarden; ++i)
            ru.Voorwaarden[i].Bepalend = ru.Voorwaarden[i].Graad == ru.Sterkte;
        ru.HeeftConclusie = HeeftConclusie(model, regel);
        const TRegelResultaat& res = toestand.RegelResultaten[r];
        ru.Gevuurd = res.Gevuurd;
        for (int p = 0; p < 5; ++p) ru.Punten[p] = res.Punten[p];
        // An unfired rule keeps the zero parts from the value-initialised u.
        if (!ru.Gevuurd) continue;
        // Each fired rule's part in the sums, formed as BerekenUitkomst forms it.
        u.ErIsGevuurd = true;
        ru.Gewicht = res.Punten[2].Y;
        ru.Centrum = Centrum(res);
        ru.Bijdrage = ru.Gewicht * ru.Centrum;
        // Weight 0,5 and centre 40 give contribution 20; with S2 = 2 its share of the outcome is
        // 10.
        ru.Aandeel = ru.Bijdrage / sommen.S2;
        ru.OpTop = ru.Gewicht == sommen.Mx;
    }

    u.Output = OutputVariabele(model);
    u.Zwaartepunt = IsZwaartepunt(model);
    u.Sommen = sommen;
    u.Uitkomst = uitkomst;
    return u;
}
