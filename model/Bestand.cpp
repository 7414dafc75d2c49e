#include "model/Bestand.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

void VoegGetalToe(std::string& uit, std::int64_t waarde) {
    char buffer[24];
    auto [einde, fout] = std::to_chars(buffer, buffer + sizeof buffer, waarde);
    (void)fout;
    uit.append(buffer, einde);
}

void VoegNaamToe(std::string& uit, const TNaam& naam) { uit.append(NaamTekst(naam)); }

// ---- The reasons for a refusal, in one place. ----

// Which field is being read, so that a refusal can name it; built into words only on refusal.
enum class Veld : std::uint8_t {
    Reserve1,
    AantalInputs,
    AantalOutputs,
    AantalRegels,
    Implicatie,
    Reserve2,
    Defuzzificatie,
    VariabeleNaam,
    VariabeleSoort,
    VariabeleMin,
    VariabeleMax,
    VariabeleAantalLabels,
    VariabeleReserve,
    LabelNaam,
    LabelA,
    LabelB,
    LabelC,
    LabelD,
    RegelAantalTermen,
    TermVariabele,
    TermLabel,
    TermKoppel,
    TeVeel,
};

// The field with the 0-based variable or rule (wie) and label or term (welk) it belongs to.
struct TPlaats {
    Veld veld;
    int wie = 0;
    int welk = 0;
};

std::string Betekenis(TPlaats p) {
    const std::string wie = std::to_string(p.wie + 1), welk = std::to_string(p.welk + 1);
    const std::string variabele = " van variabele " + wie;
    const std::string label = " van label " + welk + variabele;
    const std::string term = " term " + welk + " van regel " + wie;
    switch (p.veld) {
        case Veld::Reserve1:
            return "Eerste reserveveld";
        case Veld::AantalInputs:
            return "Aantal inputvariabelen";
        case Veld::AantalOutputs:
            return "Aantal outputvariabelen";
        case Veld::AantalRegels:
            return "Aantal regels";
        case Veld::Implicatie:
            return "Implicatiemethode";
        case Veld::Reserve2:
            return "Tweede reserveveld";
        case Veld::Defuzzificatie:
            return "Defuzzificatiemethode";
        case Veld::VariabeleNaam:
            return "Naam" + variabele;
        case Veld::VariabeleSoort:
            return "Input/output" + variabele;
        case Veld::VariabeleMin:
            return "Min" + variabele;
        case Veld::VariabeleMax:
            return "Max" + variabele;
        case Veld::VariabeleAantalLabels:
            return "Aantal labels" + variabele;
        case Veld::VariabeleReserve:
            return "Reserveveld" + variabele;
        case Veld::LabelNaam:
            return "Naam" + label;
        case Veld::LabelA:
            return "A" + label;
        case Veld::LabelB:
            return "B" + label;
        case Veld::LabelC:
            return "C" + label;
        case Veld::LabelD:
            return "D" + label;
        case Veld::RegelAantalTermen:
            return "Aantal termen van regel " + wie;
        case Veld::TermVariabele:
            return "Variabele van" + term;
        case Veld::TermLabel:
            return "Label van" + term;
        case Veld::TermKoppel:
            return "EN/DAN na" + term;
        case Veld::TeVeel:
            return "na het laatste veld";
    }
    return "";
}

// A value as the file holds it, between quotes; a long run (a text with no comma at all) is cut.
std::string Aangehaald(std::string_view waarde) {
    constexpr std::size_t Hoogstens = 32;
    if (waarde.size() <= Hoogstens) return "'" + std::string(waarde) + "'";
    return "'" + std::string(waarde.substr(0, Hoogstens)) + "...'";
}

const char* const Ontbreekt = "ontbreekt";
const char* const IsLeeg = "is leeg";
const char* const TeVeelVelden = "te veel velden";
std::string GeenGetal(std::string_view w) { return Aangehaald(w) + " is geen geheel getal"; }
std::string Buiten(std::string_view w, std::int64_t min, std::int64_t max) {
    return Aangehaald(w) + " ligt buiten " + std::to_string(min) + ".." + std::to_string(max);
}
std::string TeLang(std::string_view w) {
    return Aangehaald(w) + " is te lang: een naam heeft hoogstens " +
           std::to_string(MaxNaamLengte) + " tekens";
}
std::string Stuurteken(std::string_view w) { return Aangehaald(w) + " bevat een stuurteken"; }

// ---- The reader. ----

// Reads the text from its front, field by field, as the C reader of the format did: a number may
// carry leading white space and a sign and is followed at once by the comma, or, as the last
// field, by white space to the end. A name runs to the next comma. The first field that does not
// fit ends the reading, with its reason.
class TLezer {
  public:
    explicit TLezer(std::string_view tekst) : tekst_(tekst) {}

    bool Getal(std::int32_t& waarde, TPlaats plaats) {
        if (!Begin(plaats)) return false;
        const std::size_t n = tekst_.size();
        std::size_t p = pos_;
        while (p < n && IsWit(tekst_[p])) ++p;
        const std::size_t getal = p;
        bool negatief = false;
        if (p < n && (tekst_[p] == '+' || tekst_[p] == '-')) {
            negatief = tekst_[p] == '-';
            ++p;
        }
        const std::size_t cijfers = p;
        // Stops growing once past every 32-bit value, so that no run of digits can overflow.
        constexpr std::int64_t Grens = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        std::int64_t som = 0;
        for (; p < n && tekst_[p] >= '0' && tekst_[p] <= '9'; ++p)
            if (som <= Grens) som = som * 10 + (tekst_[p] - '0');
        if (p == cijfers || !Sluit(p)) {
            const std::string_view veld = Veldtekst();
            bool wit = true;
            for (char c : veld) wit = wit && IsWit(c);
            return Weiger(plaats, wit ? IsLeeg : GeenGetal(veld));
        }
        getal_ = tekst_.substr(getal, p - getal);
        if (negatief) som = -som;
        if (som < std::numeric_limits<std::int32_t>::min() ||
            som > std::numeric_limits<std::int32_t>::max())
            return Weiger(plaats, Buiten(getal_, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
        waarde = static_cast<std::int32_t>(som);
        return true;
    }

    bool Getal8(std::int8_t& waarde, TPlaats plaats) {
        std::int32_t breed = 0;
        if (!Getal(breed, plaats)) return false;
        // An 8-bit field keeps the low byte, as the original reader's store did: 200 reads as -56.
        waarde = static_cast<std::int8_t>(static_cast<std::uint8_t>(breed & 0xFF));
        return true;
    }

    // A count bounds a loop over an array: 0 .. max.
    bool Aantal(std::int32_t& waarde, int max, TPlaats plaats) {
        if (!Getal(waarde, plaats)) return false;
        if (waarde < 0 || waarde > max) return Weiger(plaats, Buiten(getal_, 0, max));
        return true;
    }

    bool Naam(TNaam& naam, TPlaats plaats) {
        if (!Begin(plaats)) return false;
        const std::size_t komma = tekst_.find(',', pos_);
        std::string_view waarde = tekst_.substr(pos_, komma - pos_);
        // With no comma after it the name ends the text, and the field after it is what is
        // missing, unless the name itself is at fault (a line end after it is not).
        if (komma == std::string_view::npos)
            while (!waarde.empty() && IsWit(waarde.back())) waarde.remove_suffix(1);
        if (waarde.size() > static_cast<std::size_t>(MaxNaamLengte))
            return Weiger(plaats, TeLang(waarde));
        for (char teken : waarde) {
            const unsigned char c = static_cast<unsigned char>(teken);
            if (c < 0x20 || c == 0x7F) return Weiger(plaats, Stuurteken(waarde));
        }
        std::memset(naam, 0, sizeof(TNaam));
        std::memcpy(naam, waarde.data(), waarde.size());
        if (komma == std::string_view::npos) {
            pos_ = tekst_.size();
            op_ = true;
        } else {
            pos_ = komma + 1;
        }
        return true;
    }

    // After the last field: the text must have ended with it.
    bool Einde() {
        if (op_) return true;
        Begin({Veld::TeVeel});
        return Weiger({Veld::TeVeel}, TeVeelVelden);
    }

    bool AlleenWitOver() const {
        for (std::size_t p = pos_; p < tekst_.size(); ++p)
            if (!IsWit(tekst_[p])) return false;
        return true;
    }

    const TLeesFout& Fout() const { return fout_; }

  private:
    static bool IsWit(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    // Starts the next field; refused when the text ended with the field before.
    bool Begin(TPlaats plaats) {
        ++veld_;
        begin_ = pos_;
        return !op_ || Weiger(plaats, Ontbreekt);
    }

    // The number that ended at p closes its field: at a comma (the next field follows) or with
    // white space only to the end of the text.
    bool Sluit(std::size_t p) {
        if (p < tekst_.size() && tekst_[p] == ',') {
            pos_ = p + 1;
            return true;
        }
        for (std::size_t q = p; q < tekst_.size(); ++q)
            if (!IsWit(tekst_[q])) return false;
        pos_ = tekst_.size();
        op_ = true;
        return true;
    }

    // The field being read, up to its comma, or up to the white space that may end the text.
    std::string_view Veldtekst() const {
        const std::size_t komma = tekst_.find(',', begin_);
        std::string_view veld = tekst_.substr(begin_, komma - begin_);
        if (komma == std::string_view::npos)
            while (!veld.empty() && IsWit(veld.back())) veld.remove_suffix(1);
        return veld;
    }

    bool Weiger(TPlaats plaats, std::string wat) {
        fout_ = {veld_, begin_, Betekenis(plaats), std::move(wat)};
        return false;
    }

    std::string_view tekst_;
    std::size_t pos_ = 0;     // where the next field starts
    std::size_t begin_ = 0;   // where the field being read starts
    int veld_ = 0;            // its 1-based number
    bool op_ = false;         // the text ended with the field before
    std::string_view getal_;  // the last number's sign and digits, as written
    TLeesFout fout_;
};

bool LeesVariabele(TLezer& lezer, TVariabele& v, int i) {
    if (!(lezer.Naam(v.Naam, {Veld::VariabeleNaam, i}) &&
          lezer.Getal8(v.IsOutput, {Veld::VariabeleSoort, i}) &&
          lezer.Getal(v.Min, {Veld::VariabeleMin, i}) &&
          lezer.Getal(v.Max, {Veld::VariabeleMax, i}) &&
          lezer.Aantal(v.AantalLabels, MaxLabels, {Veld::VariabeleAantalLabels, i}) &&
          lezer.Getal8(v.Reserve, {Veld::VariabeleReserve, i})))
        return false;
    for (int l = 0; l < v.AantalLabels; ++l) {
        TFuzzyLabel& label = v.Labels[l];
        if (!(lezer.Naam(label.Naam, {Veld::LabelNaam, i, l}) &&
              lezer.Getal(label.A, {Veld::LabelA, i, l}) &&
              lezer.Getal(label.B, {Veld::LabelB, i, l}) &&
              lezer.Getal(label.C, {Veld::LabelC, i, l}) &&
              lezer.Getal(label.D, {Veld::LabelD, i, l})))
            return false;
    }
    return true;
}

bool LeesRegel(TLezer& lezer, TRegel& r, int i) {
    if (!lezer.Aantal(r.AantalTermen, MaxTermen, {Veld::RegelAantalTermen, i})) return false;
    for (int t = 0; t < r.AantalTermen; ++t) {
        TRegelTerm& term = r.Termen[t];
        if (!(lezer.Getal(term.Variabele, {Veld::TermVariabele, i, t}) &&
              lezer.Getal(term.Label, {Veld::TermLabel, i, t}) &&
              lezer.Getal8(term.Koppel, {Veld::TermKoppel, i, t})))
            return false;
    }
    return true;
}

bool Lees(TFuzzyModel& m, TLezer& lezer) {
    if (lezer.AlleenWitOver()) {
        m.Reserve1 = m.AantalInputs = m.AantalOutputs = m.AantalRegels = 0;
        m.ImplicatieMethode = m.Reserve2 = m.DefuzzificatieMethode = 0;
        m.AantalVariabelen = 0;
        return true;
    }
    if (!(lezer.Getal(m.Reserve1, {Veld::Reserve1}) &&
          lezer.Aantal(m.AantalInputs, MaxInputs, {Veld::AantalInputs}) &&
          lezer.Aantal(m.AantalOutputs, MaxOutputs, {Veld::AantalOutputs}) &&
          lezer.Aantal(m.AantalRegels, MaxRegels, {Veld::AantalRegels}) &&
          lezer.Getal(m.ImplicatieMethode, {Veld::Implicatie}) &&
          lezer.Getal(m.Reserve2, {Veld::Reserve2}) &&
          lezer.Getal(m.DefuzzificatieMethode, {Veld::Defuzzificatie})))
        return false;
    m.AantalVariabelen = m.AantalInputs + m.AantalOutputs;
    for (int v = 0; v < m.AantalVariabelen; ++v)
        if (!LeesVariabele(lezer, m.VariabeleLijst[v], v)) return false;
    for (int r = 0; r < m.AantalRegels; ++r)
        if (!LeesRegel(lezer, m.RegelLijst[r], r)) return false;
    return lezer.Einde();
}

}  // namespace

std::string SchrijfBestand(const TFuzzyModel& m) {
    std::string uit;
    uit.reserve(1024);
    const std::int32_t kop[] = {
        m.Reserve1,          m.AantalInputs, m.AantalOutputs,        m.AantalRegels,
        m.ImplicatieMethode, m.Reserve2,     m.DefuzzificatieMethode};
    for (std::size_t i = 0; i < std::size(kop); ++i) {
        if (i > 0) uit += ',';
        VoegGetalToe(uit, kop[i]);
    }
    for (int v = 0; v < m.AantalVariabelen; ++v) {
        const TVariabele& var = m.VariabeleLijst[v];
        uit += ',';
        VoegNaamToe(uit, var.Naam);
        for (std::int32_t getal : {std::int32_t{var.IsOutput}, var.Min, var.Max, var.AantalLabels,
                                   std::int32_t{var.Reserve}}) {
            uit += ',';
            VoegGetalToe(uit, getal);
        }
        for (int l = 0; l < var.AantalLabels; ++l) {
            const TFuzzyLabel& label = var.Labels[l];
            uit += ',';
            VoegNaamToe(uit, label.Naam);
            for (std::int32_t getal : {label.A, label.B, label.C, label.D}) {
                uit += ',';
                VoegGetalToe(uit, getal);
            }
        }
    }
    for (int r = 0; r < m.AantalRegels; ++r) {
        const TRegel& regel = m.RegelLijst[r];
        uit += ',';
        VoegGetalToe(uit, regel.AantalTermen);
        for (int t = 0; t < regel.AantalTermen; ++t) {
            const TRegelTerm& term = regel.Termen[t];
            for (std::int32_t getal : {term.Variabele, term.Label, std::int32_t{term.Koppel}}) {
                uit += ',';
                VoegGetalToe(uit, getal);
            }
        }
    }
    return uit;
}

std::string LeesFoutTekst(const TLeesFout& fout) {
    return "veld " + std::to_string(fout.veld) + " (" + fout.betekenis + "): " + fout.wat;
}

bool LeesBestand(TFuzzyModel& model, std::string_view tekst, TLeesFout* reden) {
    TFuzzyModel kopie = model;
    TLezer lezer(tekst);
    if (!Lees(kopie, lezer)) {
        if (reden != nullptr) *reden = lezer.Fout();
        return false;
    }
    model = kopie;
    return true;
}
